/*
 * Runs the game's downloads against a local HTTP server and checks what they leave behind. Plain
 * HttpGet requests come first, with their limits on size, time and address; then the version
 * check, whose reading of a served file decides whether a fake connect behaviour is called; last
 * the update notice, built from a template. A test sets an answer, starts the request, steps the
 * world for real time and then looks at the outcome. The version check reports through static
 * fields, which its fixture sets again before each test.
 */
#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "game/core/system/orvek_sys.h"
#include "game/platform/network_version.h"
#include "game/screens/flow/dialog_confirm.h"
#include "loopback_http.h"
#include "platform_fixture.h"

namespace {

using platform::HttpGet;

class Downloads : public PlatformTest {
protected:
    // Belongs to the fixture, so it is still running when TearDown destroys the world.
    LoopbackHttp server;
};

TEST_F(Downloads, AGetAnswersTheBodyOrSaysWhatFailed) {
    server.Serve("/ok", {200, "hello", false});
    server.Serve("/big", {200, std::string(5000, 'x'), false});
    server.Serve("/gone", {500, "oops", false});
    server.Serve("/silent", {200, "", true});
    struct Case {
        std::string path;
        bool ok;
        std::string text;
    };
    const Case cases[] = {{"/ok", true, "hello"},
                          {"/big", false, ""},
                          {"/gone", false, ""},
                          {"/missing", false, ""},
                          {"/silent", false, ""}};
    for (const Case& c : cases) {
        // At most 300 ms and 4096 bytes: the 5000-byte body of /big goes over the second, /silent
        // runs into the first, and both end well inside StepUntil's two seconds.
        HttpGet get(server.Base() + c.path, {std::chrono::milliseconds(300), 4096});
        ASSERT_TRUE(StepUntil([&] { return get.Done(); })) << c.path;
        EXPECT_EQ(get.Result().Ok(), c.ok) << c.path << ": " << get.Result().error;
        // A failed request gives no text at all, even where the server sent some, as /gone does
        // with "oops".
        EXPECT_EQ(get.Result().text, c.text) << c.path;
    }
}

TEST_F(Downloads, OnlyHttpAddressesAreFetched) {
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "", "gopher://127.0.0.1/"}) {
        HttpGet get(url);
        // Refused inside the constructor: the request is done before the world has taken a step.
        EXPECT_TRUE(get.Done()) << url;
        EXPECT_FALSE(get.Result().Ok()) << url;
    }
    EXPECT_EQ(server.Requests(), 0);
}

TEST_F(Downloads, AnHttpsServerWithoutAValidCertificateIsRefused) {
    // The loopback server speaks plain HTTP; a client that checks certificates cannot complete a handshake.
    server.Serve("/ok", {200, "hello", false});
    std::string https = server.Base();
    https.replace(0, 4, "https");
    HttpGet get(https + "/ok");
    ASSERT_TRUE(StepUntil([&] { return get.Done(); }));
    EXPECT_FALSE(get.Result().Ok());
}

/// Stands in for the co-op connect behaviour on the version check's object.
class FakeConnect : public engine::Component, public Orvek_NetworkConnect_CallBack {
public:
    std::string host = "configured";
    int port = 7002;
    int connects = 0;
    void SetServer(const std::string& h, int p) override {
        host = h;
        port = p;
    }
    void Connect() override { ++connects; }
};

class VersionCheck : public Downloads {
protected:
    void SetUp() override {
        Downloads::SetUp();
        Orvek_Sys::version = 2.2f;
        // A value no served file names, so a test that still finds 2 knows nothing was stored.
        Orvek_Sys::versionOnServer = 2;
        Orvek_NetworkVersion2::bNetworkVersionSuccess = false;
        engine::Settings::Set("accountServiceHost", server.Base());
        engine::Object* object = world->CreateObject("NetworkConnecting");
        connect = object->AddComponent<FakeConnect>();
        check = object->AddComponent<Orvek_NetworkVersion2>();
    }
    void Serve(const std::string& text) { server.Serve("/game/Skarnvale/Skarnvale.version", {200, text, false}); }
    // Waits for the new request to reach the server, then steps 600 ms more. That is longer than
    // the fixture's 400 ms download time-out, so a silent server has also been given up by the
    // time this returns. A failed ASSERT here leaves only this helper, not the calling test.
    void Run() {
        const int before = server.Requests();
        check->Go();
        ASSERT_TRUE(StepUntil([&] { return server.Requests() > before; }));
        StepFor(std::chrono::milliseconds(600));
    }

    FakeConnect* connect = nullptr;
    Orvek_NetworkVersion2* check = nullptr;
};

// The file reads version, host and port between bars. 2.2 equals the game's own version, so host
// and port replace the configured ones and Connect is called once.
TEST_F(VersionCheck, AnEqualVersionConnectsToTheServerTheFileNames) {
    Serve("v2.2|coop.example.net|7010");
    Run();
    EXPECT_FLOAT_EQ(Orvek_Sys::versionOnServer, 2.2f);
    EXPECT_EQ(connect->connects, 1);
    EXPECT_EQ(connect->host, "coop.example.net");
    EXPECT_EQ(connect->port, 7010);
    EXPECT_TRUE(Orvek_NetworkVersion2::bNetworkVersionSuccess);
}

