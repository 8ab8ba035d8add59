#pragma once
// Subcommands of skarnvale-bench: each benchmark source registers itself with a static BenchRegistration, so adding
// one needs no change to main.cpp.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

using BenchMain = std::function<int(const std::vector<std::string>& args)>;

struct BenchEntry {
    std::string summary;
    BenchMain run;
};

std::map<std::string, BenchEntry>& Benches();

struct BenchRegistration {
    BenchRegistration(const std::string& name, std::string summary, BenchMain run) {
        Benches()[name] = {std::move(summary), std::move(run)};
    }
};

}  // namespace bench
