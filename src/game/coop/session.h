#pragma once
// The co-op session: the game's one hold on the connection to the room server. It owns the connection object and
// binds the room services, the member registry and the command transport to it. Main thread only; every query
// answers false, and every operation does nothing, while no connection object is held.

#include <memory>
#include <string>

#include "net/connection.h"

class Orvek_Network {
public:
    static Orvek_Network& Instance();
    /// Ends the session: the transport is unbound, the connection closed and stripped of its listeners, and the
    /// next Instance is a new, empty session.
    static void Destroy();
    /// The clock handed to each new connection, in seconds; the game's real time unless a test sets another.
    static inline net::GameClock clock;

    net::RNetObject* RNetObjectInstance() const { return m_qNetObject.get(); }
    void RNetObjectInstance(std::unique_ptr<net::RNetObject> object) { m_qNetObject = std::move(object); }

    bool Initialize();
    bool Connect(const std::string& host, int port);
    bool Login(const std::string& userName, const std::string& password, const std::string& zoneName);
    bool IsConnected() const;
    bool IsLogined() const { return m_qNetObject != nullptr; }
    bool IsJoinedRoom() const;
    bool Disconnect();
    void ProcessEvents(float frameTime);

private:
    std::unique_ptr<net::RNetObject> m_qNetObject;
};
