// skarnvale-bench SUBCOMMAND [ARGS]: runs one registered benchmark for a bounded time and prints its figures.
#include <cstdio>

#include "bench_registry.h"

namespace bench {
std::map<std::string, BenchEntry>& Benches() {
    static std::map<std::string, BenchEntry> benches;
    return benches;
}
}  // namespace bench

int main(int argc, char** argv) {
    auto& benches = bench::Benches();
    if (argc < 2 || !benches.count(argv[1])) {
        std::fprintf(stderr, "usage: skarnvale-bench SUBCOMMAND [ARGS]\n");
        for (const auto& [name, entry] : benches)
            std::fprintf(stderr, "  %-10s %s\n", name.c_str(), entry.summary.c_str());
        return 2;
    }
    return benches[argv[1]].run(std::vector<std::string>(argv + 2, argv + argc));
}
