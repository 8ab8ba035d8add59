/*
 * Each hook appends one line to the shared journal, and the create, update and destroy hooks then
 * call the test's own callback, so whatever a callback sets off is listed after the hook that ran
 * it. Tests read the order back through Entries. The journal outlives the worlds, so entries of an
 * earlier test stay until a caller clears the list.
 */
#pragma once
// Test components that write down every hook they get, in order.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace test {

std::vector<std::string>& Journal();

/// Writes "<label>.<hook>" for each hook; optional actions run inside update and destroy.
class Probe : public engine::Component {
public:
    std::string label = "probe";
    int pings = 0;
    engine::Handle<engine::Object> other;
    std::function<void(Probe&)> onUpdate;
    std::function<void(Probe&)> onDestroy;
    std::function<void(Probe&)> onCreate;

    void Describe(engine::Schema& schema) override {
        schema.Field("label", label);
        schema.Field("other", other);
        schema.Event("Ping", &Probe::Ping);
    }
    void Ping(int times) {
        // Ping(3) adds 3 to pings but writes a single entry, so the journal counts calls and pings
        // holds the sum.
        pings += times;
        Journal().push_back(label + ".ping");
    }

protected:
    void OnCreate() override {
        Journal().push_back(label + ".create");
        if (onCreate) onCreate(*this);
    }
    void OnStart() override { Journal().push_back(label + ".start"); }
    void OnEnable() override { Journal().push_back(label + ".enable"); }
    void OnDisable() override { Journal().push_back(label + ".disable"); }
    void OnFixedUpdate() override { Journal().push_back(label + ".fixed"); }
    void OnUpdate() override {
        Journal().push_back(label + ".update");
        if (onUpdate) onUpdate(*this);
    }
    void OnLateUpdate() override { Journal().push_back(label + ".late"); }
    void OnDestroy() override {
        // Unloading is asked first, so a world that is both unloading and quitting is recorded as
        // unloading.
        std::string how = GetWorld().IsUnloading()  ? ".destroy(unloading)"
                          : GetWorld().IsQuitting() ? ".destroy(quitting)"
                                                    : ".destroy";
        Journal().push_back(label + how);
        if (onDestroy) onDestroy(*this);
    }
    void OnApplicationQuit() override { Journal().push_back(label + ".quit"); }
};

/// The journal entries that start with a prefix, in order.
std::vector<std::string> Entries(const std::string& prefix);

}  // namespace test
