#pragma once
// Plays clips on an object tree: the component on a model's root (or on any object whose children a property
// clip drives). Each clip has a state with its layer, weight, speed, time and wrap mode.
//
// Blending: for every driven channel (a bone's position, rotation or scale, a colour...), layers are taken from
// the highest down. A layer's clips share its part by their weights; a layer whose weights reach 1 covers
// everything below it, one whose weights sum to less leaves the rest to the layers below. Mixing transforms limit
// a clip to some subtrees. A channel that no playing clip drives keeps the value it was last given.
//
// Events fire once per pass of a clip, in the step in which its time reaches them (also at time 0 and at its
// very end, and while a higher layer covers it), but not from a clip that a cross-fade to another is fading
// out. They go to the animated object's components through SendMessage, after the step's poses are written;
// a handler may stop clips, start others and destroy objects.
//
// The world's animation phase advances every active component by the step's game time times each clip's speed.
// Bones are found by path once and cached. A bone that is destroyed makes the component look them all up again,
// a clip that starts looks again for those it missed, and Rebind() asks for a fresh look after a rebuild.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {

class Animation;
class AnimationSystem;
struct AnimationChannel;

class AnimationState {
public:
    int layer = 0;
    float weight = 0;      // share within its layer, 0 to 1; Play sets 1, fades move it, Stop keeps it
    float speed = 1;       // 1 is normal speed; 0 holds the pose; below 0 plays backwards (without events)
    double time = 0;       // seconds into the clip; the game may set it, and events then fire from there
    WrapMode wrapMode;     // starts as the clip's
    bool enabled = false;  // playing; a covered or weightless clip still plays

    const std::string& Name() const { return name; }
    float Length() const { return clip->length; }
    const AnimationClip& Clip() const { return *clip; }
    /// Limits the clip to the bone at a path below the animated object (and to its subtree when recursive).
    /// With no mixing transforms a clip drives everything it has curves for.
    void AddMixingTransform(std::string_view path, bool recursive = true);
    void AddMixingTransform(const engine::Object& bone, bool recursive = true);
    void RemoveMixingTransform(std::string_view path);

    AnimationState(Animation& owner, std::string name, std::shared_ptr<const AnimationClip> clip);

private:
    friend class Animation;
    struct Mixing {
        std::string path;
        bool recursive;
    };
    struct Binding {
        int curve;
        int channel;
        int skip;        // leading characters of the curve's path that name the animated object itself
        int cursor = 0;  // last key found, so that playing forward searches no further
        bool allowed = true;
    };
    bool MixingAllows(std::string_view path) const;

    Animation* owner;
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    std::vector<Mixing> mixing;
    std::vector<Binding> bindings;
    bool bound = false;
    bool maskChanged = false;

    bool fading = false;
    float fadeTarget = 0;
    float fadeRate = 0;            // weight per second
    bool fadedOutByOther = false;  // a cross-fade to another clip is taking this one away; it stops at 0
    double knownTime = 0;          // the time this player last left; anything else was set by the game
    bool eventsAtTimeDue = true;   // events at exactly `time` have yet to fire (just started or moved)
    unsigned serial = 0;           // changes when the game stops or restarts the clip

    float sampleTime = 0;  // where this step's pose is taken
};

class Animation final : public Component {
public:
    /// Which clips a Play or CrossFade takes away: those of the clip's own layer, or all.
    enum class PlayMode { StopSameLayer = 0, StopAll = 4 };

    std::string clipSource;          // resource path of a .glb whose clips are loaded on creation
    std::vector<std::string> clips;  // resource paths of property clips (.anim.json)
    bool playAutomatically = true;   // plays the default clip on creation
    std::string defaultClip;         // empty: the first clip

    Animation();
    ~Animation() override;
    void Describe(Schema& schema) override;

    /// Plays the default clip.
    bool Play(PlayMode mode = PlayMode::StopSameLayer);
    /// Plays a clip at full weight at once and stops the others that `mode` names. A clip already playing keeps
    /// its time. False (and an error) when there is no such clip.
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    /// Fades a clip in and the others that `mode` names out over `fadeLength` seconds; those stop when they reach
    /// no weight. A clip already playing keeps its time, and one already fading in keeps its fade. A fade of 0
    /// switches at once.
    void CrossFade(std::string_view name, float fadeLength = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
    /// Fades one clip's weight toward a target, leaving the others alone.
    void Blend(std::string_view name, float targetWeight = 1, float fadeLength = 0.3f);
    /// Stops and rewinds. Weights stay as they were, so a clip stopped at full weight cross-fades back in at once.
    void Stop();
    void Stop(std::string_view name);
    void Rewind(std::string_view name);
    /// Writes the pose of the playing clips at their current times now, without advancing or firing events.
    void Sample();

    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    /// The state of a clip, or nullptr.
    AnimationState* Find(std::string_view name);
    const AnimationState* Find(std::string_view name) const;
    /// The state of a clip. A missing name is logged, and answers a detached state whose changes go nowhere.
    AnimationState& State(std::string_view name);
    AnimationState& operator[](std::string_view name) { return State(name); }
    /// Every clip's state, in the order they were added.
    std::deque<AnimationState>& Clips() { return states; }
    const std::deque<AnimationState>& Clips() const { return states; }
    int ClipCount() const { return static_cast<int>(states.size()); }
    /// Adds a clip under its own name or the one given; an existing state of that name takes the new clip.
    AnimationState& AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});

    /// Finds the bones again before the next step, after the tree has been rebuilt or re-dressed.
    void Rebind() { rebindDue = true; }

    /// Advances the clips by `seconds` of game time, writes the pose and fires the events; the world's
    /// animation phase calls it each step.
    void Advance(float seconds);

private:
    friend class AnimationState;
    void OnCreate() override;

    void StartState(AnimationState& state);
    void StopState(AnimationState& state);
    /// False when the clip ends its fade-out this step and so gives no pose.
    bool AdvanceState(AnimationState& state, int index, float seconds);
    void CollectEvents(const AnimationState& state, int index, double from, double to, bool includeFrom);
    void Bind(AnimationState& state);
    void WritePose();
    void PrefetchPose() const;
    void Write(AnimationChannel& channel, const glm::vec4& value);
    void FireEvents();
    void BindAll();
    int ChannelFor(engine::Object& target, CurveTarget kind);

    struct PendingEvent {
        int state;
        unsigned serial;
        const AnimationClip* clip;
        int event;
    };

    std::deque<AnimationState> states;
    std::unique_ptr<AnimationState> detached;  // answers State() for a missing name
    std::vector<AnimationChannel> channels;
    std::vector<int> order;  // the states that give this step's pose, highest layer first
    std::vector<PendingEvent> pending;
    std::shared_ptr<AnimationSystem> system;
    // The clip source's library, held while the component lives, so that a model that stays from one scene to
    // the next does not have its file read again for its clips.
    std::shared_ptr<ClipLibrary> library;
    bool rebindDue = false;
};

}  // namespace engine
