#pragma once
// The full-screen advertisement chain. Screens call PavroPlugin; the facade PavoroEasy remembers a request until
// an ad is ready; the router PavoroAdsPlugin decides, by the remote configuration, between the maker's promotion
// page in the web view and an interstitial of the mobile ads service. The title screen asks for one ad once its
// logo time has run out; a request not served before the title is left is dropped.

#include <string>

#include "engine/scene/component.h"

/// What the screens call. With no facade in the process both calls do nothing.
struct PavroPlugin {
    /// True asks for a full-screen ad; false does nothing and keeps a pending request.
    static void Show(bool show_full);
    /// Forgets a pending request.
    static void Hide();
    static void Initialize(const std::string&) {}
};

struct PavoroAdsPlugin {
    enum class ENUM_REQUEST_TYPE {
        BANNER_BOTTOM = 0,
        INTERSTITIAL = 1,
        BANNER_TOP = 2,
        ICON_TOP_LEFT = 3,
        ICON_TOP_RIGHT = 4,
        ICON_BOTTOM_LEFT = 5,
        ICON_BOTTOM_RIGHT = 6
    };
    static const char* Name(ENUM_REQUEST_TYPE type);

    /// "appId,unitId": starts the mobile ads wrapper and the fetch of the remote configuration.
    static void Init(const std::string& key);
    static void Pavro_InitializeEx(const std::string& key);
    /// No configuration yet: not ready; the mobile ads service: ready; the promotion page: once it has loaded.
    static bool Pavro_IsAdReady();
    static bool IsAdReady() { return Pavro_IsAdReady(); }
    static void Show(ENUM_REQUEST_TYPE type);
    static void Pavro_Show(ENUM_REQUEST_TYPE type);
    static void Request(ENUM_REQUEST_TYPE type);
    static void Request();
    static void Hide();
    static bool Share();

    static void Update(float) {}
    static void FixedUpdate(float) {}
    static void Pavro_Request(ENUM_REQUEST_TYPE) {}
    static void Pavro_Hide() {}
    static bool IsVisible() { return false; }
    static bool Pavro_IsVisible() { return false; }
    static bool Pavro_Share() { return false; }
};

class PavoroEasy : public engine::Component {
public:
    bool auto_connect = true;     // start the ad machinery when the facade starts
    bool auto_show = false;       // ask for a full-screen ad right after that
    std::string MobileAdsAppId;   // empty takes the setting
    std::string MobileAdsAdId;    // empty takes the setting
    bool m_wait_to_show = false;  // a full-screen ad was asked for and is shown as soon as one is ready

    static inline PavoroEasy* instance = nullptr;

    void Describe(engine::Schema& schema) override;
    void Show();
    void Hide() { m_wait_to_show = false; }
    void Init(const std::string& key);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
};
