/*
 * Drives RNetObject over loopback sockets against a RawPeer that plays the server with raw bytes.
 * The TEST_P tests run twice, with and without a header key, and pass their packets through Sealed
 * so that they fit either run. Received packets reach the listeners only when the client is
 * updated, so the tests pump it and then look at the event codes: 999 connected, 998 closed by the
 * client, 997 broken, 996 not reached, 994 and 995 silence, 993 an answer after silence.
 */
#include <gtest/gtest.h>

#include "net/byte_order.h"
#include "net/key_holder.h"
#include "net/log.h"
#include "net_test_support.h"

namespace net {
namespace {

using namespace std::chrono_literals;
using test::Bytes;

constexpr const char* kKey = "abcdefghijkl";

// Takes the packet by copy, so the caller's bytes stay as they are. In the run without a key the
// cipher is null and the header stays plain; otherwise the packet must hold a whole header.
Bytes Sealed(Bytes packet, const BlowFish* cipher) {
    if (cipher) cipher->EncryptHeader(packet.data());
    return packet;
}

class Connection : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        KeyHolder::SetKey(GetParam());
        if (!GetParam().empty()) cipher = std::make_unique<BlowFish>(GetParam());
        client = std::make_unique<RNetObject>(clock.Clock());
        events.Watch(*client);
        client->AddEventListener(RNetEventRoom::OBJECT_MESSAGE, {this, nullptr, [this](const RNetEventData& d) {
                                                                     auto m = d.GetObject("message");
                                                                     messages.push_back(m ? m->GetInt("n") : -1);
                                                                 }});
    }
    // The sinks that tests set refer to their local variables, so none may stay in place for the
    // next test.
    void TearDown() override { SetLogSink({}); }

    void ConnectToPeer() {
        client->Connect("127.0.0.1", peer.Port());
        peer.Accept();
        ASSERT_TRUE(test::PumpUntil(*client, [&] { return events.Count(999) == 1; }));
        ASSERT_EQ(client->GetStatus(), RNetObject::STATUS::kConnected);
    }

    // Builds a packet of the kind that raises OBJECT_MESSAGE; n comes back in messages and shows
    // which packets arrived and in what order.
    Bytes Notice(int n) const {
        TypedObject object;
        object.PutInt("n", n);
        BufferWriter body;
        body.PushUInt16(1);
        PushObject(body, object);
        return Sealed(test::Frame(2, 25, body.Data()), cipher.get());
    }

    // Declared before client and so destroyed after it, as the client is given this clock to read.
    test::ManualClock clock;
    std::unique_ptr<BlowFish> cipher;
    test::RawPeer peer;
    std::unique_ptr<RNetObject> client;
    test::SystemEvents events;
    std::vector<std::int64_t> messages;
};

INSTANTIATE_TEST_SUITE_P(Keys, Connection, testing::Values(std::string(kKey), std::string()),
                         [](const auto& info) { return info.param.empty() ? "NoKey" : "Key"; });

