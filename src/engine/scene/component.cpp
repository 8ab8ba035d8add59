#include "engine/scene/component.h"

#include "engine/scene/time.h"
#include "engine/scene/world_impl.h"

namespace engine {

Component::~Component() = default;

World& Component::GetWorld() const { return owner->GetWorld(); }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (!owner || !created || destroyed || !owner->ActiveInHierarchy()) return;
    if (value)
        OnEnable();
    else
        OnDisable();
}

bool Component::IsActiveAndEnabled() const { return enabled && owner && owner->ActiveInHierarchy(); }

// A routine runs at once up to its first wait, like a call; from then on the world resumes it in the
// waiting-steps phase, never in the step in which it last waited.
void Component::StartRoutine(Routine routine) {
    if (!owner || destroyed || routine.Done()) return;
    World::Impl& w = WorldAccess::Of(GetWorld());
    w.routines.push_back({this, std::move(routine), Time::FrameCount()});
    size_t index = w.routines.size() - 1;
    w.routines[index].routine.Poll(Time::TimeSinceStart(), Time::RealTimeSinceStart());
    if (w.routines[index].routine.Done()) {
        w.routines[index].stopped = true;
        w.routinesHaveStopped = true;
    }
}

void Component::StopAllRoutines() {
    if (!owner) return;
    World::Impl& w = WorldAccess::Of(GetWorld());
    for (auto& r : w.routines)
        if (r.owner == this) {
            r.stopped = true;
            w.routinesHaveStopped = true;
        }
}

}  // namespace engine
