/*
 * Keeps one session in a slot that can be emptied and refilled, and passes calls on to the
 * connection it owns. Initialize comes first: it makes the connection and binds the three services
 * to it, and Connect, Login and ProcessEvents have an effect only after that. Destroy releases the
 * services before it frees the connection they point to.
 */
#include "game/coop/session.h"

#include "engine/assets/log.h"
#include "engine/scene/time.h"
#include "game/coop/command_handler.h"
#include "game/coop/rooms.h"

namespace {
std::unique_ptr<Orvek_Network>& Slot() {
    static std::unique_ptr<Orvek_Network> instance;
    return instance;
}
}  // namespace

Orvek_Network& Orvek_Network::Instance() {
    if (!Slot()) Slot() = std::make_unique<Orvek_Network>();
    return *Slot();
}

// Reads the slot directly because Instance would create a session just to end it. Both managers
// are unbound while the connection still exists, since they compare its pointer with their own.
void Orvek_Network::Destroy() {
    Orvek_CommandHandler::Destroy();
    if (Slot() && Slot()->m_qNetObject) {
        Slot()->m_qNetObject->Close();
        Slot()->m_qNetObject->RemoveAllEventListeners();
        Orvek_RoomManager::Instance().Unbind(Slot()->m_qNetObject.get());
        Orvek_UserManager::Instance().Unbind(Slot()->m_qNetObject.get());
        // The connection may be the one whose listener is running; it is made to survive being dropped there.
        Slot()->m_qNetObject.reset();
    }
    Slot().reset();
}

// A repeated call keeps the connection and binds the services again, which also empties the member
// registry. The clock is read only when a connection is made, so setting it later does not change
// the present one.
bool Orvek_Network::Initialize() {
    if (m_qNetObject) {
        engine::log::Warning("Multi Initialize!!");
    } else {
        net::GameClock c = clock ? clock : [] { return engine::Time::RealTimeSinceStart(); };
        m_qNetObject = std::make_unique<net::RNetObject>(c);
    }
    if (!Orvek_RoomManager::Instance().Initialize(m_qNetObject.get())) return false;
    if (!Orvek_CommandHandler::Instance().Initialize(m_qNetObject.get())) return false;
    return Orvek_UserManager::Instance().Initialize(m_qNetObject.get());
}

bool Orvek_Network::Connect(const std::string& host, int port) {
    if (!m_qNetObject) return false;
    m_qNetObject->Connect(host, port);
    return true;
}

bool Orvek_Network::Login(const std::string& userName, const std::string& password, const std::string& zoneName) {
    if (!m_qNetObject) return false;
    net::LoginRequest request(userName, password, zoneName);
    m_qNetObject->Send(request);
    return true;
}

bool Orvek_Network::IsConnected() const { return m_qNetObject && m_qNetObject->IsContected(); }

bool Orvek_Network::IsJoinedRoom() const { return m_qNetObject && m_qNetObject->CurRoom() != nullptr; }

bool Orvek_Network::Disconnect() {
    if (!m_qNetObject) return false;
    m_qNetObject->Close();
    return true;
}

void Orvek_Network::ProcessEvents(float frameTime) {
    if (m_qNetObject) m_qNetObject->Update(frameTime);
}
