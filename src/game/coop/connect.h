#pragma once
// The behaviours that drive the session. The connect behaviour, on an object of the world map, connects to the
// configured room server and logs in under a generated name; on a good login it makes the network manager, which
// survives scene changes, pumps the connection every frame and ends the session when the connection is lost
// (back to the world map from a co-op dungeon).

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "game/platform/network_version.h"
#include "net/connection.h"
#include "net/event_data.h"

class Orvek_NetworkConnect : public engine::Component, public Orvek_NetworkConnect_CallBack {
public:
    std::string m_host;  // empty takes the "serverHost" setting
    int m_port = 0;      // 0 takes the "serverPort" setting, else 7002

    static inline engine::Handle<engine::Object> networkConnectObj;
    /// Good logins in this process, each one a session that was started.
    static inline int loginCount = 0;

    void Describe(engine::Schema& schema) override {
        schema.Field("m_host", m_host);
        schema.Field("m_port", m_port);
    }
    void Connect() override;
    void Connect(const std::string& host, int port);
    void SetServer(const std::string& host, int port) override {
        m_host = host;
        m_port = port;
    }
    /// "SV" and five digits from a number in 0..99998.
    static std::string UserName(int drawn);

    void OnConnection(const net::RNetEventData&);
    void OnLogin(const net::RNetEventData&);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void ConnectionSuccess();
    void NetworkSuccess();
    void NetworkFailed();
    bool listening = false;
};

class Orvek_NetworkManager : public engine::Component {
public:
    static constexpr const char* kTemplate = "FBX/Map/PFB/NETWORK_MANAGER";  // the object that carries it

    void OnLost(const net::RNetEventData&);
    /// A manager of the current session is alive: the session is logged in and pumped by it.
    static bool Exists();
    /// Retires the manager of an earlier session, leaving the current one alone.
    static void Retire();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;
    bool ended = false;
    net::RNetObject* bound = nullptr;  // the connection it listens on; the session may have moved on since
    static inline engine::Handle<Orvek_NetworkManager> current;
};

/// A behaviour with nothing to do, kept so that scenes naming it still load.
class Orvek_NetworkDebug : public engine::Component {};
