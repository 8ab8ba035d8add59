/*
 * Drives the game's ads from the title's request to a visible page or a failed load, against a
 * loopback HTTP server. The facade fetches a configuration whose adsType picks the way: 0 shows
 * the promotion page in a web view, 1 asks the mobile ads service. A request that comes too early
 * waits in m_wait_to_show. Settings and served answers must be in place before the facade
 * connects. Outcomes are read from the panel, the server's request record and the error log, and a
 * hand-driven service covers loads that finish out of order.
 */
#include "engine/host/system.h"
#include "engine/input/touch.h"
#include "engine/scene/object.h"
#include "game/platform/mobile_ads.h"
#include "game/platform/pavoro.h"
#include "game/platform/quorvel_ads.h"
#include "game/platform/web_view.h"
#include "game/screens/flow/links.h"
#include "loopback_http.h"
#include "platform_fixture.h"

namespace {

constexpr const char* kConfigPath = "/static/quorvel/QuorvelAds.txt";

class Ads : public PlatformTest {
protected:
    // The server's address is only known at run time, so the settings are written for each test.
    // The promotion page is served by default, while each test that needs a configuration serves
    // its own.
    void SetUp() override {
        PlatformTest::SetUp();
        engine::Settings::Set("resourceServiceHost", server.Base());
        engine::Settings::Set("promotionPage", server.Base() + "/promo/main.html");
        engine::Settings::Set("mobileAdsAppId", "app-1");
        engine::Settings::Set("mobileAdsUnitId", "unit-1");
        server.Serve("/promo/main.html", {200, "<html>promotion</html>", false});
    }
    /// The entry scene's facade, started.
    void StartFacade() {
        world->CreateObject("PavoroEasy")->AddComponent<PavoroEasy>();
        world->Step();
    }
    // Searches afresh on each call and gives null until both wrapper and panel exist, so it can be
    // polled while the page is still loading.
    QuorvelWebViewPanel* Panel() {
        engine::Object* wrapper = world->Find(QuorvelWebViewWrapper::kObjectName);
        engine::Object* panel = wrapper ? wrapper->Find(QuorvelWebViewPanel::kObjectName) : nullptr;
        return panel ? panel->GetComponent<QuorvelWebViewPanel>() : nullptr;
    }
    bool PageShown() { return Panel() && Panel()->Visible(); }
    int AdFailures() {
        int n = 0;
        for (const std::string& e : engine::log::Errors()) n += e.find("interstitial failed to load") != e.npos;
        return n;
    }
    // The key is down for exactly one step, so one press cannot be taken for several.
    void PressBack() {
        engine::Input::SetBackKeyDown(true);
        world->Step();
        engine::Input::SetBackKeyDown(false);
    }

