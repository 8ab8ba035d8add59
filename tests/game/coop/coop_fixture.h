#pragma once
// A real room server on loopback, this process's own co-op session as one member, and other members as plain
// client connections that send commands the way a peer's game would (or the way a broken or hostile one might).

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "game/coop/command_handler.h"
#include "game/coop/commands.h"
#include "game/coop/rooms.h"
#include "game/coop/session.h"
#include "server_fixture.h"

namespace coop::test {

using namespace std::chrono_literals;
using server::test::Player;

class CoopTest : public testing::Test {
protected:
    void SetUp() override {
        net::KeyHolder::SetKey("");
        Orvek_Network::clock = clock.Clock();
    }
    void TearDown() override { Orvek_Network::Destroy(); }

    /// Pumps the session and every peer until done() holds; false after a few seconds.
    bool Pump(const std::function<bool()>& done, std::chrono::milliseconds limit = 5000ms) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            Orvek_Network::Instance().ProcessEvents(0);
            for (Player* p : peers)
                if (p->client) p->client->Update(0);
            if (done()) return true;
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(1ms);
        }
    }

    /// This process logs in as a member.
    void ConnectSelf(const std::string& name = "SV00001") {
        ASSERT_TRUE(Orvek_Network::Instance().Initialize());
        Orvek_Network::Instance().Connect("127.0.0.1", server->port);
        ASSERT_TRUE(Pump([] { return Orvek_Network::Instance().IsConnected(); }));
        Orvek_Network::Instance().Login(name, "", "Skarnvale");
        ASSERT_TRUE(Pump([] { return Orvek_UserManager::Instance().GetMySelfID() != -1; }));
    }

    void ConnectPeer(Player& p, const std::string& name) {
        p.client->Connect("127.0.0.1", server->port);
        ASSERT_TRUE(Pump([&] { return p.Heard(-999).size() == 1; }));
        p.Send<net::LoginRequest>(name, "", "Skarnvale");
        ASSERT_TRUE(Pump([&] { return p.Heard(-4).size() == 1; }));
    }

    /// The master peer makes a room; this process and the other peer join it.
    void Gather() {
        ConnectPeer(master, "SV00010");
        ConnectPeer(other, "SV00020");
        ConnectSelf();
        master.Send<net::CreateRoomRequest>(Orvek_RoomManager::GenerateRoomName(5, 1), "", 1, 3,
                                            net::RoomCreateCmd::open, net::RoomCreateCmd::Auto, "");
        ASSERT_TRUE(Pump([&] { return master.client->CurRoom() != nullptr; }));
        JoinSelf(master.client->CurRoom()->Id());
        other.Send<net::JoinRoomRequest>(master.client->CurRoom()->Id(), "");
        ASSERT_TRUE(Pump([&] {
            auto room = Orvek_RoomManager::Instance().CurrentRoom();
            return room && room->UserCount() == 3 && other.client->CurRoom();
        }));
    }

    void JoinSelf(int roomId) {
        Orvek_RoomManager::Instance().JoinRoom(roomId);
        ASSERT_TRUE(Pump([&] {
            auto room = Orvek_RoomManager::Instance().CurrentRoom();
            return room && room->Id() == roomId;
        }));
    }

    /// A peer's broadcast, packed as its game would pack these values.
    static void SendAs(Player& p, Orvek_Command command, const CommandValues& values = {}) {
        auto payload = Orvek_CommandDatasFactory::CreateCommandDatas(static_cast<int>(command));
        net::TypedObject obj;
        payload->Package(obj, values);
        p.Send<net::BroadcastMessageRequest>(obj);
    }
    static void SendRaw(Player& p, const net::TypedObject& obj) { p.Send<net::BroadcastMessageRequest>(obj); }

    int Id(Player& p) { return p.client->Myself()->Id(); }

    net::test::ManualClock clock;
    std::unique_ptr<server::test::ServerThread> server = std::make_unique<server::test::ServerThread>();
    Player master, other;
    std::vector<Player*> peers{&master, &other};
};

/// Counts what reaches the handlers, by command.
struct Heard {
    std::vector<std::shared_ptr<Orvek_CommandDatas>> got;
    bool On(Orvek_CommandDatas& d) {
        auto copy = Orvek_CommandDatasFactory::CreateCommandDatas(static_cast<int>(d.Command()));
        copy->m_sender = d.m_sender;
        got.push_back(copy);
        commands.push_back(d.Command());
        return false;
    }
    std::vector<Orvek_Command> commands;
    void ListenAll() {
        for (int c = 0; c < 20; ++c)
            Orvek_CommandHandler::Instance().AddHandlerFunc(static_cast<Orvek_Command>(c),
                                                            Orvek_CommandHandler::Handler<&Heard::On>(this));
    }
};

}  // namespace coop::test
