#pragma once
// The room server's rules, apart from any socket: users by connection, rooms and their members, and the answer to
// every request. It runs on one thread. What it sends leaves through the Outbox; a request it cannot accept (a
// broken body, a room request before login) costs only that connection: Handle answers false and the caller
// closes it. Bounded per connection: a user keeps at most kMaxVariableBytes of variables, a room as much of room
// variables and kMaxLocks locks.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "net/blow_fish.h"
#include "server/server_replies.h"

namespace server {

using ClientId = std::uint64_t;  // one per connection, never reused
using SharedBytes = std::shared_ptr<const Bytes>;

class Outbox {
public:
    virtual ~Outbox() = default;
    // Queues a ready (enciphered) packet for a connection; one buffer may go to several connections.
    virtual void Deliver(ClientId client, const SharedBytes& packet) = 0;
};

// Hands out 16-bit ids, reusing a freed id only after every other one has had its turn, so a late packet about an
// old user or room is unlikely to name a new one.
class IdPool {
public:
    std::optional<std::uint16_t> Take();
    void Give(std::uint16_t id) { freed.push_back(id); }

private:
    std::uint32_t next = 1;  // 0 is never handed out
    std::deque<std::uint16_t> freed;
};

class Lobby {
public:
    static constexpr std::size_t kMaxVariableBytes = 16 * 1024;
    static constexpr std::size_t kMaxLocks = 64;
    static constexpr std::size_t kMaxLockKey = 64;
    static constexpr std::size_t kMaxNickname = 16;
    static constexpr std::uint16_t kMaxRoomUsers = 16;
    static constexpr std::uint16_t kMaxListPage = 37;  // 37 records of 110 bytes fill a packet

    using Clock = std::function<std::uint64_t()>;            // the server's clock in ms, for heartbeat replies
    using Report = std::function<void(const std::string&)>;  // joins and leaves, for the log

    Lobby(Outbox& outbox, std::string key, Clock clock, Report report = {});
    ~Lobby();

    void Connected(ClientId client);
    bool Handle(ClientId client, std::uint16_t protocol, std::uint16_t command, Bytes body);
    void Disconnected(ClientId client);

    bool IsLoggedIn(ClientId client) const;
    bool IsInRoom(ClientId client) const;
    std::size_t RoomCount() const { return rooms.size(); }

private:
    struct User;
    struct Room;
    class Reader;

    bool Login(User& user, Reader& body);
    bool HandleRoom(User& user, std::uint16_t command, Reader& body);
    bool List(User& user, Reader& body);
    bool Create(User& user, Reader& body);
    void Join(User& user, std::uint16_t roomId, const std::string& password);
    void Enter(User& user, Room& room);
    // Takes the user out of its room; kicked sends the kick notice in place of the leave notice.
    void Leave(User& user, bool kicked = false);
    void Destroy(Room& room);
    void SetUserVariable(User& user, std::uint16_t key, Bytes object);
    void SetRoomVariable(User& user, std::uint16_t key, Bytes object);
    void Lock(User& user, std::uint16_t command, const std::string& key);

    RoomRecord Record(const Room& room) const;
    SharedBytes Seal(Bytes packet) const;
    void Send(const User& user, const SharedBytes& packet);
    void SendToRoom(const Room& room, const SharedBytes& packet, const User* except = nullptr);
    std::string UniqueNickname(const std::string& wanted) const;

    Outbox& outbox;
    std::unique_ptr<net::BlowFish> cipher;  // none when the key is empty
    Clock clock;
    Report report;
    std::unordered_map<ClientId, std::unique_ptr<User>> users;
    std::unordered_map<std::string, ClientId> nicknames;
    std::unordered_map<std::uint16_t, User*> usersById;
    std::map<std::uint64_t, std::unique_ptr<Room>> rooms;  // by creation serial: the stable list order
    std::unordered_map<std::uint16_t, Room*> roomsById;
    std::uint64_t nextRoomSerial = 0;
    IdPool userIds;
    IdPool roomIds;
};

}  // namespace server
