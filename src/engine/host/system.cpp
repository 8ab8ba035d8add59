/*
 * Answers the game's questions about the device from SDL, the network interface list and the data
 * folder. What the program hands over at start and what is learned later sit in one process-wide
 * record behind App(). Opening an address goes through a check, then the record, then the browser,
 * so the accepted address can be read back even where there is no display. The record has no lock,
 * so callers on several threads must take turns.
 */
#include "engine/host/system.h"

#include <SDL2/SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <random>

#include "engine/assets/data_folder.h"
#include "engine/assets/log.h"

namespace engine {

namespace {

struct Application {
    std::string id = "skarnvale";
    std::string version = "0";
    std::string lastUrl;
    std::string deviceId;
    std::function<bool(const std::filesystem::path&)> capture;
};

// Built on the first call, so a caller that runs during static initialisation finds it ready too.
// Getters hand out references into it: text read through LastOpenedUrl changes with the next
// accepted address.
Application& App() {
    static Application app;
    return app;
}

constexpr const char* kDeviceIdFile = "device_id";

// Only the text is folded, so the prefix must be given in lower case. The cast matters because
// tolower is undefined for negative values, which bytes above 0x7f can be as plain char.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// The offscreen and dummy drivers start like any other but show nobody anything, so they count as
// no display.
bool HasDisplay() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

}  // namespace

bool System::IsOpenableUrl(std::string_view url) {
    size_t hostStart;
    if (StartsWithNoCase(url, "https://"))
        hostStart = 8;
    else if (StartsWithNoCase(url, "http://"))
        hostStart = 7;
    else
        return false;
    // The whole address is checked, path and query included. Bytes from 0x80 up pass, so UTF-8
    // text is not refused.
    for (char c : url) {
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    size_t hostEnd = url.find_first_of("/?#", hostStart);
    std::string_view host = url.substr(hostStart, hostEnd == std::string_view::npos ? url.npos : hostEnd - hostStart);
    return !host.empty() && host.front() != ':' && host.front() != '@';
}

bool System::OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        log::Warning("refused to open an address that is not a plain http or https one");
        return false;
    }
    // Kept before the display check, and it stays even if the browser then fails to start. The
    // copy also gives SDL the terminating zero that a string_view does not promise.
    App().lastUrl = std::string(url);
    if (!HasDisplay()) {
        log::Info("no display: not opening {}", url);
        return true;
    }
    if (SDL_OpenURL(App().lastUrl.c_str()) != 0) {
        log::Warning("the browser could not be started: {}", SDL_GetError());
        return false;
    }
    return true;
}

const std::string& System::LastOpenedUrl() { return App().lastUrl; }