TEST_P(Connection, PacketsAreCutFromTheStreamWhateverTheReceives) {
    ConnectToPeer();
    Bytes two = Notice(1);
    Bytes second = Notice(2);
    two.insert(two.end(), second.begin(), second.end());
    peer.Write(two);
    Bytes split = Notice(3);
    // The cuts fall inside the 10-byte header and 2 bytes into the body, so the first two parts
    // cannot make a packet without a later receive. The pause and Update after each write help the
    // parts to arrive separately.
    for (auto [from, to] : {std::pair<std::size_t, std::size_t>{0, 4}, {4, 12}, {12, split.size()}}) {
        peer.Write(
            Bytes(split.begin() + static_cast<std::ptrdiff_t>(from), split.begin() + static_cast<std::ptrdiff_t>(to)));
        std::this_thread::sleep_for(20ms);
        client->Update(0);
    }
    ASSERT_TRUE(test::PumpUntil(*client, [&] { return messages.size() == 3; }));
    EXPECT_EQ(messages, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(events.Count(997), 0);
}

TEST_P(Connection, OnlyTheFirstEightHeaderBytesAreEnciphered) {
    ConnectToPeer();
    LeaveRoomRequest leave;
    client->Send(leave);
    Bytes header = peer.Read(10);
    // Length 10, which counts the header itself as there is no body, then 1, 2 and 11, each as 16
    // bits with the high byte first. The last two bytes lie outside the cipher.
    Bytes plain = {0x00, 0x0A, 0x00, 0x01, 0x00, 0x02, 0x00, 0x0B, 0x00, 0x00};
    EXPECT_EQ(header, Sealed(plain, cipher.get()));
    EXPECT_EQ(header[8], 0);
    EXPECT_EQ(header[9], 0);
}

TEST_P(Connection, HeaderLengthsOutsideTenTo4096BreakTheStream) {
    struct Case {
        std::uint16_t length;
        bool accepted;
    };
    for (Case c : {Case{4096, true}, Case{4097, false}, Case{9, false}, Case{0, false}}) {
        RNetObject one(clock.Clock());
        test::SystemEvents seen;
        seen.Watch(one);
        bool removed = false;
        one.AddEventListener(RNetEventRoom::ROOM_REMOVE,
                             {this, nullptr, [&](const RNetEventData&) { removed = true; }});
        std::vector<std::string> lines;
        SetLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
        test::RawPeer fresh;
        one.Connect("127.0.0.1", fresh.Port());
        fresh.Accept();
        ASSERT_TRUE(test::PumpUntil(one, [&] { return seen.Count(999) == 1; }));
        // Lengths 9 and 0 still send ten bytes, so that a whole header arrives and the refusal
        // comes from the length it names.
        Bytes packet(std::max<std::size_t>(c.length, 10), 0);
        WriteU16(packet.data(), c.length);
        WriteU16(packet.data() + 2, 1);
        WriteU16(packet.data() + 4, 2);
        WriteU16(packet.data() + 6, 7);
        fresh.Write(Sealed(packet, cipher.get()));
        if (c.accepted) {
            EXPECT_TRUE(test::PumpUntil(one, [&] { return removed; })) << c.length;
            EXPECT_EQ(seen.Count(997), 0);
        } else {
            EXPECT_TRUE(test::PumpUntil(one, [&] { return seen.Count(997) == 1; })) << c.length;
            EXPECT_EQ(lines, std::vector<std::string>{"!!!!!!!!!!!!!!!!!!!!!!!!!!!!packet error!!!!!!!!!!!!!!!"});
            EXPECT_EQ(one.GetStatus(), RNetObject::STATUS::kReady);
        }
        SetLogSink({});
    }
}

TEST_P(Connection, AServerThatClosesKillsTheConnection) {
    ConnectToPeer();
    peer.Close();
    ASSERT_TRUE(test::PumpUntil(*client, [&] { return events.Count(997) == 1; }));
    EXPECT_EQ(client->GetStatus(), RNetObject::STATUS::kReady);
    // 998 answers the client's own Close; a close by the peer raises 997 alone.
    EXPECT_EQ(events.Count(998), 0);
}

TEST(ConnectionStates, ConnectIsIgnoredUnlessReady) {
    test::ManualClock clock;
    test::RawPeer peer, other;
    RNetObject client(clock.Clock());
    test::SystemEvents events;
    events.Watch(client);
    client.Close();
    EXPECT_EQ(client.GetStatus(), RNetObject::STATUS::kReady) << "Close when ready does nothing";

    client.Connect("127.0.0.1", peer.Port());
    client.Connect("127.0.0.1", other.Port());  // while connecting
    // The connection arrives at the first peer, so the second Connect did not replace the first.
    peer.Accept();
    ASSERT_TRUE(test::PumpUntil(client, [&] { return events.Count(999) == 1; }));
    client.Connect("127.0.0.1", other.Port());  // while connected
    EXPECT_EQ(client.GetStatus(), RNetObject::STATUS::kConnected);

    client.Close();
    EXPECT_EQ(client.GetStatus(), RNetObject::STATUS::kClosed);
    client.Connect("127.0.0.1", other.Port());  // while closed
    client.Close();
    EXPECT_EQ(client.GetStatus(), RNetObject::STATUS::kReady) << "a second Close resets at once";
    // 998 still comes once, although the second Close has already made the client ready.
    ASSERT_TRUE(test::PumpUntil(client, [&] { return events.Count(998) == 1; }));
    EXPECT_EQ(client.GetStatus(), RNetObject::STATUS::kReady);
    EXPECT_EQ(events.Count(999), 1);
}

TEST(ConnectionStates, AFailedConnectIsAConnectTimeout) {
    test::ManualClock clock;
    int closedPort = 0;
    {
        // Takes a port and gives it up again, so that nothing listens on it below.
        test::RawPeer gone;
        closedPort = gone.Port();
    }
    // The first address has no listener, the second is not numeric, and the third has a part above
    // 255; all of them end in 996.
    for (std::string address : {"127.0.0.1", "not.an.address", "300.1.2.3"}) {
        RNetObject client(clock.Clock());
        test::SystemEvents events;
        events.Watch(client);
        std::vector<std::string> lines;
        SetLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
        client.Connect(address, closedPort);
        ASSERT_TRUE(test::PumpUntil(client, [&] { return events.Count(996) == 1; })) << address;
        // The failure leaves the status at kConnecting, so Send still refuses, and it takes the
        // Close below to make the client ready again.
        EXPECT_EQ(client.GetStatus(), RNetObject::STATUS::kConnecting);

        LeaveRoomRequest leave;
        client.Send(leave);
        EXPECT_EQ(lines.back(), "Send Error, STATUS.kConnected:kConnecting");

        client.Close();
        ASSERT_TRUE(test::PumpUntil(client, [&] { return events.Count(998) == 1; })) << address;
        EXPECT_EQ(client.GetStatus(), RNetObject::STATUS::kReady);
        SetLogSink({});
    }
}

TEST_P(Connection, HeartbeatsLeaveEveryThreeSecondsAndSilenceIsReported) {
    ConnectToPeer();
    auto step = [&](double seconds) {
        clock.now += seconds;
        client->Update(static_cast<float>(seconds));
    };
    auto readHeartbeat = [&] {
        Bytes header = peer.Read(10);
        Bytes plain = Sealed({0x00, 0x0A, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00}, cipher.get());
        EXPECT_EQ(header, plain);
    };
    int heartbeats = 0;
    client->AddEventListener(RNetEventSystem::HEARTBEAT, {this, nullptr, [&](const RNetEventData&) { ++heartbeats; }});
    auto answer = [&](std::uint64_t serverTime) {
        Bytes body(8);
        WriteU64(body.data(), serverTime);
        peer.Write(Sealed(test::Frame(1, 2, body), cipher.get()));
        int before = heartbeats;
        ASSERT_TRUE(test::PumpUntil(*client, [&] { return heartbeats == before + 1; }));
    };

    // Answered every 3 seconds for a minute: no silence events.
    for (int i = 0; i < 20; ++i) {
        step(1);
        step(1);
        step(1);
        readHeartbeat();
        // The server's time moves on by 3000 a round, in step with the three seconds of the
        // client's clock.
        answer(100000 + 3000 * i);
    }
    EXPECT_TRUE(events.codes == std::vector<int>{999}) << "no silence events while answered";
    EXPECT_TRUE(client->TimeManager().IsSynchronized());

    // Silent: 994 just past 10 s, 995 just past 30 s, each once; a reply after that brings 993.
    for (int i = 0; i < 10; ++i) step(1);
    // Exactly 10 s does not count as silence yet; the next 0.01 s tips it over.
    EXPECT_EQ(events.Count(994), 0);
    step(0.01);
    EXPECT_EQ(events.Count(994), 1);
    for (int i = 0; i < 20; ++i) step(1);
    EXPECT_EQ(events.Count(995), 1);
    step(5);
    EXPECT_EQ(events.Count(994), 1);
    EXPECT_EQ(events.Count(995), 1);
    // The silence lasted 10 + 0.01 + 20 + 5 = 35.01 s and heartbeats kept leaving every 3 s, so 11
    // of them wait at the peer.
    for (int i = 0; i < 11; ++i) readHeartbeat();
    answer(1);
    EXPECT_EQ(events.Count(993), 1);
    for (int i = 0; i < 40; ++i) step(1);
    EXPECT_EQ(events.Count(994), 2) << "a later silence raises 994 again";
    EXPECT_EQ(events.Count(995), 1) << "but never a second 995";
}

TEST_P(Connection, TheRingKeeps511Events) {
    ConnectToPeer();
    Bytes burst;
    for (int i = 0; i < 600; ++i) {
        Bytes one = Notice(i);
        burst.insert(burst.end(), one.begin(), one.end());
    }
    peer.Write(burst);
    std::this_thread::sleep_for(1000ms);  // the socket thread fills the ring meanwhile
    // No Update ran while the burst came in, so nothing left the ring: messages 0 to 510 were kept
    // in order and the last 89 dropped. This one call delivers all 511.
    client->Update(0);
    ASSERT_EQ(messages.size(), 511u);
    for (int i = 0; i < 511; ++i) ASSERT_EQ(messages[static_cast<std::size_t>(i)], i);
}

TEST_P(Connection, AListenerMayCloseOrDestroyItsConnection) {
    ConnectToPeer();
    // The fixture's listener was added first and has stored the message by the time this one runs.
    // Message 1 thus closes the client; message 2, already received, is still delivered and
    // destroys the client from inside its own callback; message 3 must not arrive.
    client->AddEventListener(RNetEventRoom::OBJECT_MESSAGE, {this, nullptr, [this](const RNetEventData&) {
                                                                 if (messages.size() == 1) client->Close();
                                                                 if (messages.size() == 2) client.reset();
                                                             }});
    Bytes both = Notice(1);
    Bytes second = Notice(2), third = Notice(3);
    both.insert(both.end(), second.begin(), second.end());
    both.insert(both.end(), third.begin(), third.end());
    peer.Write(both);
    std::this_thread::sleep_for(100ms);
    // client turns null during the pumping, so the object is reached through raw, and the
    // predicate looks at client alone because raw then points at nothing.
    auto* raw = client.get();
    test::PumpUntil(
        *raw, [&] { return !client; }, 2000ms);
    EXPECT_FALSE(client);
    EXPECT_EQ(messages, (std::vector<std::int64_t>{1, 2}));
}

}  // namespace
}  // namespace net