// 2.3 is above the game's 2.2: the number is stored and the check counts as successful, but the
// host stays as configured. The capital V is accepted like the small one.
TEST_F(VersionCheck, ANewerServerIsNotJoinedButTheCheckCounts) {
    Serve("V2.3|coop.example.net|7010");
    Run();
    EXPECT_FLOAT_EQ(Orvek_Sys::versionOnServer, 2.3f);
    EXPECT_EQ(connect->connects, 0);
    EXPECT_EQ(connect->host, "configured");
    EXPECT_TRUE(Orvek_NetworkVersion2::bNetworkVersionSuccess);
}

TEST_F(VersionCheck, AMalformedFileChangesNothing) {
    // Each text breaks one part or more: no number, fields missing, letters in a number, port 0 or
    // one above 65535, an empty host, or a host with characters no host name has. Several carry a
    // readable 2.3, which must still not be stored, so the whole line has to pass before anything
    // is written. The cases share one fixture, so a change made by one would also fail those after
    // it.
    for (const char* text : {"v|coop.example.net|7010", "2.3", "v2.3|coop.example.net", "vx|coop.example.net|7010",
                             "v2.3|coop.example.net|70000", "v2.3|coop.example.net|7o10", "v2.3||7010",
                             "v2.3|host;rm -rf|7010", "v2.3|coop/../x|7010", "v2.3|coop.example.net|0"}) {
        Serve(text);
        Run();
        EXPECT_FLOAT_EQ(Orvek_Sys::versionOnServer, 2) << text;
        EXPECT_EQ(connect->connects, 0) << text;
        EXPECT_FALSE(Orvek_NetworkVersion2::bNetworkVersionSuccess) << text;
    }
}

TEST_F(VersionCheck, ASilentServerTimesOutAndChangesNothing) {
    server.Serve("/game/Skarnvale/Skarnvale.version", {200, "", true});
    Run();
    EXPECT_FLOAT_EQ(Orvek_Sys::versionOnServer, 2);
    EXPECT_EQ(connect->connects, 0);
    EXPECT_FALSE(Orvek_NetworkVersion2::bNetworkVersionSuccess);
    // A time-out is an expected outcome and logs no error.
    EXPECT_TRUE(engine::log::Errors().empty());
}

TEST_F(VersionCheck, WithNoAccountServiceNothingIsAsked) {
    engine::Settings::Set("accountServiceHost", "");
    // Calls Go directly, because Run would fail waiting for a request that must not come.
    check->Go();
    StepFor(std::chrono::milliseconds(100));
    EXPECT_EQ(server.Requests(), 0);
    EXPECT_FALSE(Orvek_NetworkVersion2::bNetworkVersionSuccess);
    EXPECT_TRUE(engine::log::Errors().empty());
}

}  // namespace

TEST_F(Downloads, TheUpdateNoticeWritesItsThreeLinesAndItsOkLetsTheHeroMoveAgain) {
    engine::Resources::SetRoot(PLATFORM_TEST_DATA);
    std::vector<std::string> problems;
    // Made from its template, so the lines' texts get their renderers after the notice's creation hook.
    auto notice = engine::Template::FromJson(nlohmann::json::parse(R"({"template_version": 1, "name": "Notice",
        "components": [{"type": "Orvek_NetworkVersion", "fields": {"m_confirmDlg": {"ref": "dialog"},
            "m_firstContent": {"ref": "l1"}, "m_secondContent": {"ref": "l2"}, "m_thirdContent": {"ref": "l3"}}}],
        "children": [{"id": "dialog", "name": "Dialog", "components": [{"type": "Orvek_UI_Dialog_Confirm"}]},
            {"id": "l1", "name": "Line1", "components": [{"type": "Orvek_S_Font3D"}]},
            {"id": "l2", "name": "Line2", "components": [{"type": "Orvek_S_Font3D"}]},
            {"id": "l3", "name": "Line3", "components": [{"type": "Orvek_S_Font3D"}]}]})"),
                                             "Notice", "test", problems);
    ASSERT_TRUE(notice && problems.empty());
    engine::Object* panel = notice->Instantiate(*world);
    Steps(1);
    // One quad a letter: "Download the newest version", "from the app store to play", "in Co-op Mode!".
    const std::pair<const char*, size_t> lines[] = {{"Line1", 27}, {"Line2", 26}, {"Line3", 14}};
    for (const auto& [name, letters] : lines) {
        auto* renderer = panel->Find(name)->GetComponent<engine::MeshRenderer>();
        ASSERT_TRUE(renderer && renderer->mesh) << name;
        EXPECT_EQ(renderer->mesh->positions.size(), 4 * letters) << name;
        EXPECT_NE(renderer->GetMaterial(0), nullptr) << name << " has no font material and is drawn nowhere";
    }
    auto* dialog = panel->Find("Dialog")->GetComponent<Orvek_UI_Dialog_Confirm>();
    ASSERT_TRUE(dialog && dialog->okCall) << "the dialog is given its OK when the notice is made";
    Orvek_Sys::bFixed = true;
    // Calls the handler itself in place of a touch on the button; it has to clear the flag set
    // just above.
    dialog->okCall();
    EXPECT_FALSE(Orvek_Sys::bFixed);
}
