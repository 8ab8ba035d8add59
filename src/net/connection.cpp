/*
 * Runs the main-thread half of one connection: it keeps the status under stateMutex, posts socket
 * work to the worker's I/O context and learns the results from the event ring that Update drains.
 * Connect moves kReady to kConnecting, the worker moves it to kConnected, and a close passes
 * through kClosed, normally until its disconnect event is read. Each accepted connect takes a new
 * attempt number, by which late results of an older connection are recognised. Update must be
 * called regularly, since packets and heartbeats are handled there.
 */
#include "net/connection.h"

#include <fmt/format.h>

#include "net/byte_order.h"
#include "net/connection_worker.h"
#include "net/key_holder.h"
#include "net/log.h"

namespace net {

RNetObject::RNetObject(GameClock clock) : clock(clock), m_RecvDataBuffer(DefaultBufferSize), time_manager(clock) {
    // Runs first so that the cipher and flags are in place before the socket thread starts.
    Initialize();
    worker = std::make_unique<Worker>(*this);
}

RNetObject::~RNetObject() {
    *alive = false;
    worker->Stop();  // the socket thread may still be using the worker until it is joined
    worker.reset();
}

void RNetObject::Initialize() {
    inited = true;
    m_reverse_heart_time = clock();
    // An empty key turns header encryption off in both directions: m_blow_fish stays null, and
    // Send and OnCheckPacket test m_need_security before using it.
    std::string key = KeyHolder::GetKey();
    m_need_security = !key.empty();
    if (m_need_security) m_blow_fish = std::make_unique<BlowFish>(key);
}

RNetObject::STATUS RNetObject::GetStatus() const {
    std::lock_guard lock(stateMutex);
    return m_Status;
}

const char* RNetObject::StatusName(STATUS status) {
    static constexpr const char* kNames[] = {"kReady", "kConnecting", "kConnected", "kClosed"};
    return kNames[static_cast<int>(status)];
}

void RNetObject::Connect(const std::string& address, int port) {
    std::uint64_t thisAttempt = 0;
    {
        std::lock_guard lock(stateMutex);
        if (m_Status != STATUS::kReady) return;
        m_Status = STATUS::kConnecting;
        thisAttempt = ++attempt;
    }
    asio::error_code error;
    auto ip = asio::ip::make_address_v4(address, error);
    if (error || port < 0 || port > 65535) {
        // Reported like a failed connect, so that the owner's usual recovery (Close) applies.
        Log(LogLevel::Warning, fmt::format("Not a numeric IPv4 address and port: {}:{}", address, port));
        WriteEvent(TYPE::kConnectTimeout);
        return;
    }
    asio::ip::tcp::endpoint endpoint(ip, static_cast<std::uint16_t>(port));
    asio::post(worker->io, [this, endpoint, thisAttempt] { worker->StartConnect(endpoint, thisAttempt); });
}

void RNetObject::Send(RNetRequest& request) {
    Packet* packet = request.Message();
    if (!packet) return;
    if (m_need_security) m_blow_fish->EncryptHeader(packet->ByteArray());
    SendPacket(*packet);
}

void RNetObject::SendPacket(const Packet& packet) {
    STATUS status = GetStatus();
    if (status != STATUS::kConnected) {
        Log(LogLevel::Warning, fmt::format("Send Error, STATUS.kConnected:{}", StatusName(status)));
        return;
    }
    // The socket thread writes after this call has returned, so it gets its own copy that does not
    // depend on the request's lifetime.
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(packet.ByteArray(), packet.ByteArray() + packet.Length());
    asio::post(worker->io, [this, bytes] { worker->Write(bytes); });
}

// The first call on a live connection moves to kClosed and leaves the rest to the disconnect
// event. A second call before that event is read goes straight to kReady; the event then repeats
// the reset unless a new connect has begun.
void RNetObject::Close() {
    std::lock_guard lock(stateMutex);
    switch (m_Status) {
        case STATUS::kConnecting:
        case STATUS::kConnected: {
            m_Status = STATUS::kClosed;
            std::uint64_t closing = attempt;
            asio::post(worker->io, [this, closing] { worker->Disconnect(TYPE::kDisconnect, closing); });
            break;
        }
        case STATUS::kClosed:
            m_Status = STATUS::kReady;
            inited = false;
            asio::post(worker->io, [this] { worker->DropSocket(); });
            break;
        case STATUS::kReady:
            break;
    }
}

void RNetObject::SystemClose() {
    std::lock_guard lock(stateMutex);
    // Repeated kSystemClose events, or one read after Close, do nothing here once the status has
    // left kConnected.
    if (m_Status != STATUS::kConnected) return;
    m_Status = STATUS::kClosed;
    std::uint64_t closing = attempt;
    asio::post(worker->io, [this, closing] { worker->Disconnect(TYPE::kSystemDisconnect, closing); });
}

void RNetObject::Disconnected(TYPE type, std::uint64_t closedAttempt) {
    // The status goes back to kReady only when the game reads the event, so that a Close is seen as kClosed
    // until then, however soon the socket thread is done with it. A full ring would lose the event: then the
    // reset cannot wait.
    if (!m_EventQueue.write({type, nullptr, closedAttempt})) ResetAfter(closedAttempt);
}

void RNetObject::ResetAfter(std::uint64_t closedAttempt) {
    std::lock_guard lock(stateMutex);
    // If attempt 1 is closed twice and attempt 2 begins before the event of attempt 1 is read, 2
    // differs from 1 and the new connection keeps its status.
    if (attempt == closedAttempt) {
        m_Status = STATUS::kReady;
        inited = false;
    }
}

void RNetObject::Dispatch(RNetEventSystem code) {
    dispatcher.DispatchEvent(PROTOCOLS::sys, static_cast<int>(code), nullptr, alive);
}

void RNetObject::OnConnected() { Dispatch(RNetEventSystem::CONNECTION); }
void RNetObject::OnClosed() { Dispatch(RNetEventSystem::DISCONNECT); }
void RNetObject::OnKilled() { Dispatch(RNetEventSystem::CONNECTION_KILLED); }
void RNetObject::OnConnectTimeout() { Dispatch(RNetEventSystem::CONNECTION_TIMEOUT); }

void RNetObject::OnPacket(const Packet& packet) {
    std::uint16_t protocol = 0, command = 0;
    // Protocol and command sit at offsets 4 and 6; a packet from which either cannot be read is
    // dropped without a dispatch.
    if (!packet.WatchUInt16(4, protocol) || !packet.WatchUInt16(6, command)) return;
    dispatcher.DispatchEvent(protocol, command, &packet, alive);
}

void RNetObject::Update(float frameTime) {
    // The copy keeps the flag readable after the object's own members are gone.
    std::shared_ptr<bool> stillAlive = alive;  // a listener may destroy this object
    Event event;
    while (m_EventQueue.read(event)) {
        switch (event.m_type) {
            case TYPE::kUnknown:
                break;
            case TYPE::kConnected:
                OnConnected();
                break;
            case TYPE::kPacked:
                if (event.m_packet) OnPacket(*event.m_packet);
                break;
            case TYPE::kConnectTimeout:
                OnConnectTimeout();
                break;
            case TYPE::kDisconnect:
                // Reset before the listeners hear it, so that a listener of 998 finds the object ready again.
                ResetAfter(event.m_attempt);
                OnClosed();
                break;
            case TYPE::kSystemClose:
                SystemClose();
                break;
            case TYPE::kSystemDisconnect:
                ResetAfter(event.m_attempt);
                OnKilled();
                break;
        }
        if (!*stillAlive) return;
    }
    {
        std::lock_guard lock(stateMutex);
        if (!inited || m_Status != STATUS::kConnected) return;
    }
    heart_beat_interval += frameTime;
    // With frames of 0.5 s the sixth one reaches 3 and sends; any excess is dropped because the
    // count restarts at zero.
    if (heart_beat_interval >= heart_beat_rate) {
        HeartBeatRequest heartbeat;
        Send(heartbeat);
        time_manager.timeBeforeSync = clock();
        heart_beat_interval = 0;
    }
    double silence = clock() - m_reverse_heart_time;
    // Each flag keeps its event from repeating every frame: 12 s of silence gives the waiting
    // event once, 31 s the timeout event. If one frame is the first to see 31 s, timeout goes out
    // in that frame and waiting in the next.
    if (silence > heart_beat_timeout && !is_time_out) {
        is_time_out = true;
        Dispatch(RNetEventSystem::REVERSE_HEART_TIMEOUT);
    } else if (silence > heart_beat_waiting && !is_wait_server) {
        is_wait_server = true;
        Dispatch(RNetEventSystem::REVERSE_HEART_WAITING);
    }
}

void RNetObject::OnHeartBeatProess(double serverTimeMs) {
    time_manager.Synchronize(serverTimeMs);
    m_reverse_heart_time = clock();
    // Clearing the flag lets a later silence be reported as waiting again.
    if (is_wait_server) {
        is_wait_server = false;
        Dispatch(RNetEventSystem::REVERSE_HEART_RENEW);
    }
}

bool RNetObject::WatchUInt16(const std::vector<std::uint8_t>& bytes, std::size_t pos, std::uint16_t& v) {
    // Testing pos first keeps the unsigned subtraction from wrapping: of 8 bytes, pos 6 leaves 2
    // and passes, pos 7 leaves 1 and fails, and pos 9 stops at the first test.
    if (pos > bytes.size() || bytes.size() - pos < 2) return false;
    v = ReadU16(bytes.data() + pos);
    return true;
}

bool RNetObject::WatchUInt32(const std::vector<std::uint8_t>& bytes, std::size_t pos, std::uint32_t& v) {
    if (pos > bytes.size() || bytes.size() - pos < 4) return false;
    v = ReadU32(bytes.data() + pos);
    return true;
}

}  // namespace net
