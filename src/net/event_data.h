#pragma once
// What a listener of the connection receives: the event code and the values a reply put under text keys. The
// keys of each event are fixed by its reply parser; connection events carry no values.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "net/room_model.h"

namespace net {

enum class RNetEventSystem : int {
    HEARTBEAT = 2,
    LOGIN = 4,
    REVERSE_HEART_RENEW = 993,
    REVERSE_HEART_WAITING = 994,
    REVERSE_HEART_TIMEOUT = 995,
    CONNECTION_TIMEOUT = 996,
    CONNECTION_KILLED = 997,
    DISCONNECT = 998,
    CONNECTION = 999,
};

enum class RNetEventRoom : int {
    GET_ROOM_LIST = 2,
    ROOM_CREATION = 4,
    ROOM_REMOVE_RES = 6,
    ROOM_REMOVE = 7,
    ROOM_JOIN = 9,
    USER_ENTER_ROOM = 10,
    USER_EXIT_ROOM = 12,
    USER_BE_KICKED = 14,
    ROOM_NAME_CHANGE = 16,
    ROOM_VARIABLES_UPDATE = 18,
    USER_VARIABLES_UPDATE = 20,
    USER_STATE = 22,
    OBJECT_MESSAGE = 25,
    LOCK_STH = 27,
    UNLOCK_STH = 29,
    ROOM_START = 31,
    ROOM_MASTER_CHANGE = 32,
};

using RoomList = std::vector<std::shared_ptr<RNetRoom>>;
using EventValue = std::variant<std::int64_t, std::string, std::shared_ptr<RNetUser>, std::shared_ptr<RNetRoom>,
                                std::shared_ptr<TypedObject>, RoomList>;

class RNetEventData {
public:
    void Set(const std::string& key, EventValue value) { data[key] = std::move(value); }
    bool Contains(const std::string& key) const { return data.count(key) != 0; }
    std::size_t Size() const { return data.size(); }

    // Each answers none when the key is absent or holds another kind.
    std::optional<std::int64_t> GetInt(const std::string& key) const { return Get<std::int64_t>(key); }
    std::optional<std::string> GetText(const std::string& key) const { return Get<std::string>(key); }
    std::shared_ptr<RNetUser> GetUser(const std::string& key) const {
        return Get<std::shared_ptr<RNetUser>>(key).value_or(nullptr);
    }
    std::shared_ptr<RNetRoom> GetRoom(const std::string& key) const {
        return Get<std::shared_ptr<RNetRoom>>(key).value_or(nullptr);
    }
    std::shared_ptr<TypedObject> GetObject(const std::string& key) const {
        return Get<std::shared_ptr<TypedObject>>(key).value_or(nullptr);
    }
    RoomList GetRoomList(const std::string& key) const { return Get<RoomList>(key).value_or(RoomList{}); }

private:
    template <typename T>
    std::optional<T> Get(const std::string& key) const {
        auto it = data.find(key);
        if (it == data.end()) return std::nullopt;
        if (const T* value = std::get_if<T>(&it->second)) return *value;
        return std::nullopt;
    }

    std::map<std::string, EventValue> data;
};

// A listener: a callback with the owner and method that identify it for removal. Make one for a member function
// with Listen<&Owner::OnLogin>(this).
struct EventListenerDelegate {
    const void* target = nullptr;
    const void* method = nullptr;
    std::function<void(const RNetEventData&)> call;

    bool SameAs(const EventListenerDelegate& other) const { return target == other.target && method == other.method; }
};

namespace detail {
template <auto Method>
inline const char kMethodTag = 0;
}

template <auto Method, typename Owner>
EventListenerDelegate Listen(Owner* owner) {
    return {owner, &detail::kMethodTag<Method>, [owner](const RNetEventData& e) { (owner->*Method)(e); }};
}

}  // namespace net
