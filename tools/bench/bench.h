#pragma once
// A benchmark of skarnvale-bench: each source registers its own under a subcommand name.

#include <string>
#include <vector>

namespace bench {

/// Runs a benchmark with the arguments after its name; answers the exit status (non-zero when a limit failed).
using Main = int (*)(const std::vector<std::string>& args);

struct Registrar {
    Registrar(const char* name, const char* summary, Main main);
};

/// The machine as a figure is reported with: the processor's model, its hardware threads and the load average
/// of the last minute, which other programs on a shared machine add to.
std::string MachineLine();

}  // namespace bench