    LoopbackHttp server;
};

TEST_F(Ads, ThePromotionPageIsShownWhenTheTitleAsksOnceItHasLoaded) {
    server.Serve(kConfigPath, {200, R"({"adsType": 0})", false});
    StartFacade();
    PlatformBridges::ShowAd(true);  // the title asks, through its bridge, before the page is ready
    EXPECT_TRUE(PavoroEasy::instance->m_wait_to_show);
    ASSERT_TRUE(StepUntil([&] { return PageShown(); }));
    EXPECT_FALSE(PavoroEasy::instance->m_wait_to_show);
    EXPECT_EQ(Panel()->Page(), "<html>promotion</html>");
    const auto paths = server.Paths();
    // The configuration comes first and the page second, with language and screen size added to
    // its address.
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_TRUE(paths[1].starts_with("/promo/main.html?lang=")) << paths[1];
    EXPECT_NE(paths[1].find("&screenW="), std::string::npos);

    PressBack();
    EXPECT_FALSE(PageShown());  // hidden, not closed
    EXPECT_EQ(Panel()->Page(), "<html>promotion</html>");
    // No step runs between this request and the check, so the page must come back at once from the
    // hidden panel.
    PlatformBridges::ShowAd(true);
    EXPECT_TRUE(PageShown());
    EXPECT_EQ(AdFailures(), 0);
}

TEST_F(Ads, TheMobileAdsServiceIsAskedWhenTheConfigurationSaysSo) {
    server.Serve(kConfigPath, {200, R"({"adsType": 1, "adsTestDeviceIds": "a,b"})", false});
    // Asked for before the configuration is even sent for: a fast answer can come within the facade's first step,
    // and then each request finds an ad ready and makes one.
    auto* facade = world->CreateObject("PavoroEasy")->AddComponent<PavoroEasy>();
    // Keeps the facade from connecting in its first step, so both requests are pending before Init
    // is called by hand.
    facade->auto_connect = false;
    world->Step();
    PlatformBridges::ShowAd(true);
    PlatformBridges::ShowAd(true);  // two requests before an ad is ready make one ad
    PavoroAdsPlugin::Init("app-1,unit-1");
    ASSERT_TRUE(StepUntil([&] { return AdFailures() > 0; }));
    // A second interstitial would fail a little later than the first. Without this wait a count of
    // 1 could simply be too early.
    StepFor(std::chrono::milliseconds(50));
    EXPECT_EQ(AdFailures(), 1);  // the stand-in service never has an ad
    EXPECT_FALSE(PageShown());
    // The single request is the one for the configuration.
    EXPECT_EQ(server.Requests(), 1);  // the page is never loaded
    EXPECT_FALSE(PavoroEasy::instance->m_wait_to_show);
}

TEST_F(Ads, ARequestThatFindsNoAdWaitsUntilTheTitleDropsIt) {
    server.Serve(kConfigPath, {200, R"({"adsType": 1})", false});
    auto* facade = world->CreateObject("PavoroEasy")->AddComponent<PavoroEasy>();
    facade->auto_connect = false;  // started by hand below, once the request is pending
    world->Step();
    PavroPlugin::Show(true);
    PavroPlugin::Show(false);  // another board: shows nothing and keeps the request
    EXPECT_TRUE(facade->m_wait_to_show);
    PavroPlugin::Hide();  // the title's buttons leave it
    // Clearing auto_show is what withdraws the request. Hide alone leaves it pending, so without
    // this line the service would be asked once the configuration arrives.
    facade->auto_show = false;
    PavoroAdsPlugin::Init("app-1,unit-1");
    ASSERT_TRUE(StepUntil([&] { return QuorvelAds::Instance()->IsConfigReady(); }));
    // The configuration is ready by now, so a request still alive would have time to reach the
    // service and log its failure.
    StepFor(std::chrono::milliseconds(50));
    EXPECT_EQ(AdFailures(), 0);  // the dropped request asked the service for nothing
}

// The bodies are broken in different ways: no JSON, an array in place of an object, a string where
// adsType needs a number, and no adsType at all. Each gets a new world and an empty error log, so
// nothing carries over from the body before. The request stays pending and is never met.
TEST_F(Ads, ABadConfigurationMeansNoAdInThisProcess) {
    for (const char* body : {"not json", R"(["adsType", 0])", R"({"adsType": "zero"})", R"({"google": 5})"}) {
        world = std::make_unique<engine::World>();
        engine::log::ClearErrors();
        server.Serve(kConfigPath, {200, body, false});
        StartFacade();
        PavroPlugin::Show(true);
        ASSERT_TRUE(StepUntil([&] { return QuorvelAds::Instance()->isError; })) << body;
        EXPECT_FALSE(QuorvelAds::Instance()->IsConfigReady()) << body;
        StepFor(std::chrono::milliseconds(50));
        EXPECT_FALSE(PageShown()) << body;
        EXPECT_EQ(AdFailures(), 0) << body;
        EXPECT_TRUE(PavoroEasy::instance->m_wait_to_show) << body;
    }
}

TEST_F(Ads, APageThatFailsToLoadShowsNothing) {
    server.Serve(kConfigPath, {200, R"({"adsType": 0})", false});
    // Takes the place of the page served by SetUp. The configuration itself is good, so isError
    // here comes from the page.
    server.Serve("/promo/main.html", {404, "", false});
    StartFacade();
    PavroPlugin::Show(true);
    ASSERT_TRUE(StepUntil([&] { return QuorvelAds::Instance()->isError; }));
    StepFor(std::chrono::milliseconds(50));
    EXPECT_FALSE(PageShown());
    EXPECT_EQ(AdFailures(), 0);  // the mobile ads service is not used in its place
}

TEST_F(Ads, WithNoServicesConfiguredNothingIsAskedOrLogged) {
    // Undoes the settings made by SetUp, and has to come before the facade starts and reads them.
    engine::Settings::Clear();
    StartFacade();
    PavroPlugin::Show(true);
    StepFor(std::chrono::milliseconds(100));
    EXPECT_EQ(server.Requests(), 0);
    EXPECT_FALSE(PageShown());
    EXPECT_TRUE(engine::log::Errors().empty());
}

TEST_F(Ads, APageOpensOnlyWebAddressesInTheBrowser) {
    server.Serve(kConfigPath, {200, R"({"adsType": 0})", false});
    StartFacade();
    ASSERT_TRUE(StepUntil([&] { return QuorvelAds::Instance()->IsAdsReady(); }));
    engine::Object* wrapper = world->Find(QuorvelWebViewWrapper::kObjectName);
    struct Case {
        std::string cmd, opened;
    };
    // The order matters: a refused command opens nothing, so the last opened address stays that of
    // the second case. Leading "objc:" marks are stripped, even when doubled. What remains must be
    // http or https, and the last case is refused in spite of its https because of the characters
    // in it.
    const Case cases[] = {
        {"objc:objc:https://shop.example.com/a", "https://shop.example.com/a"},
        {"http://shop.example.com/b", "http://shop.example.com/b"},
        {"objc:file:///etc/passwd", "http://shop.example.com/b"},
        {"objc:javascript:alert(1)", "http://shop.example.com/b"},
        {"https://x.example.com/$(reboot) now", "http://shop.example.com/b"},
    };
    for (const Case& c : cases) {
        wrapper->SendMessage("OnJsCallback", c.cmd);
        EXPECT_EQ(engine::System::LastOpenedUrl(), c.opened) << c.cmd;
    }
}

/// A service whose loads finish only when the test says so.
class ManualAds : public MobileAdsService {
public:
    // Counts its own destruction and showing in the service that made it, so that service has to
    // outlive it.
    struct Ad : MobileAdsInterstitial {
        ManualAds* owner;
        explicit Ad(ManualAds* o) : owner(o) {}
        ~Ad() override { ++owner->destroyed; }
        // Finishes nothing by itself: the success callback is parked in pending and the failure
        // callback is dropped. A test can thus report a load even after its Ad is gone.
        void Load(const MobileAdsRequest& r, std::function<void()> loaded,
                  std::function<void(const std::string&)>) override {
            owner->requests.push_back(r);
            owner->pending.push_back(std::move(loaded));
        }
        void Show() override { ++owner->shown; }
    };
    void Initialize(const std::string& appId) override { this->appId = appId; }
    std::unique_ptr<MobileAdsInterstitial> CreateInterstitial(const std::string&) override {
        return std::make_unique<Ad>(this);
    }
    std::string appId;
    std::vector<MobileAdsRequest> requests;
    // In the order of the Load calls, so an index here matches the same index in requests.
    std::vector<std::function<void()>> pending;
    int destroyed = 0, shown = 0;
};

TEST_F(Ads, ANewInterstitialReplacesOneStillLoading) {
    auto owned = std::make_unique<ManualAds>();
    // SetService takes over the ownership, so this plain pointer is good only while the service
    // stays installed.
    ManualAds* ads = owned.get();
    MobileAdsPlugin::SetService(std::move(owned));
    MobileAdsPlugin::Initialize("app-1", "unit-1");
    EXPECT_EQ(ads->appId, "app-1");
    MobileAdsPlugin::Show();
    MobileAdsPlugin::Show();
    EXPECT_EQ(ads->destroyed, 1);  // the first went before the second was made
    ads->pending[0]();             // the replaced one reports late
    // A late report from the replaced ad must not show anything, neither itself nor its successor,
    // which is still loading.
    EXPECT_EQ(ads->shown, 0);
    ads->pending[1]();
    EXPECT_EQ(ads->shown, 1);
    EXPECT_TRUE(ads->requests[0].testDeviceIds.empty());  // no configuration: a production device
    MobileAdsPlugin::interstitial.reset();                // before the service it belongs to goes
}

}  // namespace
