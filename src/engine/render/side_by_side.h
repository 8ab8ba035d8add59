#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <system_error>
#include <thread>
#include <vector>

namespace engine {

/// How many helper threads `jobs` pieces of work can keep busy beside this thread: one fewer than the jobs, the
/// machine's hardware threads or `most`, whichever is fewest.
inline size_t HelpersFor(size_t jobs, size_t most = SIZE_MAX) {
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t threads = std::min({jobs, cores, most});
    return threads == 0 ? 0 : threads - 1;
}

/// Runs `helper` on `helpers` new threads and `here` on this one, then waits for the helpers. The two share the
/// work out between themselves (a counter of jobs taken does), so when the system gives fewer threads than asked,
/// the ones started and this one do it all.
template <class Helper, class Here>
void RunSideBySide(size_t helpers, const Helper& helper, Here&& here) {
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    try {
        for (size_t i = 0; i < helpers; ++i) threads.emplace_back(helper);
    } catch (const std::system_error&) {
        // No thread to be had: the ones started and this one share the work.
    }
    here();
    for (std::thread& t : threads) t.join();
}

}  // namespace engine
