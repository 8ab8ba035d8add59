// The command transport between real members of a room on the real server.

#include <algorithm>
#include <limits>

#include "coop_fixture.h"

namespace coop::test {
namespace {

class CoopTransport : public CoopTest {};

TEST_F(CoopTransport, ACommandWaitsForItsHandlerUntilTheNextMessageArrives) {
    Gather();
    // The smallest int is written as a subtraction because 2147483648 does not fit an int, and
    // negating it would give a wider type.
    SendAs(master, Orvek_Command::INSTANTIATE_ENEMY, {-2147483647 - 1, std::string("Monster_1")});
    SendAs(master, Orvek_Command::INSTANTIATE_ENEMY, {-2147483647, std::string("Monster_2")});
    auto& transport = Orvek_CommandHandler::Instance();
    // Both commands must be in the queue before the handler is added; otherwise they could reach
    // it directly on arrival and the waiting would go untested.
    ASSERT_TRUE(Pump([&] { return transport.UnhandledCount() == 2; }));

    Heard heard;
    transport.AddHandlerFunc(Orvek_Command::INSTANTIATE_ENEMY, Orvek_CommandHandler::Handler<&Heard::On>(&heard));
    // Two handlers built separately from the same method and object count as equal, and the second
    // is turned down with false.
    EXPECT_FALSE(
        transport.AddHandlerFunc(Orvek_Command::INSTANTIATE_ENEMY, Orvek_CommandHandler::Handler<&Heard::On>(&heard)))
        << "the same handler twice";
    server::test::Settle({&master, &other}, 100ms);
    Orvek_Network::Instance().ProcessEvents(0);
    EXPECT_TRUE(heard.got.empty()) << "the queue is retried only when a message arrives";

    // This command has no handler itself. Its arrival makes the transport retry the two waiting
    // ones, which leave the queue, while the medicine stays behind as the single entry.
    SendAs(other, Orvek_Command::TAKE_MEDICINE, {20});
    ASSERT_TRUE(Pump([&] { return heard.got.size() == 2; }));
    EXPECT_EQ(transport.UnhandledCount(), 1u) << "the medicine found no handler";
    EXPECT_EQ(heard.got[0]->SenderId(), Id(master));
}

TEST_F(CoopTransport, PeersAreHeldToWhatTheyMaySend) {
    Gather();
    Heard heard;
    heard.ListenAll();
    const int me = Orvek_UserManager::Instance().GetMySelfID();
    AttackInfo hit;

    // Each refused command is followed by the same command sent rightly, so the two counts tell them apart.
    SendAs(other, Orvek_Command::START_GAME);
    SendAs(master, Orvek_Command::START_GAME);
    SendAs(other, Orvek_Command::ASSIGN_ENEMY, {Id(other), std::vector<int>{1, 2}, false});
    // Starting the game, dealing monsters and making monsters are accepted from the master; the
    // same commands from the other member are dropped.
    SendAs(master, Orvek_Command::ASSIGN_ENEMY, {Id(other), std::vector<int>{1, 2}, false});
    SendAs(other, Orvek_Command::INSTANTIATE_ENEMY, {1, std::string("Monster_1")});
    SendAs(master, Orvek_Command::INSTANTIATE_ENEMY, {1, std::string("Monster_1")});
    // The third value names the user who moved and must be the sender: the master's id is refused,
    // the sender's own passes.
    SendAs(other, Orvek_Command::PLAYER_TRANSFORM, {glm::vec3(0), glm::vec3(0), Id(master), 0.0});
    SendAs(other, Orvek_Command::PLAYER_TRANSFORM, {glm::vec3(0), glm::vec3(0), Id(other), 0.0});
    SendAs(other, Orvek_Command::CROSS_FADE_ANIMATION, {me, std::string("Death01"), 0.1f, 1.0f, 0});
    SendAs(other, Orvek_Command::CROSS_FADE_ANIMATION, {Id(other), std::string("Death01"), 0.1f, 1.0f, 0});
    // Both commands name the master's id and differ in the last value. With 0 the id has to be the
    // sender's own, as in the cross fades above, so this one is refused; with 1 that rule does not
    // apply and the next one passes.
    SendAs(other, Orvek_Command::STOP_ANIMATION, {Id(master), std::string(""), 0});
    SendAs(other, Orvek_Command::STOP_ANIMATION, {Id(master), std::string(""), 1});
    // The second value is held to the sender's id, so a hit cannot be reported in another member's
    // name.
    SendAs(other, Orvek_Command::ENEMY_HURT, {1, Id(master), 1, hit});
    SendAs(other, Orvek_Command::ENEMY_HURT, {1, Id(other), 1, hit});
    // Spoilt bodies and unknown numbers.
    net::TypedObject unknown;
    // The raw bodies all carry a number under "st", so what sets them apart is "c": a number that
    // is no command, no entry at all, and text in place of a short.
    unknown.PutDouble("st", 1);
    unknown.PutShort("c", 20);
    SendRaw(other, unknown);
    net::TypedObject noNumber;
    noNumber.PutDouble("st", 1);
    SendRaw(other, noNumber);
    net::TypedObject textNumber;
    textNumber.PutDouble("st", 1);
    textNumber.PutUtfString("c", "1");
    SendRaw(other, textNumber);
    // One infinite coordinate is enough to refuse the whole command, which is why ENEMY_TRANSFORM
    // is missing from the expected list.
    SendAs(other, Orvek_Command::ENEMY_TRANSFORM,
           {1, glm::vec3(std::numeric_limits<float>::infinity(), 0, 0), glm::vec3(0), 0.0});
    SendAs(other, Orvek_Command::QUEST_UPDATE, {1});  // the last one, to know that all arrived

    // QUEST_UPDATE is the other member's last command and INSTANTIATE_ENEMY the master's last. As
    // each member's messages arrive in order, seeing both means that everything sent before them
    // has been dealt with.
    ASSERT_TRUE(Pump([&] {
        return std::count(heard.commands.begin(), heard.commands.end(), Orvek_Command::QUEST_UPDATE) == 1 &&
               std::count(heard.commands.begin(), heard.commands.end(), Orvek_Command::INSTANTIATE_ENEMY) == 1;
    }));
    server::test::Settle({&master, &other}, 50ms);
    Orvek_Network::Instance().ProcessEvents(0);
    // Two members' messages may interleave; each member's own arrive in order.
    std::sort(heard.commands.begin(), heard.commands.end());
    // The list must follow the enum's numeric order, because the received commands were sorted by
    // it. Each command stands here once; a refused twin that got through would show up as a second
    // entry.
    const std::vector<Orvek_Command> expected{Orvek_Command::START_GAME,           Orvek_Command::PLAYER_TRANSFORM,
                                              Orvek_Command::CROSS_FADE_ANIMATION, Orvek_Command::STOP_ANIMATION,
                                              Orvek_Command::INSTANTIATE_ENEMY,    Orvek_Command::ASSIGN_ENEMY,
                                              Orvek_Command::ENEMY_HURT,           Orvek_Command::QUEST_UPDATE};
    EXPECT_EQ(heard.commands, expected);
    for (const auto& got : heard.got) {
        // The counts alone would also match if the wrong twin passed and the right one were
        // dropped, so the sender is checked as well.
        if (got->Command() == Orvek_Command::INSTANTIATE_ENEMY || got->Command() == Orvek_Command::ASSIGN_ENEMY) {
            EXPECT_EQ(got->SenderId(), Id(master));
        }
    }
}

TEST_F(CoopTransport, JoiningAnotherRoomForgetsTheLastRoomsCommands) {
    Gather();
    SendAs(master, Orvek_Command::ASSIGN_ENEMY, {1, std::vector<int>{1}, false});
    auto& transport = Orvek_CommandHandler::Instance();
    ASSERT_TRUE(Pump([&] { return transport.UnhandledCount() == 1; }));

    Orvek_RoomManager::Instance().LeaveRoom();
    ASSERT_TRUE(Pump([] { return !Orvek_RoomManager::Instance().CurrentRoom(); }));
    other.Send<net::LeaveRoomRequest>();
    other.Send<net::CreateRoomRequest>(Orvek_RoomManager::GenerateRoomName(6, 1), "", 1, 3, net::RoomCreateCmd::open,
                                       net::RoomCreateCmd::Auto, "");
    // The name is compared because the other member may still hold the old room while the leave
    // and create requests are under way.
    ASSERT_TRUE(Pump([&] { return other.client->CurRoom() && other.client->CurRoom()->Name() == "6|1|"; }));
    JoinSelf(other.client->CurRoom()->Id());
    EXPECT_EQ(transport.UnhandledCount(), 0u);

    Heard heard;
    transport.AddHandlerFunc(Orvek_Command::ASSIGN_ENEMY, Orvek_CommandHandler::Handler<&Heard::On>(&heard));
    // A new message sets off the retry of the queue. Had the old room's deal survived the join, it
    // would reach the handler now; the one entry left is this medicine.
    SendAs(other, Orvek_Command::TAKE_MEDICINE, {1});
    ASSERT_TRUE(Pump([&] { return transport.UnhandledCount() == 1; }));
    EXPECT_TRUE(heard.got.empty()) << "the old room's deal never fires here";
}

TEST_F(CoopTransport, AHandlerThatAnswersTrueIsCalledOnce) {
    Gather();
    struct Once {
        int calls = 0;
        // Answering true takes the handler off its command, so the second medicine finds none and
        // waits in the queue.
        bool On(Orvek_CommandDatas&) {
            ++calls;
            return true;
        }
    } once;
    auto& transport = Orvek_CommandHandler::Instance();
    transport.AddHandlerFunc(Orvek_Command::TAKE_MEDICINE, Orvek_CommandHandler::Handler<&Once::On>(&once));
    SendAs(other, Orvek_Command::TAKE_MEDICINE, {1});
    SendAs(other, Orvek_Command::TAKE_MEDICINE, {2});
    ASSERT_TRUE(Pump([&] { return transport.UnhandledCount() == 1; }));
    EXPECT_EQ(once.calls, 1);
    EXPECT_EQ(transport.HandlerCount(Orvek_Command::TAKE_MEDICINE), 0u);
}

}  // namespace
}  // namespace coop::test
