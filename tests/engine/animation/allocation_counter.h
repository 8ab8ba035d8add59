#pragma once
// Counts heap allocations made while one of these lives, to show that a step allocates nothing.

namespace engine::testing {

class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    long Count() const;
};

}  // namespace engine::testing
