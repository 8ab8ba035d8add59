// Separate game processes against the real room server on loopback, each playing a script from the journeys.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <asio.hpp>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "delay_proxy.h"
#include "journey_fixture.h"

namespace {

using namespace coop::journey;

// Binds to port 0 on loopback, which makes the system pick an unused port, and reads the number
// back. The acceptor closes on return, which leaves the port to be bound by the server process.
int FreePort() {
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor(io, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    return acceptor.local_endpoint().port();
}

// The search resumes one character after each hit, so overlapping occurrences count too: "aa" is
// found twice in "aaa".
int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Gives each test a directory and a port of its own. The server and the games run as child
// processes that write their logs into that directory; a test follows them by polling those logs
// and judges them by their exit codes.
class CoopJourney : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps two runs of the same test from sharing a directory.
        dir = fs::path(COOP_TEST_OUTPUT) / (std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                                            "." + std::to_string(getpid()));
        fs::remove_all(dir);
        // The save folder exists, empty, even in a test that never calls Save, so StartGame has
        // something to copy.
        fs::create_directories(dir / "save");
        // Chosen once per test, so a server started again listens where the running games already
        // look for it.
        port = std::to_string(FreePort());
    }
    void TearDown() override {
        // After a failure the directory stays, with the logs and saves in it.
        if (!HasFailure()) fs::remove_all(dir);
    }
    // The caller owns the returned process and has to signal it and wait for it. A second server
    // gets another log name, so its logins are counted apart from the first one's.
    pid_t StartServer(const std::string& log) {
        return Spawn({SKARNVALE_SERVER_PATH, "--listen", "127.0.0.1:" + port}, dir / log);
    }
    /// Game n playing the script from this scene, or from the game's own entry with none.
    pid_t StartGame(int n, const std::string& script, const std::string& scene = "Orvek_UI_Map") {
        // Each game plays on its own copy of the save, as each player has a phone of his own.
        const fs::path folder = dir / ("save" + std::to_string(n));
        // The copy is made afresh at each start, so Save has to run before StartGame for the game
        // to see that save.
        fs::remove_all(folder);
        fs::copy(dir / "save", folder, fs::copy_options::recursive);
        std::vector<std::string> args{SKARNVALE_PLAYTEST_PATH, "--data", folder.string(), "--server",
                                      "127.0.0.1:" + (serverPort.empty() ? port : serverPort)};
        if (!scene.empty()) args.insert(args.end(), {"--scene", scene});
        // Games 0, 1 and 2 get seeds 1, 2 and 3. The script path goes last, after the options.
        args.insert(args.end(), {"--seed", std::to_string(n + 1), std::string(COOP_JOURNEYS) + "/" + script});
        return Spawn(args, dir / GameLog(n));
    }
    /// The log of game n, and what it holds so far.
    static std::string GameLog(int n) { return "game" + std::to_string(n) + ".txt"; }
    std::string GameOutput(int n) const { return Read(dir / GameLog(n)); }
    /// The save folder of a player of this level.
    void Save(int level) {
        // Waits for the maker to finish, up to 30 seconds, so the folder is complete on return.
        // Its output becomes the message if it exits with anything but 0.
        pid_t maker =
            Spawn({SKARNVALE_SAVE_MAKER_PATH, SKARNVALE_ASSETS_PATH, (dir / "save").string(), std::to_string(level)},
                  dir / "save.txt");
        ASSERT_EQ(Wait(maker, 30s), 0) << Read(dir / "save.txt");
    }
    // Reads the whole log again every 100 ms. The count runs from the start of the log, not from
    // the call, so a text that is already there often enough returns true at the first look.
    // Running out of time returns false and leaves it to the caller to fail the test.
    bool WaitForLog(const std::string& log, const std::string& what, int count, std::chrono::seconds limit) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            if (Count(Read(dir / log), what) >= count) return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }
    fs::path dir;
    std::string port;
    std::string serverPort;  // where the games connect, when not straight to the server
};

