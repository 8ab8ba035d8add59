#pragma once
// Keeps the listeners by event code, system and room codes apart, and delivers each event after its reply parser
// has updated the room model. Main thread only. A listener may add or remove listeners, or close or drop the
// connection, from inside its call: the list is taken once per event, and delivery stops as soon as the
// connection is gone.
#include <map>
#include <memory>
#include <vector>

#include "net/event_data.h"

namespace net {

class Packet;
class ReplyContext;

class REventDispatcher {
public:
    explicit REventDispatcher(ReplyContext* target) : target(target) {}

    void AddEventListener(RNetEventSystem code, EventListenerDelegate listener);
    void AddEventListener(RNetEventRoom code, EventListenerDelegate listener);
    void RemoveEventListener(RNetEventSystem code, const EventListenerDelegate& listener);
    void RemoveEventListener(RNetEventRoom code, const EventListenerDelegate& listener);
    void RemoveAll();

    // Parses the packet (when there is one) by protocol and command and calls the listeners of that code. alive
    // turns false when the connection is dropped by a listener; delivery then stops without touching it again.
    void DispatchEvent(int protocol, int command, const Packet* packet, std::shared_ptr<bool> alive);

private:
    using ListenerList = std::vector<EventListenerDelegate>;
    static void Remove(ListenerList& list, const EventListenerDelegate& listener);

    ReplyContext* target;  // the connection whose model the replies update
    std::map<int, ListenerList> listeners_sys;
    std::map<int, ListenerList> listeners_room;
};

}  // namespace net