// Case and separator are evened out first, so "de-AT" and "de_at" both come down to "de". Chinese
// is settled before the table, because its language part alone cannot tell the scripts apart:
// "zh-Hant" becomes "zh_hant" and is traditional, while plain "zh" is simplified.
std::string System::LanguageName(std::string_view locale) {
    std::string code;
    for (char c : locale) code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::replace(code.begin(), code.end(), '-', '_');
    std::string lang = code.substr(0, code.find('_'));
    if (lang == "zh") {
        bool traditional = code.find("hant") != std::string::npos || code.find("_tw") != std::string::npos ||
                           code.find("_hk") != std::string::npos || code.find("_mo") != std::string::npos;
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    static const std::pair<const char*, const char*> kNames[] = {
        {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},    {"be", "Belarusian"},
        {"bg", "Bulgarian"},     {"ca", "Catalan"},       {"cs", "Czech"},     {"da", "Danish"},
        {"nl", "Dutch"},         {"en", "English"},       {"et", "Estonian"},  {"fo", "Faroese"},
        {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},    {"el", "Greek"},
        {"he", "Hebrew"},        {"hu", "Hungarian"},     {"is", "Icelandic"}, {"id", "Indonesian"},
        {"it", "Italian"},       {"ja", "Japanese"},      {"ko", "Korean"},    {"lv", "Latvian"},
        {"lt", "Lithuanian"},    {"nb", "Norwegian"},     {"no", "Norwegian"}, {"nn", "Norwegian"},
        {"pl", "Polish"},        {"pt", "Portuguese"},    {"ro", "Romanian"},  {"ru", "Russian"},
        {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"sk", "Slovak"},    {"sl", "Slovenian"},
        {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},      {"tr", "Turkish"},
        {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
    };
    for (auto& [c, name] : kNames)
        if (lang == c) return name;
    return "Unknown";
}

std::string System::Language() {
    // SDL lists the user's preferred language first, so only that entry is read. The list must be
    // freed by the caller, which happens after its strings have been copied.
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string name = "Unknown";
    if (locales && locales[0].language) {
        std::string code = locales[0].language;
        if (locales[0].country) code += std::string("_") + locales[0].country;
        name = LanguageName(code);
    }
    SDL_free(locales);
    return name;
}

void System::SetApplication(std::string id, std::string version) {
    App().id = std::move(id);
    App().version = std::move(version);
}

const std::string& System::AppId() { return App().id; }
const std::string& System::AppVersion() { return App().version; }

// Looks in memory, then in the data folder, and only then makes a new id. Once one is in memory
// the file is not read again.
std::string System::DeviceId() {
    Application& app = App();
    if (!app.deviceId.empty()) return app.deviceId;
    if (!DataFolder::Root().empty()) {
        if (auto stored = DataFolder::ReadText(kDeviceIdFile)) {
            std::string id = *stored;
            id.erase(std::remove_if(id.begin(), id.end(), [](unsigned char c) { return std::isspace(c); }), id.end());
            // A stored id must be 32 hex digits after white space is dropped, so a trailing
            // newline does no harm. Anything else counts as no id, and the new one is written over
            // it.
            bool valid =
                id.size() == 32 && std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isxdigit(c); });
            if (valid) return app.deviceId = id;
        }
    }
    // Not the game's generator: the id must not depend on, nor disturb, the seeded chance of play.
    std::random_device device;
    std::string id;
    const char* hex = "0123456789abcdef";
    for (int i = 0; i < 32; ++i) id += hex[device() % 16];
    // Without a data folder, or when the write fails, the id lasts only until the process ends.
    if (!DataFolder::Root().empty() && !DataFolder::WriteTextAtomically(kDeviceIdFile, id))
        log::Warning("could not keep the device id in the data folder");
    return app.deviceId = id;
}

System::Reachability System::InternetReachability() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return Reachability::NotReachable;
    bool up = false;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        // An interface may have no address at all, so that is tested before the family is read.
        if (!a->ifa_addr || !(a->ifa_flags & IFF_UP) || (a->ifa_flags & IFF_LOOPBACK)) continue;
        int family = a->ifa_addr->sa_family;
        if (family == AF_INET || family == AF_INET6) up = true;
    }
    freeifaddrs(list);
    return up ? Reachability::ViaLocalAreaNetwork : Reachability::NotReachable;
}

System::DeviceOrientation System::Orientation() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        switch (SDL_GetDisplayOrientation(0)) {
            case SDL_ORIENTATION_PORTRAIT:
                return DeviceOrientation::Portrait;
            case SDL_ORIENTATION_PORTRAIT_FLIPPED:
                return DeviceOrientation::PortraitUpsideDown;
            case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
                return DeviceOrientation::LandscapeRight;
            // Unflipped landscape and an unknown orientation both leave the switch and get the
            // same answer as no video.
            default:
                break;
        }
    }
    return DeviceOrientation::LandscapeLeft;
}

bool System::CaptureScreen(const std::filesystem::path& file) {
    // Calling an empty std::function throws, so a missing callback is answered here.
    if (!App().capture) {
        log::Warning("No picture to capture: nothing draws here");
        return false;
    }
    return App().capture(file);
}

// The callback is held until it is replaced, so whatever it refers to must live as long; setting
// an empty function takes it away.
void System::SetScreenCapture(std::function<bool(const std::filesystem::path&)> capture) {
    App().capture = std::move(capture);
}

}  // namespace engine
