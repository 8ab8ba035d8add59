// Three game processes fighting in one co-op dungeon against the real room server: they see the same monsters
// die and collect the same quest items, and when the room master's game is killed mid-fight the others fight on.

#include "journey_fixture.h"

namespace coop::journey {
namespace {

TEST_F(GamesJourney, ThreeFightAndAgreeOnTheMonstersDeathsAndTheCounter) {
    for (int n = 0; n < 3; ++n) Save(n, 3);
    pid_t server = StartServer();
    std::vector<pid_t> games = StartGames({"coop_fight.coop", "coop_fight.coop", "coop_fight.coop"});
    for (int n = 0; n < 3; ++n) EXPECT_EQ(Wait(games[n], 300s), 0) << Of(n);
    const std::string deaths = Printed(Of(0), "coopDeaths");
    EXPECT_NE(deaths, "0") << "the three killed something";
    EXPECT_FALSE(deaths.empty());
    for (int n = 1; n < 3; ++n) {
        EXPECT_EQ(Printed(Of(n), "coopDeaths"), deaths) << "game " << n << " saw the same deaths";
        EXPECT_EQ(Printed(Of(n), "coopBalls"), Printed(Of(0), "coopBalls")) << "and collected as many quest items";
    }
    StopServer(server);
}

TEST_F(GamesJourney, WhenTheMastersGameIsKilledMidFightTheOthersFightOn) {
    for (int n = 0; n < 3; ++n) Save(n, 3);
    pid_t server = StartServer();
    std::vector<pid_t> games = StartGames({"coop_master_lost.coop", "coop_master_lost.coop", "coop_master_lost.coop"});
    int masterGame = -1;
    for (int n = 0; n < 3 && masterGame < 0; ++n)
        if (WaitPrinted(n, "coopMaster", 120s) == "1") masterGame = n;
    ASSERT_GE(masterGame, 0) << Of(0);
    std::this_thread::sleep_for(8s);  // mid-fight
    kill(games[masterGame], SIGKILL);
    waitpid(games[masterGame], nullptr, 0);
    for (int n = 0; n < 3; ++n) {
        if (n == masterGame) continue;
        EXPECT_EQ(Wait(games[n], 120s), 0) << Of(n);
        EXPECT_EQ(Printed(Of(n), "coopAvatars"), "2") << "the killed game's hero is gone";
        EXPECT_EQ(Printed(Of(n), "coopOwned"), "14") << "every monster has an owner in the room again";
    }
    StopServer(server);
}

}  // namespace
}  // namespace coop::journey
