#include "game/screens/flow/links.h"

#include "engine/assets/log.h"
#include "engine/host/settings.h"
#include "engine/host/system.h"

void PlatformBridges::LogEvent(std::string_view event, std::string_view value, std::string_view valueName) {
    engine::log::Info("event {} {}={}", event, valueName, value);
    if (Installed().logEvent) Installed().logEvent(event, value, valueName);
}

void PlatformBridges::ShowAd(bool full) {
    if (Installed().showAd) Installed().showAd(full);
}

void PlatformBridges::HideAd() {
    if (Installed().hideAd) Installed().hideAd();
}

void PlatformBridges::OpenPage(std::string_view hostSetting, std::string_view path) {
    std::string host = engine::Settings::Get(hostSetting);
    if (host.empty()) return;
    engine::System::OpenUrl(host + std::string(path));
}
