#pragma once
// The wrapper over the mobile ads service: each full-screen request loads a fresh interstitial and shows it as
// soon as the service has loaded it; nothing is cached ahead. The service itself sits behind MobileAdsService.
// No ads network is connected to this game: the stand-in service reports every load as failed.

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct MobileAdsRequest {
    std::vector<std::string> testDeviceIds;
};

class MobileAdsInterstitial {
public:
    virtual ~MobileAdsInterstitial() = default;
    /// Loads once; the service calls back later, on the main loop.
    virtual void Load(const MobileAdsRequest& request, std::function<void()> onLoaded,
                      std::function<void(const std::string& message)> onFailed) = 0;
    virtual void Show() = 0;
};

class MobileAdsService {
public:
    virtual ~MobileAdsService() = default;
    virtual void Initialize(const std::string& appId) = 0;
    virtual std::unique_ptr<MobileAdsInterstitial> CreateInterstitial(const std::string& unitId) = 0;
};

struct MobileAdsPlugin {
    static constexpr const char* LogTag = "RewardAd";
    static inline std::string UnitId;
    static inline std::unique_ptr<MobileAdsInterstitial> interstitial;

    /// Initialises the service with the application id and keeps the unit id; an empty application id leaves
    /// the service off.
    static void Initialize(const std::string& appKey, const std::string& adKey);
    /// Loads an interstitial and shows it once loaded; with no unit id nothing is asked of the service.
    static void Show();
    static MobileAdsRequest CreateAdRequest();

    /// The service the wrapper talks to; the stand-in unless a test or platform sets another.
    static MobileAdsService& Service();
    static void SetService(std::unique_ptr<MobileAdsService> service);
};
