// skarnvale-bench net: the room server's relay under load. Starts the real skarnvale-server beside this program,
// a single thread, fills it with rooms of three, has every member broadcast ten messages a second for a bounded
// time, and reports losses, relay times and the server's CPU and memory.
//   skarnvale-bench net [--rooms N] [--seconds S] [--threads N] [--no-pin]
// The server and the players each run in a session of their own, as on hosts of their own: the system shares
// the machine out between sessions first, so neither takes the other's share, nor does anything else started
// from the same shell. How long each waited for a processor is reported beside its figures, which tells a
// machine too busy to measure on from a slow server.
// The server keeps to the last core and the players to the others, as a server host keeps a core for it, so that
// the players' own work, which is reported beside the server's, never takes the server's core; --no-pin leaves
// the placement to the system.
#include <fmt/format.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "bench.h"
#include "net_bench_client.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr const char* kKey = "bench-key-12";

struct ServerProcess {
    pid_t pid = -1;
    std::uint16_t port = 0;
};

std::uint16_t FreePort() {
    asio::io_context io;
    asio::ip::tcp::acceptor probe(io, {asio::ip::make_address("127.0.0.1"), 0});
    return probe.local_endpoint().port();
}

// core < 0 leaves the placement to the system; the server has one thread, so it uses one core at a time anyway.
ServerProcess StartServer(int core) {
    ServerProcess server;
    server.port = FreePort();
    std::string path = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "skarnvale-server").string();
    std::string listen = fmt::format("127.0.0.1:{}", server.port);
    server.pid = fork();
    if (server.pid == 0) {
        setsid();  // a session of its own, as a server host's daemon runs
        if (core >= 0) {
            cpu_set_t set;
            CPU_ZERO(&set);
            CPU_SET(core, &set);
            sched_setaffinity(0, sizeof set, &set);
        }
        execl(path.c_str(), path.c_str(), "--listen", listen.c_str(), "--key", kKey, "--quiet", nullptr);
        _exit(127);
    }
    return server;
}

