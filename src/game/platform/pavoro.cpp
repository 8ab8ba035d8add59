/*
 * Routes requests for full-screen ads to one of two ad providers and remembers a request that
 * comes too early. PavoroEasy is the scene-side entry: at start it joins the service ids into one
 * key, which PavoroAdsPlugin splits again to initialise both providers. Show asks Pavro_IsAdReady
 * first; if the answer is no, m_wait_to_show stays set and OnUpdate tries again each frame. Other
 * code reaches the component through the static `instance`, which is null while none is in charge.
 */
#include "game/platform/pavoro.h"

#include "engine/assets/log.h"
#include "engine/host/settings.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "game/platform/mobile_ads.h"
#include "game/platform/quorvel_ads.h"

ENGINE_COMPONENT(PavoroEasy);

void PavroPlugin::Show(bool show_full) {
    // A call with show_full false does nothing.
    if (show_full && PavoroEasy::instance) PavoroEasy::instance->Show();
}

void PavroPlugin::Hide() {
    if (PavoroEasy::instance) PavoroEasy::instance->Hide();
}

const char* PavoroAdsPlugin::Name(ENUM_REQUEST_TYPE type) {
    // Indexed by the enum's value, so the names must stay in the enum's order, and the bound of 7
    // here and in Request() must change with the list.
    static const char* const kNames[] = {"BANNER_BOTTOM",  "INTERSTITIAL",     "BANNER_TOP",       "ICON_TOP_LEFT",
                                         "ICON_TOP_RIGHT", "ICON_BOTTOM_LEFT", "ICON_BOTTOM_RIGHT"};
    const int i = static_cast<int>(type);
    return i >= 0 && i < 7 ? kNames[i] : "UNKNOWN";
}

void PavoroAdsPlugin::Init(const std::string& key) {
    // The key holds service ids, which are settings and stay out of the log.
    engine::log::Info("pavoro init");
    Pavro_InitializeEx(key);
}

// Splits at the first comma: "app,unit" gives "app" and "unit", and later commas stay in the unit
// id. Without a comma, substr takes the whole key as the application id and the unit id is empty.
void PavoroAdsPlugin::Pavro_InitializeEx(const std::string& key) {
    const size_t comma = key.find(',');
    const std::string appId = key.substr(0, comma);
    const std::string unitId = comma == std::string::npos ? std::string() : key.substr(comma + 1);
    MobileAdsPlugin::Initialize(appId, unitId);
    QuorvelAds::Instance()->Initialize();
}

// Until the configuration is ready, the provider is not known and the answer is no. After that,
// "ready" for the mobile ads service means that it may be asked, not that an ad is loaded.
bool PavoroAdsPlugin::Pavro_IsAdReady() {
    QuorvelAds* ads = QuorvelAds::Instance();
    if (!ads->IsConfigReady()) return false;
    if (!ads->IsUseQuorvelAds()) return true;  // the mobile ads service loads its ad on demand
    return ads->IsAdsReady();
}

void PavoroAdsPlugin::Show(ENUM_REQUEST_TYPE type) {
    engine::log::Info("pavoro show {} {}", Name(type), static_cast<int>(type));
    Pavro_Show(type);
}

// The type does not affect which ad is shown; the configuration alone picks the provider.
// Readiness of the configuration is tested again for callers that did not ask Pavro_IsAdReady.
void PavoroAdsPlugin::Pavro_Show(ENUM_REQUEST_TYPE) {
    QuorvelAds* ads = QuorvelAds::Instance();
    if (!ads->IsConfigReady()) return;
    if (ads->IsUseQuorvelAds())
        ads->Show();
    else
        MobileAdsPlugin::Show();
}

// Writes a log line and loads nothing; the mobile ads service begins loading at Show.
void PavoroAdsPlugin::Request(ENUM_REQUEST_TYPE type) {
    engine::log::Info("pavoro request {} {}", Name(type), static_cast<int>(type));
}

void PavoroAdsPlugin::Request() {
    for (int i = 0; i < 7; ++i) Request(static_cast<ENUM_REQUEST_TYPE>(i));
}

void PavoroAdsPlugin::Hide() { engine::log::Info("pavoro hide"); }

bool PavoroAdsPlugin::Share() {
    engine::log::Info("pavoro share");
    return false;
}

void PavoroEasy::Describe(engine::Schema& schema) {
    schema.Field("auto_connect", auto_connect);
    schema.Field("auto_show", auto_show);
    schema.Field("MobileAdsAppId", MobileAdsAppId);
    schema.Field("MobileAdsAdId", MobileAdsAdId);
}

void PavoroEasy::OnCreate() {
    Object().KeepAcrossScenes();
    if (instance) {
        engine::log::Error("More than one PavoroEasy exists; the first one stays in charge.");
        return;
    }
    instance = this;
}

void PavoroEasy::OnDestroy() {
    // A second PavoroEasy can be destroyed without detaching the one in charge.
    if (instance == this) instance = nullptr;
}

void PavoroEasy::OnStart() {
    if (!auto_connect) return;
    // A filled field wins over the setting. If both ids are empty the key is just ",", which
    // leaves the mobile ads service uninitialised.
    const std::string appId = MobileAdsAppId.empty() ? engine::Settings::Get("mobileAdsAppId") : MobileAdsAppId;
    const std::string unitId = MobileAdsAdId.empty() ? engine::Settings::Get("mobileAdsUnitId") : MobileAdsAdId;
    Init(appId + "," + unitId);
}

void PavoroEasy::Init(const std::string& key) {
    PavoroAdsPlugin::Init(key);
    PavoroAdsPlugin::Request(PavoroAdsPlugin::ENUM_REQUEST_TYPE::INTERSTITIAL);
    // Cleared before the automatic Show, which may set it again when no ad is ready.
    m_wait_to_show = false;
    if (auto_show) Show();
}

// Several calls made while waiting set the same flag, so they lead to a single ad.
void PavoroEasy::Show() {
    if (PavoroAdsPlugin::Pavro_IsAdReady()) {
        PavoroAdsPlugin::Show(PavoroAdsPlugin::ENUM_REQUEST_TYPE::INTERSTITIAL);
        m_wait_to_show = false;
    } else {
        m_wait_to_show = true;
    }
}

void PavoroEasy::OnUpdate() {
    // The flag is tested first, so readiness is not asked for while nobody waits; clearing it
    // afterwards keeps the ad from being shown again on the next frame.
    if (m_wait_to_show && PavoroAdsPlugin::Pavro_IsAdReady()) {
        PavoroAdsPlugin::Show(PavoroAdsPlugin::ENUM_REQUEST_TYPE::INTERSTITIAL);
        m_wait_to_show = false;
    }
}
