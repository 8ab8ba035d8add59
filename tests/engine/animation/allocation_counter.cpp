// Replaces the global allocation functions of the test program with counting ones. Kept in a file of its own,
// so that the compiler never sees them inlined next to the library's own.

#include "allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
std::atomic<int> counters{0};
}  // namespace

void* operator new(std::size_t size) {
    if (counters > 0) ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (counters > 0) ++allocations;
    return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace engine::testing {

AllocationCounter::AllocationCounter() {
    allocations = 0;
    ++counters;
}
AllocationCounter::~AllocationCounter() { --counters; }
long AllocationCounter::Count() const { return allocations; }

}  // namespace engine::testing
