/*
 * Keeps what the static registrars add and hands it back by name or runs it in turn. Each table is
 * a static inside a function, built at its first use, so a registrar in another source can fill it
 * before main, whatever order the sources initialise in.
 */
#include "playtest_api.h"

#include <map>

namespace playtest {

namespace {

struct Entry {
    std::string usage;
    Command command;
};

std::map<std::string, Entry>& Commands() {
    static std::map<std::string, Entry> commands;
    return commands;
}

std::map<std::string, Key>& Keys() {
    static std::map<std::string, Key> keys;
    return keys;
}

std::vector<std::function<bool(engine::World&)>>& RealSpeedConditions() {
    static std::vector<std::function<bool(engine::World&)>> conditions;
    return conditions;
}

}  // namespace

void RegisterRealSpeedCondition(std::function<bool(engine::World&)> condition) {
    RealSpeedConditions().push_back(std::move(condition));
}

static std::vector<std::function<void(engine::World&)>>& StepWatchers() {
    static std::vector<std::function<void(engine::World&)>> watchers;
    return watchers;
}

void RegisterStepWatcher(std::function<void(engine::World&)> watcher) { StepWatchers().push_back(std::move(watcher)); }

// A watcher must not register another from here, since push_back may move the vector under this
// loop.
void WatchStep(engine::World& world) {
    for (auto& watch : StepWatchers()) watch(world);
}

// The first condition that holds ends the search, so conditions must not count on being asked;
// with none registered the answer is false.
bool RealSpeedWanted(engine::World& world) {
    for (auto& condition : RealSpeedConditions())
        if (condition(world)) return true;
    return false;
}

void RegisterCommand(std::string name, std::string usage, Command command) {
    // A name registered twice keeps the later entry.
    Commands()[std::move(name)] = {std::move(usage), std::move(command)};
}

void RegisterKey(std::string name, Key key) { Keys()[std::move(name)] = std::move(key); }

// The pointer outlasts later registrations, since map nodes stay put.
const Command* FindCommand(const std::string& name) {
    auto it = Commands().find(name);
    return it == Commands().end() ? nullptr : &it->second.command;
}

const Key* FindKey(const std::string& name) {
    auto it = Keys().find(name);
    return it == Keys().end() ? nullptr : &it->second;
}

// An unknown name comes back unchanged.
std::string UsageOf(const std::string& name) {
    auto it = Commands().find(name);
    return it == Commands().end() ? name : it->second.usage;
}

}  // namespace playtest
