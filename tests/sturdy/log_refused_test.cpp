// A terminal or disk that refuses the log's lines loses those lines and nothing else.

#include <gtest/gtest.h>

#include <cstdio>

#include "engine/assets/log.h"
#include "net/log.h"

namespace {

TEST(RefusedLog, ALineThatStandardErrorRefusesIsLostAndTheGameGoesOn) {
    // Each test runs in a process of its own, so standard error can be pointed at a device that is always full.
    ASSERT_NE(std::freopen("/dev/full", "w", stderr), nullptr);
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    EXPECT_NO_THROW(net::Log(net::LogLevel::Error, "a connection was refused"));
    EXPECT_NO_THROW(engine::log::Error("a resource was missing"));
    ASSERT_FALSE(engine::log::Errors().empty());
    EXPECT_EQ(engine::log::Errors().back(), "a resource was missing");
}

}  // namespace
