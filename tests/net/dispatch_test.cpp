/*
 * Exercises three parts of the net layer without a socket: event dispatch by protocol and command,
 * the time manager's ping average and server clock, and the fixed-size ring buffer. The dispatch
 * tests share a fixture: listeners go into its dispatcher, header-only packets are dispatched by
 * hand, and the order of the recorded strings shows who was called. The time tests pass in a clock
 * that reads a local variable, so time moves only when a test assigns it.
 */
#include <gtest/gtest.h>

#include "net/circle_buffer.h"
#include "net/event_dispatcher.h"
#include "net/packet.h"
#include "net/replies.h"
#include "net/time_manager.h"

namespace net {
namespace {

// A reply context that holds nothing: the getters give null and the setters discard, so no user or
// room carries over from one event to the next.
struct NoModel : ReplyContext {
    std::shared_ptr<RNetRoom> CurRoom() const override { return nullptr; }
    void SetCurRoom(std::shared_ptr<RNetRoom>) override {}
    std::shared_ptr<RNetUser> Myself() const override { return nullptr; }
    void SetMyself(std::shared_ptr<RNetUser>) override {}
    void OnHeartBeatProess(double) override {}
};

// Two methods rather than one make the call order visible and let a removal name a method that was
// not added.
struct Recorder {
    std::vector<std::string> calls;
    void First(const RNetEventData&) { calls.push_back("first"); }
    void Second(const RNetEventData&) { calls.push_back("second"); }
};

// Builds a packet that is just the 10-byte header: total length, a constant 1, protocol, command
// and a zero compression flag, two bytes each. Empty(2, 9) holds 10, 1, 2, 9, 0.
Packet Empty(std::uint16_t protocol, std::uint16_t command) {
    Packet packet(10);
    for (std::uint16_t v : {std::uint16_t{10}, std::uint16_t{1}, protocol, command, std::uint16_t{0}})
        packet.PushUInt16(v);
    return packet;
}

class Dispatch : public testing::Test {
protected:
    // Declared before the dispatcher, which is given its address: members are destroyed in reverse
    // order, so the model outlives the dispatcher.
    NoModel model;
    REventDispatcher dispatcher{&model};
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    Recorder recorder;
};

TEST_F(Dispatch, ListenersAreCalledInTheOrderAdded) {
    std::vector<const RNetEventData*> seen;
    dispatcher.AddEventListener(RNetEventRoom::ROOM_JOIN, Listen<&Recorder::Second>(&recorder));
    dispatcher.AddEventListener(RNetEventRoom::ROOM_JOIN, Listen<&Recorder::First>(&recorder));
    // This listener and the next carry the same two identity values, and both must still be
    // called, so adding does not merge duplicates. They store addresses so that the check below
    // can tell one shared event object from two equal ones.
    dispatcher.AddEventListener(RNetEventRoom::ROOM_JOIN,
                                {&seen, &seen, [&](const RNetEventData& d) { seen.push_back(&d); }});
    dispatcher.AddEventListener(RNetEventRoom::ROOM_JOIN,
                                {&seen, &seen, [&](const RNetEventData& d) { seen.push_back(&d); }});
    Packet packet = Empty(2, 9);
    dispatcher.DispatchEvent(2, 9, &packet, alive);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"second", "first"}));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], seen[1]) << "every listener gets the same event data";
}

TEST_F(Dispatch, AListenerAddedTwiceAndRemovedOnceStaysOnce) {
    auto listener = Listen<&Recorder::First>(&recorder);
    dispatcher.AddEventListener(RNetEventSystem::LOGIN, listener);
    dispatcher.AddEventListener(RNetEventSystem::LOGIN, listener);
    // Takes out one of the two equal entries. The two removals after it must change nothing: one
    // names a code without listeners, the other a method that is not in the LOGIN list.
    dispatcher.RemoveEventListener(RNetEventSystem::LOGIN, listener);
    dispatcher.RemoveEventListener(RNetEventSystem::CONNECTION, listener);  // no list for this code
    dispatcher.RemoveEventListener(RNetEventSystem::LOGIN, Listen<&Recorder::Second>(&recorder));
    // Protocol 1 with command 4 is the LOGIN event; its listener is called even though the packet
    // is null.
    dispatcher.DispatchEvent(1, 4, nullptr, alive);
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"first"});
}

