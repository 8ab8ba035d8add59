/*
 * Two components share one connection in turn. The connect component opens it, listens for the
 * connection and login replies, and pumps it until a manager for that connection exists; a login
 * result of 0 creates the manager. The manager then pumps, and on a loss event it disconnects and
 * destroys its own object. It remembers the connection it was created on and compares that with
 * the one Orvek_Network holds now, so a leftover manager does not end a newer session.
 */
#include "game/coop/connect.h"

#include <fmt/format.h>

#include "engine/assets/log.h"
#include "engine/host/settings.h"
#include "engine/scene/random.h"
#include "engine/scene/registry.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/coop/session.h"
#include "game/core/system/scene_ops.h"
#include "game/core/world/level_manager.h"
#include "game/screens/flow/links.h"
#include "net/key_holder.h"

ENGINE_COMPONENT(Orvek_NetworkConnect);
ENGINE_COMPONENT(Orvek_NetworkManager);
ENGINE_COMPONENT(Orvek_NetworkDebug);

namespace {
constexpr net::RNetEventSystem kLosses[] = {net::RNetEventSystem::REVERSE_HEART_TIMEOUT,
                                            net::RNetEventSystem::DISCONNECT, net::RNetEventSystem::CONNECTION_KILLED,
                                            net::RNetEventSystem::CONNECTION_TIMEOUT};
}

// Pads with zeros to at least five digits: 42 gives "SV00042".
std::string Orvek_NetworkConnect::UserName(int drawn) { return fmt::format("SV{:05d}", drawn); }

void Orvek_NetworkConnect::OnCreate() { networkConnectObj = &Object(); }

void Orvek_NetworkConnect::Connect(const std::string& host, int port) {
    SetServer(host, port);
    Connect();
}

void Orvek_NetworkConnect::Connect() {
    // Values already set, by the scene or SetServer, win over the settings; an empty host or a
    // port of 0 or less is filled in and then stays in the field for later calls.
    if (m_host.empty()) m_host = engine::Settings::Get("serverHost");
    if (m_port <= 0) m_port = static_cast<int>(engine::Settings::GetInt("serverPort", 7002));
    engine::log::Info("m_host: {}", m_host);
    engine::log::Info("m_port: {}", m_port);
    net::RNetObject* object = Orvek_Network::Instance().RNetObjectInstance();
    if (!object) return;
    Orvek_Network::Instance().Connect(m_host, m_port);
    engine::log::Info("Connecting...");
    object->AddEventListener(net::RNetEventSystem::CONNECTION, net::Listen<&Orvek_NetworkConnect::OnConnection>(this));
    object->AddEventListener(net::RNetEventSystem::LOGIN, net::Listen<&Orvek_NetworkConnect::OnLogin>(this));
    listening = true;
}

void Orvek_NetworkConnect::OnUpdate() {
    // The manager pumps once it exists; one pump a frame keeps the heartbeat at its own rate.
    if (!Orvek_NetworkManager::Exists()) Orvek_Network::Instance().ProcessEvents(engine::Time::DeltaTime());
}

void Orvek_NetworkConnect::OnConnection(const net::RNetEventData&) {
    engine::log::Info("OnConnection()");
    ConnectionSuccess();
}

void Orvek_NetworkConnect::ConnectionSuccess() {
    const std::string userName = UserName(engine::Random::Range(0, 99999));
    engine::log::Info("ConnectionSuccess() ==============> userName: {}", userName);
    Orvek_Network::Instance().Login(userName, "", "Skarnvale");
}

void Orvek_NetworkConnect::OnLogin(const net::RNetEventData& event) {
    engine::log::Info("OnLogin()");
    auto result = event.GetInt("result");
    // Any result other than 0 or 1 runs neither branch, so no manager is made and the connection
    // stays as it is.
    if (result == 0)
        NetworkSuccess();
    else if (result == 1)
        NetworkFailed();
}

