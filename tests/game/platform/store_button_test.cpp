/*
 * Checks the store button from the reading of its links document to the page a click opens. Place
 * builds a screen whose component fetches /links.json from the loopback server; the tests then
 * step the world, look at whether the button is shown, click, and compare the last address handed
 * to the system.
 */
#include "game/platform/store_button.h"
#include "engine/host/system.h"
#include "engine/scene/object.h"
#include "loopback_http.h"
#include "platform_fixture.h"

namespace {

class StoreButton : public PlatformTest {
protected:
    // The fields are filled in before the first step, so the component already has its button and
    // address when the world first runs it.
    QuorvelAdButton* Place(const std::string& keyword) {
        engine::Object* screen = world->CreateObject("Screen");
        button = world->CreateObject("StoreButton", screen);
        auto* store = screen->AddComponent<QuorvelAdButton>();
        store->uiButton = button;
        store->taptapKeyword = keyword;
        store->confUrl = server.Base() + "/links.json";
        world->Step();
        return store;
    }
    void Serve(const std::string& body) { server.Serve("/links.json", {200, body, false}); }

    LoopbackHttp server;
    engine::Object* button = nullptr;
};

constexpr const char* kLinks =
    R"({"apple": "https://apple.example.com/s", "google": "https://play.example.com/s", "taptap": "https://tap.example.com/s"})";

TEST_F(StoreButton, TheButtonAppearsOnceTheLinksAreReadAndOpensTheStorePage) {
    struct Case {
        std::string keyword, body, opened;
    };
    engine::System::SetApplication("com.example.skarnvale.tap", "2.2");
    // The application id ends in ".tap", so that keyword selects the TapTap link, while an empty
    // or unmatched one selects Google's. The fourth document offers a Google link ending in /t,
    // which would show up if a missing TapTap link fell back to it. The last literal needs its own
    // delimiter, since the text contains a parenthesis followed by a quote.
    const Case cases[] = {
        {"", kLinks, "https://play.example.com/s"},
        {".tap", kLinks, "https://tap.example.com/s"},
        {".other", kLinks, "https://play.example.com/s"},
        {".tap", R"({"google": "https://play.example.com/t"})", ""},  // no TapTap link: the click does nothing
        {"", R"j({"google": "javascript:alert(1)"})j", ""},           // only a web address reaches the browser
    };
    for (const Case& c : cases) {
        world = std::make_unique<engine::World>();
        Serve(c.body);
        // the loopback may answer within the first step, so the button can already be shown here; that it stays
        // hidden until the links are read is shown by the test of documents that fail
        QuorvelAdButton* store = Place(c.keyword);
        ASSERT_TRUE(StepUntil([&] { return button->ActiveSelf(); })) << c.body;
        engine::System::SetApplication("com.example.skarnvale.tap", "2.2");
        // The last address outlasts the world, so a click that opens nothing is recognised by the
        // value staying the same.
        const std::string before = engine::System::LastOpenedUrl();
        store->Click();
        EXPECT_EQ(engine::System::LastOpenedUrl(), c.opened.empty() ? before : c.opened) << c.keyword << c.body;
    }
}

TEST_F(StoreButton, AFailedOrUnreadableDocumentLeavesTheButtonHidden) {
    // The second text is valid JSON, but a list and not an object with links.
    for (const char* body : {"not json", "[1, 2]"}) {
        world = std::make_unique<engine::World>();
        Serve(body);
        QuorvelAdButton* store = Place("");
        StepFor(std::chrono::milliseconds(100));
        EXPECT_FALSE(button->ActiveSelf()) << body;
        const std::string before = engine::System::LastOpenedUrl();
        store->Click();
        EXPECT_EQ(engine::System::LastOpenedUrl(), before) << body;
    }
    world = std::make_unique<engine::World>();
    server.Serve("/links.json", {200, "", true});  // never answers
    Place("");
    // Longer than the fixture's 400 ms time-out, so the request has failed by now and not merely
    // kept waiting.
    StepFor(std::chrono::milliseconds(600));
    EXPECT_FALSE(button->ActiveSelf());
}

TEST_F(StoreButton, WithNoDocumentAddressNothingIsAsked) {
    // Built by hand, because Place would set the address.
    engine::Object* screen = world->CreateObject("Screen");
    button = world->CreateObject("StoreButton", screen);
    auto* store = screen->AddComponent<QuorvelAdButton>();
    store->uiButton = button;
    StepFor(std::chrono::milliseconds(50));
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_EQ(server.Requests(), 0);
    EXPECT_TRUE(engine::log::Errors().empty());
}

}  // namespace