TEST_F(Dispatch, SystemAndRoomCodesAreApart) {
    dispatcher.AddEventListener(RNetEventSystem::HEARTBEAT, Listen<&Recorder::First>(&recorder));
    dispatcher.AddEventListener(RNetEventRoom::GET_ROOM_LIST, Listen<&Recorder::Second>(&recorder));
    // Both packets carry command 2, so only the protocol separates the room list from the
    // heartbeat.
    Packet list = Empty(2, 2), heartbeat = Empty(1, 2);
    dispatcher.DispatchEvent(2, 2, &list, alive);
    dispatcher.DispatchEvent(1, 2, &heartbeat, alive);
    // Protocol 3 is neither system nor room, so this call must reach nobody, although command 2
    // has a listener under both of the others.
    dispatcher.DispatchEvent(3, 2, &heartbeat, alive);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"second", "first"}));
}

TEST_F(Dispatch, ChangesDuringACallTakeEffectFromTheNextEvent) {
    // The callback adds to the very list being called. The first event reaches only the adder; the
    // second reaches the adder and the First added by the first event, while the First added
    // during the second would wait for a third.
    dispatcher.AddEventListener(RNetEventSystem::CONNECTION, {&recorder, nullptr, [&](const RNetEventData&) {
                                                                  recorder.calls.push_back("adder");
                                                                  dispatcher.AddEventListener(
                                                                      RNetEventSystem::CONNECTION,
                                                                      Listen<&Recorder::First>(&recorder));
                                                              }});
    dispatcher.DispatchEvent(1, 999, nullptr, alive);
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"adder"});
    dispatcher.DispatchEvent(1, 999, nullptr, alive);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"adder", "adder", "first"}));
}

TEST(TimeManager, AveragesTheLastTenRoundTrips) {
    double now = 0;
    RNetTimeManager time([&] { return now; });
    for (double ping : {100.0, 200.0, 300.0}) time.CalculateAveragePing(ping);
    EXPECT_DOUBLE_EQ(time.AveragePing(), 200);
    // Eight more make eleven samples for a window of ten, so the 100 is dropped: 8500 / 10 = 850,
    // where keeping all eleven would give about 782.
    for (int i = 0; i < 8; ++i) time.CalculateAveragePing(1000);
    EXPECT_DOUBLE_EQ(time.AveragePing(), (200 + 300 + 8 * 1000) / 10.0) << "the first of eleven falls out";
}

TEST(TimeManager, FollowsTheServerClockBetweenReplies) {
    // The clock counts seconds while the manager works in milliseconds, so 9.92 reads as 9920.
    double now = 9.92;
    RNetTimeManager time([&] { return now; });
    EXPECT_FALSE(time.IsSynchronized());
    EXPECT_DOUBLE_EQ(time.NetworkTime(), 9920) << "before any reply, local game time";
    time.TimeSyncRequest();
    // The reply comes 0.08 s after the request, a round trip of 80 ms. Half of it, 40, is added to
    // the server's time, and two more seconds bring the network time to 52040.
    now = 10;
    time.Synchronize(50000);
    EXPECT_TRUE(time.IsSynchronized());
    EXPECT_NEAR(time.AveragePing(), 80, 1e-9);
    now = 12;
    EXPECT_NEAR(time.NetworkTime(), 50000 + 40 + 2000, 1e-6);
}

TEST(EventRing, KeepsOneSlotFreeAndDropsWritesWhenFull) {
    CircleBuffer<int, 512> ring;
    int dropped = 0;
    // The last write, of 511, is the one refused, so 0 to 510 remain to be read in order.
    for (int i = 0; i < 512; ++i) dropped += ring.write(i) ? 0 : 1;
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(ring.Count(), 511u);
    int value = -1;
    for (int i = 0; i < 511; ++i) {
        ASSERT_TRUE(ring.read(value));
        ASSERT_EQ(value, i);
    }
    EXPECT_FALSE(ring.read(value));
    // Each value is read back at once, so the ring never fills; 600 exceeds the 512 slots, so the
    // indices cross the end wherever they began.
    for (int i = 0; i < 600; ++i) {  // wrapping past the end
        ASSERT_TRUE(ring.write(i));
        ASSERT_TRUE(ring.read(value));
        ASSERT_EQ(value, i);
    }
}

}  // namespace
}  // namespace net
