// skarnvale-bench: measures the engine and the networking against their limits.
//   skarnvale-bench SUBCOMMAND [ARGS...]

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include "bench.h"

namespace bench {

namespace {
struct Entry {
    const char* summary;
    Main main;
};
// Built on the first call, because namespace-scope Registrar objects such as kNet fill the map
// before main runs, in no fixed order between source files.
std::map<std::string, Entry>& Benchmarks() {
    static std::map<std::string, Entry> all;
    return all;
}
}  // namespace

Registrar::Registrar(const char* name, const char* summary, Main main) { Benchmarks()[name] = {summary, main}; }

std::string MachineLine() {
    std::string model = "an unknown processor";
    std::ifstream cpuinfo("/proc/cpuinfo");
    for (std::string line; std::getline(cpuinfo, line);)
        if (line.rfind("model name", 0) == 0 && line.find(':') != std::string::npos) {
            // Skips the colon and the space after it, so "model name : X" yields "X"; the first
            // match ends the scan.
            model = line.substr(line.find(':') + 2);
            break;
        }
    // Stays -1 in the report when /proc/loadavg cannot be opened.
    double load = -1;
    std::ifstream("/proc/loadavg") >> load;
    char text[64];
    std::snprintf(text, sizeof text, ", %u hardware threads, load average %.1f", std::thread::hardware_concurrency(),
                  load);
    return model + text;
}

}  // namespace bench

int main(int argc, char** argv) {
    auto& all = bench::Benchmarks();
    std::string name = argc > 1 ? argv[1] : "";
    auto it = all.find(name);
    if (it == all.end()) {
        std::fprintf(stderr, "usage: skarnvale-bench SUBCOMMAND\n");
        for (auto& [n, e] : all) std::fprintf(stderr, "  %-8s %s\n", n.c_str(), e.summary);
        return name == "--help" ? 0 : 2;
    }
    // The subcommand gets only the words after its name: "net --rooms 5" passes "--rooms" and "5".
    // Its result becomes the exit status.
    return it->second.main(std::vector<std::string>(argv + 2, argv + argc));
}
