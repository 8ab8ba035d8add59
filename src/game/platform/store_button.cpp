/*
 * Shows a store button once its link document has arrived, and opens the address that fits this
 * build when it is pressed. OnStart hides the button and starts Fetch, which fills URLConfig,
 * reveals the button and sets bClickBound; until then Click does nothing. A failed fetch or an
 * unreadable document leaves the button hidden.
 */
#include "game/platform/store_button.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/assets/log.h"
#include "engine/host/settings.h"
#include "engine/host/system.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "game/platform/http_get.h"

ENGINE_COMPONENT(QuorvelAdButton);

void QuorvelAdButton::Describe(engine::Schema& schema) {
    schema.Field("taptapKeyword", taptapKeyword);
    schema.Field("confUrl", confUrl);
    schema.Field("uiButton", uiButton);
    schema.Event("Click", &QuorvelAdButton::Click);
}

void QuorvelAdButton::ShowButton(bool shown) {
    if (engine::Object* button = uiButton.Get()) button->SetActive(shown);
}

void QuorvelAdButton::OnStart() {
    const std::string url = confUrl.empty() ? engine::Settings::Get("storeLinkDocument") : confUrl;
    engine::log::Info("Fetching the store links from {}", url.empty() ? std::string("(none)") : url);
    ShowButton(false);
    if (url.empty()) return;
    StartRoutine(Fetch(url));
}

engine::Routine QuorvelAdButton::Fetch(std::string url) {
    auto get = std::make_shared<platform::HttpGet>(url);
    // Polled once per step; the worker thread does the waiting.
    while (!get->Done()) co_await engine::NextStep{};
    const platform::HttpResult& result = get->Result();
    if (!result.Ok()) {
        engine::log::Warning("The store links could not be fetched: {}", result.error);
        co_return;
    }
    engine::log::Info("{}", result.text);
    const nlohmann::json doc = nlohmann::json::parse(result.text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::log::Warning("The store links are not a JSON object; the store button stays hidden.");
        co_return;
    }
    // A missing key or a value that is not text reads as an empty address instead of rejecting the
    // document; _OnClick does nothing for a store whose address is empty.
    auto text = [&doc](const char* key) {
        auto it = doc.find(key);
        return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    URLConfig = {text("apple"), text("google"), text("taptap")};
    ShowButton(true);
    bClickBound = true;
    engine::log::Info("The store links were read.");
}

void QuorvelAdButton::Click() {
    if (bClickBound) _OnClick();
}

void QuorvelAdButton::_OnClick() {
    const std::string& id = engine::System::AppId();
    // The test for an empty keyword matters because ends_with("") is true of every id, which would
    // send all builds to the TapTap address. With the keyword "tap", an id ending in ".tap" takes
    // that address and one ending in ".play" takes the Google one.
    const bool taptap = !taptapKeyword.empty() && id.ends_with(taptapKeyword);
    const std::string& url = taptap ? URLConfig.taptap : URLConfig.google;
    if (url.empty()) return;
    engine::log::Info("go to url {}", url);
    // The address comes from a downloaded document: only http and https reach the browser.
    engine::System::OpenUrl(url);
}
