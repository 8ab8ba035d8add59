/*
 * Answers the game's platform calls with inert or host-supplied results. The analytics calls have
 * empty bodies and the native HTTP functions return zero, while the device identifier and the
 * version come from engine::System. HttpManager still logs each request and files it as a session
 * under the task id.
 */
#include "game/platform/bridges.h"

#include "engine/assets/log.h"
#include "engine/host/system.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

ENGINE_COMPONENT(HttpManager);
ENGINE_COMPONENT(Orvek_LocalNotification);

void AnalyticsPlugin::StartSession(const std::string&) {}
void AnalyticsPlugin::logEvent(const std::string&) {}
void AnalyticsPlugin::logEvent(const std::string&, const std::string&, const std::string&) {}
void AnalyticsPlugin::logEvent(const std::string&, bool) {}
void AnalyticsPlugin::logEvent(const std::string&, const std::map<std::string, std::string>&) {}
void AnalyticsPlugin::logEvent(const std::string&, const std::map<std::string, std::string>&, bool) {}
void AnalyticsPlugin::endTimedEvent(const std::string&) {}
void AnalyticsPlugin::endTimedEvent(const std::string&, const std::map<std::string, std::string>&) {}

void HttpManager::HttpSession::Callback() const {
    if (response.empty()) {
        // Either function may be unset, and calling an empty std::function would throw. The code
        // is not consulted here: any non-empty response goes to onResponse, whatever its code.
        if (onTimeout) onTimeout(taskId, param);
    } else if (onResponse) {
        onResponse(taskId, param, code, response);
    }
}

HttpManager* HttpManager::Instance(const std::string& name) {
    engine::World& world = engine::World::Current();
    if (engine::Object* found = world.Find(name)) {
        if (auto* manager = found->GetComponent<HttpManager>()) return manager;
        // An object that already bears the name gets the component added but is not marked to
        // survive scene changes; only one created below is.
        return found->AddComponent<HttpManager>();
    }
    engine::Object* object = world.CreateObject(name);
    object->KeepAcrossScenes();
    return object->AddComponent<HttpManager>();
}

int HttpManager::SendRequest(const std::string& url, const std::string& request, const std::string& param, float,
                             ResponseFunc onResponse, TimeoutFunc onTimeout) {
    engine::log::Info("URL:{}", url);
    engine::log::Info("Requese:{}", request);
    const int taskId = HttpSendRequest(url, request);
    // Assignment replaces a session with the same id. As HttpSendRequest returns 0, the map holds
    // just the latest request.
    m_http_map[taskId] = HttpSession{taskId, param, std::move(onResponse), std::move(onTimeout), -1, ""};
    return taskId;
}

int HttpManager::HttpSendRequest(const std::string&, const std::string&) { return 0; }
// The reference parameters are left untouched, so callers keep the values they passed in.
int HttpManager::HttpRecvResponse(int, int&, std::string&, int, int&) { return 0; }
int HttpManager::HttpRecvRespLength(int, int&, int&) { return 0; }
void HttpManager::HttpCancelTask(int) {}

// Despite the name, this is the host's device identifier and not a network address.
std::string OtherPlugin::GetMacAddr() { return engine::System::DeviceId(); }

bool Orvek_PluginUtility::OnPhonePlayer() {
    // The host behaves as the phone player: it pauses the game when it is put away and resumes it after.
    return true;
}

// OnPhonePlayer returns true on this host, so the version is what callers get.
std::string Orvek_PluginUtility::GetAppVersion() { return OnPhonePlayer() ? _GetAppVersion() : "Unknown"; }

std::string Orvek_PluginUtility::_GetAppVersion() { return engine::System::AppVersion(); }