bool WaitForPort(std::uint16_t port) {
    for (int i = 0; i < 300; ++i) {
        asio::io_context io;
        asio::ip::tcp::socket socket(io);
        asio::error_code error;
        socket.connect({asio::ip::make_address("127.0.0.1"), port}, error);
        if (!error) return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

// CPU seconds used by a process so far.
double CpuSeconds(pid_t pid) {
    std::ifstream file(fmt::format("/proc/{}/stat", pid));
    std::string line;
    std::getline(file, line);
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
        if (i == 14 || i == 15) ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Nanoseconds that a process's threads spent on a processor and waiting for one, so far.
struct Scheduled {
    double runNs = 0, waitNs = 0;
};
Scheduled SchedulerTimes(pid_t pid) {
    Scheduled total;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", pid), error)) {
        std::ifstream file(task.path() / "schedstat");
        double run = 0, wait = 0;
        if (file >> run >> wait) {
            total.runNs += run;
            total.waitNs += wait;
        }
    }
    return total;
}

// A memory figure of /proc/PID/status in MB (VmHWM is the peak resident size).
double MemoryMb(pid_t pid, const std::string& key) {
    std::ifstream file(fmt::format("/proc/{}/status", pid));
    std::string line;
    while (std::getline(file, line))
        if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
    return -1;
}

int Measure(const std::vector<std::string>& args);

// The players' session: this process forks, and the child, in a session of its own, does the measuring.
int Run(const std::vector<std::string>& args) {
    if (getsid(0) == getpid()) return Measure(args);
    std::fflush(stdout);
    pid_t child = fork();
    if (child < 0) return Measure(args);
    if (child == 0) {
        setsid();
        int status = Measure(args);
        std::fflush(stdout);
        _exit(status);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

int Measure(const std::vector<std::string>& args) {
    int rooms = 1000, seconds = 10, playerThreads = 0;
    bool pin = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--no-pin") pin = false;
        if (i + 1 == args.size()) break;
        if (args[i] == "--rooms") rooms = std::stoi(args[i + 1]);
        if (args[i] == "--seconds") seconds = std::clamp(std::stoi(args[i + 1]), 1, 60);
        if (args[i] == "--threads") playerThreads = std::clamp(std::stoi(args[i + 1]), 1, 64);
    }
    int cores = static_cast<int>(std::thread::hardware_concurrency());
    ServerProcess server = StartServer(pin ? cores - 1 : -1);
    if (pin && cores > 1) {
        cpu_set_t others;
        CPU_ZERO(&others);
        for (int c = 0; c < cores - 1; ++c) CPU_SET(c, &others);
        sched_setaffinity(0, sizeof others, &others);  // the players' threads, made below, inherit it
    }
    if (!WaitForPort(server.port)) {
        fmt::print(stderr, "the server did not start\n");
        return 1;
    }

    net::BlowFish cipher(kKey);
    RelayTotals totals;
    // On loopback the server's send does the receiving side's work too, and wakes a player thread that sleeps
    // on its sockets; over a network that is the players' machines' work. So the players never sleep on their
    // sockets: each thread looks at them every 0.2 ms, and a room's three players share a thread. Four threads
    // each need a small share of a core, which a busy machine still gives them at once.
    const int threads = playerThreads > 0 ? playerThreads : std::clamp(cores - 2, 1, 4);
    std::vector<std::unique_ptr<asio::io_context>> contexts;
    contexts.reserve(static_cast<std::size_t>(threads));
    for (int i = 0; i < threads; ++i) contexts.push_back(std::make_unique<asio::io_context>(1));
    std::vector<std::shared_ptr<BenchClient>> players;
    players.reserve(static_cast<std::size_t>(rooms) * 3);
    for (int i = 0; i < rooms * 3; ++i)
        players.push_back(std::make_shared<BenchClient>(*contexts[(i / 3) % threads], cipher, totals, i));
    for (int t = 0; t < rooms; ++t) {
        auto& maker = players[3 * static_cast<std::size_t>(t)];
        for (int j = 1; j < 3; ++j) {
            players[3 * static_cast<std::size_t>(t) + static_cast<std::size_t>(j)]->maker = maker;
            maker->joiners.push_back(players[3 * static_cast<std::size_t>(t) + static_cast<std::size_t>(j)]);
        }
    }
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> guards;
    guards.reserve(contexts.size());
    for (auto& io : contexts) guards.emplace_back(io->get_executor());
    std::vector<std::thread> workers;
    workers.reserve(contexts.size());
    for (auto& io : contexts)
        workers.emplace_back([&io] {
            while (!io->stopped())
                if (io->poll() == 0) std::this_thread::sleep_for(200us);
        });

    auto setupStart = SteadyClock::now();
    asio::ip::tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), server.port);
    for (std::size_t i = 0; i < players.size(); ++i)
        asio::post(*contexts[(i / 3) % static_cast<std::size_t>(threads)],
                   [p = players[i], endpoint] { p->Start(endpoint); });
    while (totals.joined < rooms * 3 && SteadyClock::now() - setupStart < 20s && totals.failures == 0)
        std::this_thread::sleep_for(10ms);
    double setupSeconds = std::chrono::duration<double>(SteadyClock::now() - setupStart).count();
    if (totals.joined < rooms * 3) {
        fmt::print(stderr, "set-up failed: {} joined, {} failures\n", totals.joined.load(), totals.failures.load());
        kill(server.pid, SIGKILL);
        waitpid(server.pid, nullptr, 0);
        for (auto& io : contexts) io->stop();
        for (auto& w : workers) w.join();
        return 1;
    }

    double cpuBefore = CpuSeconds(server.pid), playersBefore = CpuSeconds(getpid());
    Scheduled serverBefore = SchedulerTimes(server.pid), mineBefore = SchedulerTimes(getpid());
    auto until = SteadyClock::now() + std::chrono::seconds(seconds);
    for (std::size_t i = 0; i < players.size(); ++i)
        asio::post(*contexts[(i / 3) % static_cast<std::size_t>(threads)],
                   [p = players[i], until] { p->StartSending(until); });
    std::this_thread::sleep_until(until);
    double cpuAfter = CpuSeconds(server.pid), playersAfter = CpuSeconds(getpid());
    Scheduled serverAfter = SchedulerTimes(server.pid), mineAfter = SchedulerTimes(getpid());
    std::this_thread::sleep_for(1s);  // let the last messages arrive
    double peakMb = MemoryMb(server.pid, "VmHWM"), rssMb = MemoryMb(server.pid, "VmRSS");

    for (auto& io : contexts) io->stop();
    for (auto& w : workers) w.join();
    kill(server.pid, SIGTERM);
    int status = 0;
    waitpid(server.pid, &status, 0);

    int shown = 0;
    for (int t = 0; t < rooms && shown < 5; ++t) {
        auto& p = players;
        auto s = [&](int j) { return p[3 * static_cast<std::size_t>(t) + static_cast<std::size_t>(j)]->SentCount(); };
        auto r = [&](int j) {
            return p[3 * static_cast<std::size_t>(t) + static_cast<std::size_t>(j)]->ReceivedCount();
        };
        for (int j = 0; j < 3; ++j) {
            std::int64_t want = s(0) + s(1) + s(2) - s(j);
            if (r(j) != want) {
                fmt::print("  room {} player {}: heard {} of {} (sent {} {} {})\n", t, j, r(j), want, s(0), s(1), s(2));
                ++shown;
            }
        }
    }
    std::vector<std::uint32_t> latencies;
    for (auto& player : players) {
        auto mine = player->TakeLatencies();
        latencies.insert(latencies.end(), mine.begin(), mine.end());
    }
    std::sort(latencies.begin(), latencies.end());
    auto percentile = [&](double p) {
        return latencies.empty()
                   ? 0.0
                   : latencies[static_cast<std::size_t>(p * static_cast<double>(latencies.size() - 1))] / 1000.0;
    };
    std::int64_t expected = totals.sent * 2, received = totals.received;
    double cpuShare = (cpuAfter - cpuBefore) / seconds;
    fmt::print("net relay: {} rooms of 3, {} players, {} s of 10 messages a second each (set-up {:.1f} s)\n", rooms,
               rooms * 3, seconds, setupSeconds);
    fmt::print("  ({}; server {})\n", MachineLine(),
               pin ? "pinned to the last core, players on the others" : "and players placed by the system");
    fmt::print("  sent {} broadcasts, {} deliveries expected, {} received, {} lost\n", totals.sent.load(), expected,
               received, expected - received);
    fmt::print("  relay time ms: p50 {:.2f}  p99 {:.2f}  p99.9 {:.2f}  max {:.2f}\n", percentile(0.5), percentile(0.99),
               percentile(0.999), percentile(1.0));
    fmt::print(
        "  server: {:.0f}% of one core ({:.1f} us a broadcast), peak memory {:.1f} MB (resident at the end "
        "{:.1f} MB), exit {}\n",
        cpuShare * 100, totals.sent ? (cpuAfter - cpuBefore) * 1e6 / static_cast<double>(totals.sent) : 0.0, peakMb,
        rssMb, WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    fmt::print("  players: {:.0f}% of one core over {} threads\n", (playersAfter - playersBefore) / seconds * 100,
               threads);
    const double wallNs = seconds * 1e9;
    fmt::print(
        "  waiting for a processor while runnable: the server {:.1f}% of the time, the players' threads {:.1f}% "
        "each\n",
        (serverAfter.waitNs - serverBefore.waitNs) / wallNs * 100,
        (mineAfter.waitNs - mineBefore.waitNs) / wallNs / threads * 100);
    bool ok =
        expected == received && percentile(0.99) <= 10.0 && peakMb < 100 && cpuShare < 1.0 && totals.failures == 0;
    fmt::print("  {}\n", ok ? "PASS: none lost, 99% within 10 ms, under 100 MB on one core" : "FAIL");
    return ok ? 0 : 1;
}

const Registrar kNet("net", "room server relay: 1,000 rooms of three, 10 messages a second each", Run);

}  // namespace
}  // namespace bench
