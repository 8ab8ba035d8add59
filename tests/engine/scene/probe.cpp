/*
 * Holds the one journal, built on first use and shared by the probes of all worlds, and reads it
 * back by prefix.
 */
#include "probe.h"

#include "engine/scene/registry.h"

namespace test {

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

std::vector<std::string> Entries(const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& e : Journal())
        if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
}

}  // namespace test

using test::Probe;
ENGINE_COMPONENT(Probe);
