#pragma once
// The remote advertisement configuration and the maker's promotion page. The configuration, a small JSON
// document on the maker's resource service, chooses the kind of full-screen ad: 0 is the promotion page in the
// web view, anything else the mobile ads service. A document that does not read counts as a failed download; a
// failure is never retried, and no full-screen ad of either kind is shown in that process. With no resource
// service configured nothing is fetched and no ad is ever ready.

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

class QuorvelAds : public engine::Component {
public:
    struct Configure {
        std::string apple, google, taptap;  // store links, not used by the advertisement chain
        int adsType = 0;
        std::string adsTestDeviceIds;  // separated by ","
        /// Reads the document; none when it is not a JSON object or a key has the wrong kind of value.
        static std::optional<Configure> Parse(std::string_view json);
    };

    static constexpr const char* kObjectName = "QuorvelAds";

    bool isReady = false;  // the promotion page has finished loading
    bool isError = false;  // the configuration download or the page load failed
    std::optional<Configure> config;

    /// The one object of the process, made (and kept across scenes) when there is none.
    static QuorvelAds* Instance();
    /// The configuration read, or null; makes no object.
    static const Configure* Config();

    void Initialize();
    bool IsConfigReady() const { return config.has_value(); }
    bool IsUseQuorvelAds() const { return config && config->adsType == 0; }
    bool IsAdsReady() const { return isReady && !isError; }
    void Show();
    void Hide();

    /// What a script call from the page opens: the text with every "objc:" removed.
    static std::string PageLink(std::string cmd);

private:
    void OnCreate() override;
    engine::Routine GetConfigure(std::string url);
    void LoadQuorvelAds();
    void OnFinishLoading();
    void OnFailLoading();
    void OnJsCallback(const std::string& cmd);
};
