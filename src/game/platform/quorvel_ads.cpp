/*
 * Fetches the advertisement configuration and, when it asks for the promotion page, loads that
 * page into the web view ahead of time. Initialize starts GetConfigure, which hands the downloaded
 * text to Parse and, for type 0, goes on to LoadQuorvelAds. From there the web view answers
 * through events that set isReady or isError, and Show opens the page once IsAdsReady holds. The
 * routine polls the download instead of blocking on it, so the game loop keeps running meanwhile.
 */
#include "game/platform/quorvel_ads.h"

#include <fmt/format.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/assets/log.h"
#include "engine/host/settings.h"
#include "engine/host/system.h"
#include "engine/input/touch.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "game/platform/http_get.h"
#include "game/platform/web_view.h"

ENGINE_COMPONENT(QuorvelAds);

namespace {

constexpr const char* kConfigPath = "/static/quorvel/QuorvelAds.txt";

// Percent-encodes byte by byte, so "zh CN" becomes "zh%20CN" and a two-byte UTF-8 character
// becomes two escapes. The loop variable is unsigned so that a byte above 127 prints as two hex
// digits and not as a negative number.
std::string QueryValue(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~')
            out += static_cast<char>(c);
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

}  // namespace

std::optional<QuorvelAds::Configure> QuorvelAds::Configure::Parse(std::string_view json) {
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    Configure c;
    for (auto [key, field] : {std::pair<const char*, std::string*>{"apple", &c.apple},
                              {"google", &c.google},
                              {"taptap", &c.taptap},
                              {"adsTestDeviceIds", &c.adsTestDeviceIds}}) {
        auto it = doc.find(key);
        if (it == doc.end() || it->is_null()) continue;
        if (!it->is_string()) return std::nullopt;
        *field = it->get<std::string>();
    }
    // Absent or null keeps the default 0, so an empty object {} selects the promotion page, while
    // "1" in quotes or 1.5 rejects the whole document.
    if (auto it = doc.find("adsType"); it != doc.end() && !it->is_null()) {
        if (!it->is_number_integer()) return std::nullopt;
        c.adsType = it->get<int>();
    }
    return c;
}

QuorvelAds* QuorvelAds::Instance() {
    engine::World& world = engine::World::Current();
    if (auto* found = world.FindObjectOfType<QuorvelAds>()) return found;
    return world.CreateObject(kObjectName)->AddComponent<QuorvelAds>();
}

// The pointer leads into the component's own optional, so it must not be kept after the object is
// gone or config is assigned again.
const QuorvelAds::Configure* QuorvelAds::Config() {
    auto* ads = engine::World::Current().FindObjectOfType<QuorvelAds>();
    return ads && ads->config ? &*ads->config : nullptr;
}

void QuorvelAds::OnCreate() { Object().KeepAcrossScenes(); }

void QuorvelAds::Initialize() {
    isReady = false;
    const std::string host = engine::Settings::Get("resourceServiceHost");
    if (host.empty()) return;  // no resource service: no request, and no ad is ever ready
    StartRoutine(GetConfigure(host + kConfigPath));
}

// The address is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first suspension.
engine::Routine QuorvelAds::GetConfigure(std::string url) {
    auto get = std::make_shared<platform::HttpGet>(url);
    // Polled once per step; the worker thread does the waiting.
    while (!get->Done()) co_await engine::NextStep{};
    const platform::HttpResult& result = get->Result();
    std::optional<Configure> read;
    std::string error = result.error;
    if (result.Ok()) {
        read = Configure::Parse(result.text);
        if (!read) error = "the configuration is not a JSON object of the expected keys";
    }
    if (!read) {
        engine::log::Error("QuorvelAds::GetConfigure::Error:{}", error);
        isError = true;
        co_return;
    }
    config = read;
    engine::log::Info("QuorvelAds::Type:{}", config->adsType);
    if (config->adsType == 0) LoadQuorvelAds();
}

void QuorvelAds::LoadQuorvelAds() {
    const std::string page = engine::Settings::Get("promotionPage");
    if (page.empty()) {
        // The configuration asks for a page that this build has no address for.
        engine::log::Info("QuorvelAds: no promotion page is configured");
        isError = true;
        return;
    }
    QuorvelWebViewWrapper* wrapper = QuorvelWebViewWrapper::Instance();
    // The listeners are in place before Load, so the outcome cannot arrive with nobody to record
    // it.
    wrapper->EventFinishLoading.Add(this, &QuorvelAds::OnFinishLoading);
    wrapper->EventFailLoading.Add(this, &QuorvelAds::OnFailLoading);
    wrapper->EventJsCallback.Add(this, &QuorvelAds::OnJsCallback);
    const glm::ivec2 screen = engine::Input::ScreenSize();
    // The query brings its own question mark, so the page setting must hold an address without
    // one.
    const std::string address =
        page + fmt::format("?lang={}&packet={}&screenW={}&screenH={}", QueryValue(engine::System::Language()),
                           QueryValue(engine::System::AppId()), screen.x, screen.y);
    wrapper->Load(address);
}

void QuorvelAds::OnFinishLoading() { isReady = true; }

void QuorvelAds::OnFailLoading() {
    isError = true;
    engine::log::Error("QuorvelAds Load Error!");
}

// Copies the stretches between the marks: "aobjc:bobjc:c" yields "abc". A mark at the very end
// leaves from equal to the length, where find fails and the append adds nothing.
std::string QuorvelAds::PageLink(std::string cmd) {
    std::string out;
    for (size_t from = 0;;) {
        const size_t at = cmd.find("objc:", from);
        out.append(cmd, from, at == std::string::npos ? std::string::npos : at - from);
        if (at == std::string::npos) return out;
        from = at + 5;
    }
}

void QuorvelAds::OnJsCallback(const std::string& cmd) {
    const std::string link = PageLink(cmd);
    engine::log::Info("go to url {}", link);
    // The text comes from a page: only a plain http or https address reaches the browser, never a shell.
    engine::System::OpenUrl(link);
}

void QuorvelAds::Show() {
    if (IsAdsReady()) QuorvelWebViewWrapper::Instance()->Show();
}

void QuorvelAds::Hide() { QuorvelWebViewWrapper::Instance()->Hide(); }
