#pragma once
// The client end of one TCP connection to the co-op game server. Socket completions run on a worker thread of
// this object and only cut the received stream into packets and write small events into a 512-slot ring; the game
// calls Update on its main thread once per frame, which drains the ring, parses each packet, updates the room
// model, calls the listeners and keeps the heartbeat (a request every 3 s; events 994 and 995 after 10 and 30 s
// without a reply). Time is the game clock handed to the constructor, in seconds.
//
// Owned by the co-op session, which makes a new object for each connection: after a disconnect the object can
// connect again but its heartbeat stays off. Trouble is reported as events, never thrown: 996 when a connect
// fails (an address that is not a numeric IPv4 address included; the owner then calls Close), 997 when the
// server closes or sends a broken stream, 998 after Close. A listener may close the object or destroy it.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "net/blow_fish.h"
#include "net/circle_buffer.h"
#include "net/event_dispatcher.h"
#include "net/replies.h"
#include "net/requests.h"
#include "net/time_manager.h"

namespace net {

class RNetObject : public ReplyContext {
public:
    enum class STATUS { kReady = 0, kConnecting = 1, kConnected = 2, kClosed = 3 };
    enum class TYPE {
        kUnknown = 0,
        kConnected = 1,
        kPacked = 2,
        kConnectTimeout = 3,
        kDisconnect = 4,
        kSystemClose = 5,
        kSystemDisconnect = 6
    };
    struct Event {
        TYPE m_type = TYPE::kUnknown;
        std::unique_ptr<Packet> m_packet;  // only for kPacked
        std::uint64_t m_attempt = 0;       // for disconnects: the connect attempt that ended
    };

    static constexpr int DefaultBufferSize = 32768;
    static constexpr std::size_t kRingSlots = 512;

    explicit RNetObject(GameClock clock);
    ~RNetObject() override;
    RNetObject(const RNetObject&) = delete;
    RNetObject& operator=(const RNetObject&) = delete;

    STATUS GetStatus() const;
    bool IsContected() const { return socketConnected; }
    void Connect(const std::string& address, int port);
    void Send(RNetRequest& request);
    void Close();
    void Update(float frameTime);

    void AddEventListener(RNetEventSystem code, EventListenerDelegate listener) {
        dispatcher.AddEventListener(code, std::move(listener));
    }
    void AddEventListener(RNetEventRoom code, EventListenerDelegate listener) {
        dispatcher.AddEventListener(code, std::move(listener));
    }
    void RemoveEventListener(RNetEventSystem code, const EventListenerDelegate& listener) {
        dispatcher.RemoveEventListener(code, listener);
    }
    void RemoveEventListener(RNetEventRoom code, const EventListenerDelegate& listener) {
        dispatcher.RemoveEventListener(code, listener);
    }
    void RemoveAllEventListeners() { dispatcher.RemoveAll(); }

    REventDispatcher& Dispatcher() { return dispatcher; }
    RNetTimeManager& TimeManager() { return time_manager; }
    std::shared_ptr<RNetRoom> CurRoom() const override { return cur_room; }
    void SetCurRoom(std::shared_ptr<RNetRoom> room) override { cur_room = std::move(room); }
    std::shared_ptr<RNetUser> Myself() const override { return cur_user; }
    void SetMyself(std::shared_ptr<RNetUser> user) override { cur_user = std::move(user); }
    void OnHeartBeatProess(double serverTimeMs) override;

    static bool WatchUInt16(const std::vector<std::uint8_t>& bytes, std::size_t pos, std::uint16_t& v);
    static bool WatchUInt32(const std::vector<std::uint8_t>& bytes, std::size_t pos, std::uint32_t& v);
    static const char* StatusName(STATUS status);

protected:
    virtual void OnConnected();
    virtual void OnClosed();
    virtual void OnKilled();
    virtual void OnConnectTimeout();
    // The length of the complete packet at the front of the buffer, 0 to wait for more bytes, -1 for a broken
    // stream. Runs on the socket thread.
    virtual int OnCheckPacket(std::uint8_t* buffer, int fillCount);

private:
    struct Worker;
    friend struct Worker;

    void Initialize();
    void WriteEvent(TYPE type, std::unique_ptr<Packet> packet = nullptr) {
        m_EventQueue.write({type, std::move(packet)});
    }
    void OnPacket(const Packet& packet);
    void SystemClose();
    void SendPacket(const Packet& packet);
    void Dispatch(RNetEventSystem code);
    // Disconnect completions, from the socket thread: the event carries the attempt that ended.
    void Disconnected(TYPE type, std::uint64_t attempt);
    // On the game's thread, as the disconnect is read: back to kReady unless a newer connect has begun since.
    void ResetAfter(std::uint64_t closedAttempt);
    /// Cuts whole packets out of what arrived; false when the stream is broken and reading must stop.
    bool RecvData(std::size_t count);

    GameClock clock;
    std::unique_ptr<BlowFish> m_blow_fish;
    bool m_need_security = true;
    bool m_need_decrpty = true;  // socket thread only

    mutable std::mutex stateMutex;
    STATUS m_Status = STATUS::kReady;
    std::uint64_t attempt = 0;  // counts connects, so a late disconnect does not reset a newer connection
    bool inited = false;
    std::atomic<bool> socketConnected{false};

    std::vector<std::uint8_t> m_RecvDataBuffer;  // socket thread only
    int m_iRcvLength = 0;                        // socket thread only
    CircleBuffer<Event, kRingSlots> m_EventQueue;
    REventDispatcher dispatcher{this};
    std::shared_ptr<RNetRoom> cur_room;
    std::shared_ptr<RNetUser> cur_user;
    RNetTimeManager time_manager;

    float heart_beat_rate = 3;
    float heart_beat_waiting = 10;
    float heart_beat_timeout = 30;
    float heart_beat_interval = 0;
    double m_reverse_heart_time = 0;
    bool is_wait_server = false;
    bool is_time_out = false;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);  // false once destroyed, for Update to see
    std::unique_ptr<Worker> worker;
};

}  // namespace net
