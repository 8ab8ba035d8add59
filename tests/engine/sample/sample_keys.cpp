// What the sample's play scripts read: how many hits the swing landed, how many sparks they threw and how often
// the board's button was pressed.

#include <string>

#include "api/playtest_api.h"
#include "engine/scene/world.h"
#include "sample_driver.h"

namespace sample {
namespace {

template <int (SampleSkinnedDriver::*count)() const>
std::optional<std::string> Count(engine::World& world) {
    auto* driver = world.FindObjectOfType<SampleSkinnedDriver>();
    if (!driver) return std::nullopt;
    return std::to_string((driver->*count)());
}

const playtest::KeyRegistrar hits{"sampleHits", Count<&SampleSkinnedDriver::Hits>};
const playtest::KeyRegistrar sparks{"sampleSparks", Count<&SampleSkinnedDriver::Sparks>};
const playtest::KeyRegistrar presses{"samplePresses", Count<&SampleSkinnedDriver::Presses>};

}  // namespace
}  // namespace sample
