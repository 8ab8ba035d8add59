/*
 * Loads and shows full-screen ads through a replaceable service, holding one interstitial at a
 * time. Initialize has to receive a non-empty application id before Show asks the service for
 * anything. Each Show drops the previous interstitial, creates a new one and leaves the showing to
 * its load callback, which compares serial numbers to see whether it is still the current one.
 * Setting another service returns the wrapper to its uninitialised state.
 */
#include "game/platform/mobile_ads.h"

#include "engine/assets/log.h"
#include "engine/host/system.h"
#include "game/platform/quorvel_ads.h"

namespace {

/// No ads network on this machine: every interstitial fails to load, honestly and at once.
class StandInInterstitial : public MobileAdsInterstitial {
public:
    void Load(const MobileAdsRequest&, std::function<void()>,
              std::function<void(const std::string&)> onFailed) override {
        // Calls back inside Load itself, before Load returns, so callers must have their state
        // ready by then.
        if (onFailed) onFailed("no ads network is connected to this game");
    }
    void Show() override {}
};

class StandInService : public MobileAdsService {
public:
    void Initialize(const std::string&) override {}
    std::unique_ptr<MobileAdsInterstitial> CreateInterstitial(const std::string&) override {
        return std::make_unique<StandInInterstitial>();
    }
};

std::unique_ptr<MobileAdsService>& Current() {
    static std::unique_ptr<MobileAdsService> service = std::make_unique<StandInService>();
    return service;
}

bool initialized = false;
int loadSerial = 0;  // tells a late callback of a replaced interstitial from the current one's

// Drops empty pieces and keeps spaces: "a,,b" gives "a" and "b". At the last piece `to` becomes
// the text's length, so `from` ends one past it and the loop stops; an empty text gives an empty
// list.
std::vector<std::string> SplitCommas(const std::string& text) {
    std::vector<std::string> out;
    size_t from = 0;
    while (from <= text.size()) {
        size_t to = text.find(',', from);
        if (to == std::string::npos) to = text.size();
        if (to > from) out.push_back(text.substr(from, to - from));
        from = to + 1;
    }
    return out;
}

}  // namespace

MobileAdsService& MobileAdsPlugin::Service() { return *Current(); }

void MobileAdsPlugin::SetService(std::unique_ptr<MobileAdsService> service) {
    // The interstitial came from the old service, so it is released before that service is
    // destroyed.
    interstitial.reset();
    Current() = std::move(service);
    // The new service has not had the application id yet; Show stays idle until Initialize is
    // called again.
    initialized = false;
}

void MobileAdsPlugin::Initialize(const std::string& appKey, const std::string& adKey) {
    // Kept even when the application id is empty and the service is left alone.
    UnitId = adKey;
    if (appKey.empty()) return;
    Service().Initialize(appKey);
    initialized = true;
}

MobileAdsRequest MobileAdsPlugin::CreateAdRequest() {
    MobileAdsRequest request;
    const QuorvelAds::Configure* config = QuorvelAds::Config();
    // With no configuration or no listed ids, the request goes out without test devices.
    if (!config || config->adsTestDeviceIds.empty()) {
        engine::log::Info("{} production device", LogTag);
    } else {
        engine::log::Info("{} test devices: {}", LogTag, config->adsTestDeviceIds);
        request.testDeviceIds = SplitCommas(config->adsTestDeviceIds);
    }
    engine::log::Info("identifier = {}", engine::System::AppId());
    return request;
}

void MobileAdsPlugin::Show() {
    // The previous interstitial goes first, so a late callback of it can show nothing.
    interstitial.reset();
    if (UnitId.empty() || !initialized) return;
    engine::log::Info("{} interstitial loading: {}", LogTag, UnitId);
    // Stored before Load is called, so a callback that comes during Load already finds it.
    interstitial = Service().CreateInterstitial(UnitId);
    // The callback keeps a copy of this number. If a second Show raises loadSerial from 1 to 2, a
    // late callback holding 1 returns without showing the second ad too early.
    const int serial = ++loadSerial;
    // A failed load is logged and not retried; the interstitial stays in place until the next Show
    // or SetService drops it.
    interstitial->Load(
        CreateAdRequest(),
        [serial] {
            if (serial != loadSerial || !interstitial) return;
            engine::log::Info("{} interstitial shown", LogTag);
            interstitial->Show();
        },
        [](const std::string& message) { engine::log::Error("{} interstitial failed to load: {}", LogTag, message); });
}