TEST_F(CoopJourney, ThreeGamesOnTheMapComeBackAfterTheServerIsKilled) {
    pid_t server = StartServer("server1.txt");
    std::vector<pid_t> games;
    games.reserve(3);
    for (int n = 0; n < 3; ++n) games.push_back(StartGame(n, "coop_map_reconnects.coop"));
    // The server may die only after all three logins; a game still connecting would not be testing
    // a reconnect.
    ASSERT_TRUE(WaitForLog("server1.txt", "logged in", 3, 60s)) << Read(dir / "server1.txt");
    // SIGKILL cannot be handled, so the server gets no chance to say goodbye to its clients. The
    // waitpid reaps it and makes sure it is gone before the same port is used again.
    kill(server, SIGKILL);
    waitpid(server, nullptr, 0);
    std::this_thread::sleep_for(1s);
    server = StartServer("server2.txt");
    for (int n = 0; n < 3; ++n) EXPECT_EQ(Wait(games[n], 90s), 0) << GameOutput(n);
    // Exactly three: one login per game on the new server, so a game that logs in twice fails as
    // well.
    EXPECT_EQ(Count(Read(dir / "server2.txt"), "logged in"), 3) << Read(dir / "server2.txt");
    // Unlike the kill above, SIGTERM is a request to stop, and the server has to answer it with
    // exit code 0.
    kill(server, SIGTERM);
    EXPECT_EQ(Wait(server, 10s), 0);
}

TEST_F(CoopJourney, TheServerDiesUnderThreePlayersInADungeonAndAllAreBackOnTheMapWithNothingLost) {
    Save(3);
    pid_t server = StartServer("server1.txt");
    std::vector<pid_t> games;
    for (int n = 0; n < 3; ++n) {
        games.push_back(StartGame(n, "coop_dungeon_server_lost.coop"));
        EXPECT_TRUE(WaitForLog(GameLog(n), "coop=room", 1, 90s));
    }
    // All three must have reached the dungeon before the kill, or one of them would lose the
    // server somewhere else.
    for (int n = 0; n < 3; ++n)
        ASSERT_TRUE(WaitForLog(GameLog(n), "scene=Orvek_Scene_Net_Jungle01", 1, 90s)) << GameOutput(n);
    kill(server, SIGKILL);
    waitpid(server, nullptr, 0);
    std::this_thread::sleep_for(2s);
    server = StartServer("server2.txt");
    for (int n = 0; n < 3; ++n) {
        const std::string log = GameOutput(n);
        EXPECT_EQ(Wait(games[n], 120s), 0) << log;
        const std::string after = GameOutput(n);
        // The first and last gold reports must be two different ones. With a single report, or
        // none at all, both positions are equal and the check stops here instead of comparing a
        // line with itself.
        const auto first = after.find("gold="), last = after.rfind("gold=");
        ASSERT_NE(first, last) << after;
        // Each piece runs from "gold=" to the end of its line. If the last line has no newline
        // yet, substr takes what is left.
        EXPECT_EQ(after.substr(first, after.find('\n', first) - first),
                  after.substr(last, after.find('\n', last) - last))
            << "the gold is as it was";
    }
    kill(server, SIGTERM);
    EXPECT_EQ(Wait(server, 10s), 0);
}

TEST_F(CoopJourney, ThreePlayersQuickMatchIntoOneRoomFromTheMap) {
    Save(3);
    pid_t server = StartServer("server.txt");
    std::vector<pid_t> games;
    // One after another, so that the others find the first one's room listed and join it. Players who ask in the
    // same instant each make a room and are gathered afterwards, which the second-mission journey shows.
    for (int n = 0; n < 3; ++n) {
        games.push_back(StartGame(n, "coop_quick_match.coop"));
        EXPECT_TRUE(WaitForLog(GameLog(n), "coop=room", 1, 90s)) << GameOutput(n);
    }
    for (int n = 0; n < 3; ++n) EXPECT_EQ(Wait(games[n], 120s), 0) << GameOutput(n);
    const std::string log = Read(dir / "server.txt");
    EXPECT_EQ(Count(log, "logged in"), 3) << log;
    kill(server, SIGTERM);
    EXPECT_EQ(Wait(server, 10s), 0);
}

