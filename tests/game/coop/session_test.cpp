// The session as the world map drives it: connect, log in under a generated name, make the manager from its
// template and keep it alive across scenes, and end the session when the server goes.

#include "coop_fixture.h"
#include "engine/assets/resources.h"
#include "engine/host/settings.h"
#include "engine/scene/world.h"
#include "game/coop/connect.h"
#include "game/screens/flow/links.h"

namespace coop::test {
namespace {

TEST(CoopSessionNames, TheUserNameIsSvAndFiveDigits) {
    EXPECT_EQ(Orvek_NetworkConnect::UserName(7), "SV00007");
    EXPECT_EQ(Orvek_NetworkConnect::UserName(42), "SV00042");
    EXPECT_EQ(Orvek_NetworkConnect::UserName(99998), "SV99998");
}

TEST(CoopSessionEmpty, WithoutAConnectionEveryQueryAnswersNo) {
    Orvek_Network::Destroy();
    auto& session = Orvek_Network::Instance();
    EXPECT_FALSE(session.IsConnected());
    EXPECT_FALSE(session.IsLogined());
    EXPECT_FALSE(session.IsJoinedRoom());
    EXPECT_FALSE(session.Connect("127.0.0.1", 1));
    EXPECT_FALSE(session.Disconnect());
    EXPECT_FALSE(Orvek_RoomManager::Instance().LeaveRoom());
    EXPECT_EQ(Orvek_UserManager::Instance().GetMySelfID(), -1);
    EXPECT_TRUE(session.Initialize());
    EXPECT_TRUE(session.IsLogined()) << "logged in means holding a connection, before any reply";
}

class CoopSessionLive : public CoopTest {
protected:
    void SetUp() override {
        CoopTest::SetUp();
        engine::Resources::SetRoot(SKARNVALE_ASSETS_PATH);  // the manager comes from its template
    }
    bool Step(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            world.Step();
            if (done()) return true;
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }
    engine::World world;
};

TEST_F(CoopSessionLive, TheMapConnectsAndTheManagerEndsTheSessionWhenTheServerGoes) {
    engine::Settings::Set("serverHost", "127.0.0.1");
    engine::Settings::Set("serverPort", std::to_string(server->port));
    ASSERT_TRUE(CoopScreens::TryToConnect);
    CoopScreens::Connect();
    ASSERT_TRUE(world.Find("NetworkConnecting")) << "the map makes a connect behaviour when it has none";
    ASSERT_TRUE(Step([] { return Orvek_NetworkManager::Exists(); }));
    EXPECT_TRUE(CoopScreens::Connected());
    auto me = Orvek_UserManager::Instance().GetMySelf();
    ASSERT_TRUE(me);
    EXPECT_EQ(me->Name().substr(0, 2), "SV");
    EXPECT_EQ(me->Name().size(), 7u);

    // Trying again on the same map replaces the session; the new one logs in and has one manager.
    CoopScreens::Connect();
    ASSERT_TRUE(Step([] { return Orvek_NetworkManager::Exists() && Orvek_UserManager::Instance().GetMySelf(); }));

    net::test::SystemEvents events;
    events.Watch(*Orvek_Network::Instance().RNetObjectInstance());
    server.reset();
    ASSERT_TRUE(Step([] { return !Orvek_NetworkManager::Exists(); })) << testing::PrintToString(events.codes);
    EXPECT_FALSE(CoopScreens::Connected());
    EXPECT_EQ(Orvek_Network::Instance().RNetObjectInstance(), nullptr) << "the session ended with its manager";
}

}  // namespace
}  // namespace coop::test
