// skarnvale-bench: measures the engine and the networking against their limits.
//   skarnvale-bench SUBCOMMAND [ARGS...]

#include <cstdio>
#include <map>
#include <string>

#include "bench.h"

namespace bench {

namespace {
struct Entry {
    const char* summary;
    Main main;
};
std::map<std::string, Entry>& Benchmarks() {
    static std::map<std::string, Entry> all;
    return all;
}
}  // namespace

Registrar::Registrar(const char* name, const char* summary, Main main) { Benchmarks()[name] = {summary, main}; }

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
    return it->second.main(std::vector<std::string>(argv + 2, argv + argc));
}
