/*
 * Writes game events to the log, does nothing for advertisements and opens web pages on a host
 * taken from the settings.
 */
#include "game/screens/flow/links.h"

#include "engine/assets/log.h"
#include "engine/host/settings.h"
#include "engine/host/system.h"

void PlatformBridges::LogEvent(std::string_view event, std::string_view value, std::string_view valueName) {
    engine::log::Info("event {} {}={}", event, valueName, value);
}

void PlatformBridges::ShowAd(bool) {}

void PlatformBridges::HideAd() {}

void PlatformBridges::OpenPage(std::string_view hostSetting, std::string_view path) {
    std::string host = engine::Settings::Get(hostSetting);
    // The path alone is no address, so nothing is opened.
    if (host.empty()) return;
    engine::System::OpenUrl(host + std::string(path));
}
