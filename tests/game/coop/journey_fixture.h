#pragma once
// Separate game processes against the real room server on loopback, each playing a script from the journeys with
// a save folder of its own, and what they print read back from their output.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <asio.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace coop::journey {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

inline pid_t Spawn(const std::vector<std::string>& args, const fs::path& output) {
    pid_t pid = fork();
    if (pid == 0) {
        FILE* out = std::fopen(output.c_str(), "w");
        if (out) {
            dup2(fileno(out), 1);
            dup2(fileno(out), 2);
        }
        std::vector<char*> argv;
        argv.reserve(args.size() + 1);
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

inline std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The last value a script printed for a key, empty when it printed none.
inline std::string Printed(const std::string& output, const std::string& key) {
    std::string value;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(key + "=", 0) == 0) value = line.substr(key.size() + 1);
    return value;
}

/// Waits for a child; its exit code, or -1 when it had to be stopped at the deadline.
inline int Wait(pid_t pid, std::chrono::seconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(50ms);
    }
}

class GamesJourney : public testing::Test {
protected:
    void SetUp() override {
        start = std::chrono::steady_clock::now();
        // A folder of this process's own, so that two runs of the tests at once keep apart.
        dir = fs::path(COOP_TEST_OUTPUT) / (std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                                            "." + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        asio::io_context io;
        asio::ip::tcp::acceptor acceptor(io, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
        port = std::to_string(acceptor.local_endpoint().port());
    }
    // A test stopped by a failed assertion leaves no game or server running. What a passed test's games wrote is
    // of no more use; a failed test's is kept to be read.
    void TearDown() override {
        for (pid_t child : children)
            if (waitpid(child, nullptr, WNOHANG) == 0) {
                kill(child, SIGKILL);
                waitpid(child, nullptr, 0);
            }
        if (!HasFailure()) fs::remove_all(dir);
    }
    pid_t StartServer() {
        return children.emplace_back(
            Spawn({SKARNVALE_SERVER_PATH, "--listen", "127.0.0.1:" + port}, dir / "server.txt"));
    }
    /// Game n's own save folder, of a player of this level with these ankhs in the backpack.
    void Save(int n, int level, int ankhs = 0) {
        std::vector<std::string> args{SKARNVALE_SAVE_MAKER_PATH, SKARNVALE_ASSETS_PATH, Folder(n).string(),
                                      std::to_string(level)};
        if (ankhs > 0) args.push_back(std::to_string(ankhs));
        ASSERT_EQ(Wait(Spawn(args, dir / "save.txt"), 30s), 0) << Read(dir / "save.txt");
    }
    /// Game n's own save folder, of a player ready for the quest as the campaign's own hero would come to it.
    void SaveFor(int n, const std::string& quest) {
        std::vector<std::string> args{SKARNVALE_CAMPAIGN_SAVE_PATH, SKARNVALE_ASSETS_PATH, Folder(n).string(), quest};
        ASSERT_EQ(Wait(Spawn(args, dir / "save.txt"), 30s), 0) << Read(dir / "save.txt");
    }
    pid_t StartGame(int n, const std::string& script) {
        return children.emplace_back(
            Spawn({SKARNVALE_PLAYTEST_PATH, "--data", Folder(n).string(), "--server", "127.0.0.1:" + port, "--scene",
                   "Orvek_UI_Map", "--seed", std::to_string(n + 1), std::string(COOP_JOURNEYS) + "/" + script},
                  Output(n)));
    }
    /// Starts the games with these scripts, the first alone until it has made the quick-match room, so that
    /// the others find it rather than each making one of their own.
    std::vector<pid_t> StartGames(const std::vector<std::string>& scripts) {
        std::vector<pid_t> games{StartGame(0, scripts[0])};
        auto deadline = std::chrono::steady_clock::now() + 60s;
        while (Read(dir / "server.txt").find("made room") == std::string::npos &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(100ms);
        for (std::size_t n = 1; n < scripts.size(); ++n) games.push_back(StartGame(static_cast<int>(n), scripts[n]));
        return games;
    }
    fs::path Folder(int n) const { return dir / ("save" + std::to_string(n)); }
    fs::path Output(int n) const { return dir / ("game" + std::to_string(n) + ".txt"); }
    std::string Of(int n) const { return Read(Output(n)); }
    /// Waits until game n has printed the key; its value, empty at the deadline.
    std::string WaitPrinted(int n, const std::string& key, std::chrono::seconds limit) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            if (auto v = Printed(Of(n), key); !v.empty()) return v;
            std::this_thread::sleep_for(100ms);
        }
        return {};
    }
    /// Three heroes ready for a boss mission play it through with the script, and every game must win it. Each hero
    /// counts his own kills and potions toward his stars, so one of the three earning all three shows that they can
    /// be earned.
    void BeatTheBoss(const std::string& quest, const std::string& script, const std::string& game) {
        for (int n = 0; n < 3; ++n) SaveFor(n, quest);
        pid_t server = StartServer();
        std::vector<pid_t> games = StartGames({script, script, script});
        int best = 0;
        for (int n = 0; n < 3; ++n) {
            EXPECT_EQ(Wait(games[n], Left()), 0) << game << " " << n << "\n" << Of(n);
            const std::string stars = Printed(Of(n), "stars");
            if (!stars.empty()) best = std::max(best, std::stoi(stars));
            std::printf("%s %d: won in %s s, %s kills, %s potions, %s stars\n", game.c_str(), n,
                        Printed(Of(n), "coopWonIn").c_str(), Printed(Of(n), "kills").c_str(),
                        Printed(Of(n), "coopPotions").c_str(), stars.c_str());
        }
        EXPECT_EQ(best, 3) << "one hero earned all three stars\n" << Of(0) << Of(1) << Of(2);
        StopServer(server);
    }
    void StopServer(pid_t server) {
        kill(server, SIGTERM);
        EXPECT_EQ(Wait(server, 10s), 0);
    }
    /// What is left of the journey's time, which ends a minute before ctest would stop the test, so that a journey
    /// that goes wrong still says which game was where.
    std::chrono::seconds Left() const {
        auto left = start + std::chrono::seconds(GAMES_JOURNEY_SECONDS) - std::chrono::steady_clock::now();
        return std::max(std::chrono::duration_cast<std::chrono::seconds>(left), 0s);
    }
    std::chrono::steady_clock::time_point start;
    fs::path dir;
    std::string port;
    std::vector<pid_t> children;
};

}  // namespace coop::journey