void Orvek_NetworkConnect::NetworkSuccess() {
    engine::log::Info("LoginSuccess()");
    ++loginCount;
    if (Orvek_NetworkManager::Exists()) return;
    // The template carries the manager; with no template the loader has said so, and the session runs unmanaged.
    sceneops::Instantiate(Orvek_NetworkManager::kTemplate);
}

void Orvek_NetworkConnect::NetworkFailed() {
    engine::log::Info("LoginFailed()");
    Orvek_Network::Instance().Disconnect();
}

void Orvek_NetworkConnect::OnDestroy() {
    // Cleared only while it still names this object, so the entry of a connect object created
    // later survives.
    if (networkConnectObj.Get() == &Object()) networkConnectObj = nullptr;
    net::RNetObject* object = Orvek_Network::Instance().RNetObjectInstance();
    // Without a completed Connect no listeners were added. Otherwise both must go, as they are
    // bound to this component, which is about to disappear.
    if (!object || !listening) return;
    object->RemoveEventListener(net::RNetEventSystem::CONNECTION,
                                net::Listen<&Orvek_NetworkConnect::OnConnection>(this));
    object->RemoveEventListener(net::RNetEventSystem::LOGIN, net::Listen<&Orvek_NetworkConnect::OnLogin>(this));
}

bool Orvek_NetworkManager::Exists() {
    Orvek_NetworkManager* manager = current.Get();
    // A manager left from a replaced connection fails the pointer comparison and counts as absent,
    // so the connect component resumes pumping and the next good login creates a new manager.
    return manager && !manager->ended && manager->bound &&
           manager->bound == Orvek_Network::Instance().RNetObjectInstance();
}

void Orvek_NetworkManager::Retire() {
    Orvek_NetworkManager* manager = current.Get();
    if (!manager) return;
    manager->ended = true;
    // The comparison comes before the pointer is used, because the session may have dropped that
    // connection since.
    if (manager->bound && manager->bound == Orvek_Network::Instance().RNetObjectInstance())
        for (auto code : kLosses)
            manager->bound->RemoveEventListener(code, net::Listen<&Orvek_NetworkManager::OnLost>(manager));
    // With bound null, OnDestroy returns early, so destroying this object does not take the
    // session down.
    manager->bound = nullptr;
    manager->Object().Destroy();
    current = nullptr;
}

void Orvek_NetworkManager::OnCreate() {
    current = this;
    bound = Orvek_Network::Instance().RNetObjectInstance();
    if (bound)
        for (auto code : kLosses) bound->AddEventListener(code, net::Listen<&Orvek_NetworkManager::OnLost>(this));
    Object().KeepAcrossScenes();
}

void Orvek_NetworkManager::OnUpdate() {
    if (ended) return;
    Orvek_Network::Instance().ProcessEvents(engine::Time::DeltaTime());
}

void Orvek_NetworkManager::OnLost(const net::RNetEventData&) {
    if (ended) return;
    // Set before disconnecting, so a further loss event is ignored, pumping stops and Exists
    // answers false at once. The bound pointer is kept, which lets OnDestroy still remove the
    // listeners and destroy the session.
    ended = true;
    Orvek_Network::Instance().Disconnect();
    Object().Destroy();
    const std::string scene = Orvek_S_LevelManager::GetCurrentLevelName();
    // Only the world map and co-op scenes are sent to the map; a loss in any other scene leaves
    // the player there.
    if (scene == "Orvek_UI_Map" || CoopScreens::IsNetScene(scene))
        Orvek_S_LevelManager::LoadLevel("Orvek_UI_Map", false, true);
}

void Orvek_NetworkManager::OnApplicationQuit() { Orvek_Network::Instance().Disconnect(); }

void Orvek_NetworkManager::OnDestroy() {
    if (current.Get() == this) current = nullptr;
    // Only the session this manager served ends with it; a newer one started meanwhile stays.
    if (!bound || bound != Orvek_Network::Instance().RNetObjectInstance()) return;
    // Listeners come off before Destroy, after which bound must not be used.
    for (auto code : kLosses) bound->RemoveEventListener(code, net::Listen<&Orvek_NetworkManager::OnLost>(this));
    Orvek_Network::Destroy();
}
