// The boards reach the analytics bridge, the advertisement chain and the version check through hooks that they
// declare; the platform services fill them here, once, at start-up.

#include "game/core/world/neighbours.h"
#include "game/platform/bridges.h"
#include "game/platform/network_version.h"
#include "game/platform/pavoro.h"
#include "game/screens/flow/links.h"

namespace {

const bool installed = [] {
    auto& hooks = PlatformBridges::Installed();
    hooks.logEvent = [](std::string_view event, std::string_view value, std::string_view valueName) {
        AnalyticsPlugin::logEvent(std::string(event), std::string(value), std::string(valueName));
    };
    // The hero and the monsters, below the boards, send their events the same way.
    AnalyticsLink::LogEvent = [](std::string_view event, std::string_view value, std::string_view valueName) {
        PlatformBridges::LogEvent(event, value, valueName);
    };
    hooks.showAd = [](bool full) { PavroPlugin::Show(full); };
    hooks.hideAd = [] { PavroPlugin::Hide(); };
    hooks.networkVersionSuccess = [] { return Orvek_NetworkVersion2::bNetworkVersionSuccess; };
    return true;
}();

}  // namespace
