// Three game processes fighting in one co-op dungeon against the real room server: they see the same monsters
// die and collect the same quest items; when the room master's game is killed mid-fight the others fight on; a
// fallen hero comes back by a mate's aid kit or an ankh, or is left with only the way to the map when the minute
// runs out; the three win a mission, go home and play the next one together; and three heroes of the ancient
// slime's level beat it, one of them with all three stars. The skeleton's mission is played by hand with its own
// script: its blow after the roar still fells a hero now and then.

#include "journey_fixture.h"

namespace coop::journey {
namespace {

TEST_F(GamesJourney, ThreeFightAndAgreeOnTheMonstersDeathsAndTheCounter) {
    for (int n = 0; n < 3; ++n) Save(n, 3);
    pid_t server = StartServer();
    std::vector<pid_t> games = StartGames({"coop_fight.coop", "coop_fight.coop", "coop_fight.coop"});
    for (int n = 0; n < 3; ++n) EXPECT_EQ(Wait(games[n], Left()), 0) << Of(n);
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
    // Each game prints whether it is the room master once it is a few seconds into the fight; the master is killed
    // when all three are.
    int masterGame = -1;
    for (int n = 0; n < 3; ++n) {
        const std::string master = WaitPrinted(n, "coopMaster", Left());
        ASSERT_FALSE(master.empty()) << Of(n);
        if (master == "1") masterGame = n;
    }
    ASSERT_GE(masterGame, 0) << Of(0);
    kill(games[masterGame], SIGKILL);
    waitpid(games[masterGame], nullptr, 0);
    for (int n = 0; n < 3; ++n) {
        if (n == masterGame) continue;
        EXPECT_EQ(Wait(games[n], Left()), 0) << Of(n);
        EXPECT_EQ(Printed(Of(n), "coopAvatars"), "2") << "the killed game's hero is gone";
        EXPECT_EQ(Printed(Of(n), "coopOwned"), "14") << "every monster has an owner in the room again";
    }
    StopServer(server);
}

TEST_F(GamesJourney, AFallenHeroIsAidedByAMateAnotherSpendsAnAnkhAndThenLetsTheMinuteRunOut) {
    Save(0, 1);
    Save(1, 30);
    Save(2, 1, 1);
    pid_t server = StartServer();
    std::vector<pid_t> games =
        StartGames({"coop_revive_aided.coop", "coop_revive_aider.coop", "coop_revive_ankh.coop"});
    for (int n = 0; n < 3; ++n) EXPECT_EQ(Wait(games[n], Left()), 0) << Of(n);
    const std::string left = Printed(Of(0), "coopRevive");
    ASSERT_FALSE(left.empty()) << Of(0);
    EXPECT_GE(std::stoi(left), 55) << "a second after the fall, the death screen counts down from a minute";
    EXPECT_LE(std::stoi(left), 59);
    EXPECT_EQ(Printed(Of(2), "scene"), "Orvek_UI_Map") << "after the minute only the way to the map is left";
    StopServer(server);
}

TEST_F(GamesJourney, ThreeWinAMissionGoHomeAndPlayTheNextTogether) {
    // Heroes far above the first co-op mission: one who falls there unaided loses it alone and never comes home
    // with the others, and a hero of its own level can fall when a busy machine slows the fight.
    for (int n = 0; n < 3; ++n) Save(n, 30);
    pid_t server = StartServer();
    std::vector<pid_t> games =
        StartGames({"coop_second_mission.coop", "coop_second_mission.coop", "coop_second_mission.coop"});
    for (int n = 0; n < 3; ++n) EXPECT_EQ(Wait(games[n], Left()), 0) << Of(n);
    EXPECT_NE(Printed(Of(0), "coopDeaths"), "0") << "the second dungeon's monsters fight and die";
    EXPECT_FALSE(Printed(Of(0), "coopDeaths").empty());
    StopServer(server);
}

TEST_F(GamesJourney, ThreeHeroesOfItsLevelBeatTheAncientSlimeOneWithThreeStars) {
    BeatTheBoss("NetworkQuest_4", "coop_boss_slime.coop", "slime game");
}

}  // namespace
}  // namespace coop::journey