TEST_F(CoopJourney, AHostMakesARoomAGuestBrowsesAndJoinsItAndIsSentAway) {
    Save(3);
    pid_t server = StartServer("server.txt");
    pid_t host = StartGame(0, "coop_rooms_host.coop");
    // The guest starts only once the host reports its room, so there is a room to browse.
    ASSERT_TRUE(WaitForLog("game0.txt", "coop=room", 1, 90s)) << Read(dir / "game0.txt");
    pid_t guest = StartGame(1, "coop_rooms_guest.coop");
    EXPECT_EQ(Wait(host, 150s), 0) << Read(dir / "game0.txt");
    EXPECT_EQ(Wait(guest, 60s), 0) << Read(dir / "game1.txt");
    const std::string guestLog = Read(dir / "game1.txt");
    // One room and one login in the whole run: a guest that reports either a second time fails
    // too.
    EXPECT_EQ(Count(guestLog, "coop=room"), 1) << guestLog;
    EXPECT_EQ(Count(guestLog, "coop=logined"), 1) << guestLog;
    kill(server, SIGTERM);
    EXPECT_EQ(Wait(server, 10s), 0);
}

TEST_F(CoopJourney, TwoPlayersGoFromTheMapToTheLobbyMeetThereAndTheHostStartsTheirScene) {
    Save(3);
    pid_t server = StartServer("server.txt");
    // The empty scene leaves out --scene, so the host comes in by the game's own entry while the
    // guest starts on the map.
    pid_t host = StartGame(0, "coop_lobby_host.coop", "");
    ASSERT_TRUE(WaitForLog("game0.txt", "coop=room", 1, 120s)) << Read(dir / "game0.txt");
    pid_t guest = StartGame(1, "coop_lobby_guest.coop");
    EXPECT_EQ(Wait(host, 150s), 0) << Read(dir / "game0.txt");
    EXPECT_EQ(Wait(guest, 60s), 0) << Read(dir / "game1.txt");
    // Exactly once in each log, so neither a player left behind nor a scene loaded twice passes.
    for (const char* log : {"game0.txt", "game1.txt"})
        EXPECT_EQ(Count(Read(dir / log), "scene=Orvek_Scene_Net_Jungle01"), 1) << Read(dir / log);
    kill(server, SIGTERM);
    EXPECT_EQ(Wait(server, 10s), 0);
}

TEST_F(CoopJourney, ThreePlayersQuickMatchOverALinkThatAdds150Ms) {
    Save(3);
    pid_t server = StartServer("server.txt");
    // The proxy is set up towards this port only after the server reports that it is listening.
    ASSERT_TRUE(WaitForLog("server.txt", "listening", 1, 10s)) << Read(dir / "server.txt");
    coop::test::DelayProxy slow(std::stoi(port), 150ms);
    // Has to be set before StartGame, which then sends the games to the proxy instead of the
    // server. The proxy lives to the end of the test, past the last game's exit.
    serverPort = std::to_string(slow.Port());
    std::vector<pid_t> games;
    for (int n = 0; n < 3; ++n) {
        games.push_back(StartGame(n, "coop_quick_match.coop"));
        EXPECT_TRUE(WaitForLog(GameLog(n), "coop=room", 1, 90s)) << GameOutput(n);
    }
    for (int n = 0; n < 3; ++n) EXPECT_EQ(Wait(games[n], 120s), 0) << GameOutput(n);
    kill(server, SIGTERM);
    EXPECT_EQ(Wait(server, 10s), 0);
}

}  // namespace
