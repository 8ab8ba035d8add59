#pragma once
// The command transport: packs a command into a typed object and broadcasts it to the room or sends it to one
// member; on arrival turns the object back into its payload and hands it to the handlers that components
// registered for that command. A command that finds no handler waits in a queue, which is retried whenever the
// next message arrives, so a member whose dungeon is still loading still gets the monsters announced before.
//
// Peers are not trusted: a malformed body, a command that only the room master may send coming from anyone else,
// or a command about a member's own avatar coming from another member is dropped. Joining a room empties the
// queue, so nothing sent in one room fires in the next. Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "game/coop/commands.h"
#include "net/connection.h"

namespace detail_coop {
template <auto Method>
inline const char kHandlerTag = 0;
}

class Orvek_CommandHandler {
public:
    /// A handler answers true to be removed after the call, false to stay registered. Handlers are compared by
    /// owner and method: make one with Handler<&Owner::OnSomething>(this).
    struct HandlerFunc {
        const void* target = nullptr;
        const void* method = nullptr;
        std::function<bool(Orvek_CommandDatas&)> call;
        bool SameAs(const HandlerFunc& o) const { return target == o.target && method == o.method; }
    };
    template <auto Method, typename Owner>
    static HandlerFunc Handler(Owner* owner) {
        return {owner, &detail_coop::kHandlerTag<Method>,
                [owner](Orvek_CommandDatas& d) { return (owner->*Method)(d); }};
    }

    /// Commands waiting for a handler are kept to this many, the oldest given up first.
    static constexpr std::size_t kMaxUnhandled = 4096;

    static Orvek_CommandHandler& Instance();
    static void Destroy();

    bool Initialize(net::RNetObject* object);
    void Send(Orvek_Command command, const CommandValues& values = {});
    void Send(Orvek_Command command, int userId, const CommandValues& values);
    bool AddHandlerFunc(Orvek_Command command, HandlerFunc handler);
    /// Removes the handler from every command.
    bool RemoveHandlerFunc(const HandlerFunc& handler);
    /// Removes every handler of this owner.
    bool RemoveHandlersOf(const void* owner);
    std::size_t HandlerCount(Orvek_Command command) const;
    bool CallHandlerFunc(Orvek_CommandDatas& payload);
    void DealUnhandledCommandDatas();
    std::size_t UnhandledCount() const { return m_ltUnhandledCommandDatas.size(); }

    /// A message that arrived from a member: checked, decoded and handed on, or queued, or dropped.
    void Deliver(const std::shared_ptr<net::RNetUser>& user, const std::shared_ptr<net::TypedObject>& message);

    /// Whether a well-formed payload may be taken from its sender: master-only commands from the master, and
    /// commands about a member's own avatar from that member.
    static bool Authorised(const Orvek_CommandDatas& payload, int masterId);

private:
    void Receive(const net::RNetEventData& event);
    void OnJoinRoom(const net::RNetEventData& event);
    std::unique_ptr<net::TypedObject> Pack(Orvek_Command command, const CommandValues& values) const;
    void Compact();

    net::RNetObject* m_qNetObject = nullptr;
    bool bound = false;
    std::map<int, std::vector<std::optional<HandlerFunc>>> m_dicCommandHandlerFuncs;
    std::vector<std::shared_ptr<Orvek_CommandDatas>> m_ltUnhandledCommandDatas;
    int calling = 0;  // depth of handler calls, during which removals only blank their entries
};
