/*
 * Parses a packet for its protocol, then calls the listeners registered under its command with the
 * resulting data. System and room commands reuse the same numbers, so the protocol picks which of
 * the two maps is searched. Other protocols are ignored.
 */
#include "net/event_dispatcher.h"

#include "net/connection.h"
#include "net/replies.h"

namespace net {

void REventDispatcher::AddEventListener(RNetEventSystem code, EventListenerDelegate listener) {
    listeners_sys[static_cast<int>(code)].push_back(std::move(listener));
}

void REventDispatcher::AddEventListener(RNetEventRoom code, EventListenerDelegate listener) {
    listeners_room[static_cast<int>(code)].push_back(std::move(listener));
}

void REventDispatcher::Remove(ListenerList& list, const EventListenerDelegate& listener) {
    // Searches from the newest entry back, so when a listener was added twice the later
    // registration goes and the earlier one stays.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->SameAs(listener)) {
            // A reverse iterator's base() lies one element past the one it names, hence the extra
            // step: a match at index 2 has base 3, and the next iterator has base 2.
            list.erase(std::next(it).base());
            return;
        }
}

void REventDispatcher::RemoveEventListener(RNetEventSystem code, const EventListenerDelegate& listener) {
    auto it = listeners_sys.find(static_cast<int>(code));
    if (it != listeners_sys.end()) Remove(it->second, listener);
}

void REventDispatcher::RemoveEventListener(RNetEventRoom code, const EventListenerDelegate& listener) {
    auto it = listeners_room.find(static_cast<int>(code));
    if (it != listeners_room.end()) Remove(it->second, listener);
}

void REventDispatcher::RemoveAll() {
    listeners_sys.clear();
    listeners_room.clear();
}

void REventDispatcher::DispatchEvent(int protocol, int command, const Packet* packet,
                                     std::shared_ptr<bool> alive) {  // a copy: it outlives the connection
    if (protocol != PROTOCOLS::sys && protocol != PROTOCOLS::room) return;
    RNetEventData data;
    if (packet) {
        bool parsed = protocol == PROTOCOLS::sys ? CreateSystemDataWithPacket(command, *packet, *target, data)
                                                 : CreateRoomDataWithPacket(command, *packet, *target, data);
        if (!parsed || !*alive) return;  // a heartbeat reply may have raised an event that dropped the connection
    }
    auto& lists = protocol == PROTOCOLS::sys ? listeners_sys : listeners_room;
    auto it = lists.find(command);
    if (it == lists.end()) return;
    // The copy keeps the loop valid while listeners change the list; one removed during this event
    // may still be called once more.
    ListenerList snapshot = it->second;
    for (const auto& listener : snapshot) {
        if (listener.call) listener.call(data);
        if (!*alive) return;  // the connection was dropped by this listener
    }
}

}  // namespace net
