#pragma once
// An animation clip: keyed curves on an object tree plus timed events. Clips are assets, shared by every
// Animation component that plays them and never changed once loaded; what changes while playing (time, weight,
// key cursors) lives in the player.
//
// A curve names its target by a child path relative to the animated object ("Bip01/Bip01 Pelvis"; empty for the
// object itself). Skeletal clips come from a .glb's animations, property clips from .anim.json (docs/formats.md).

#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event_arg.h"

namespace engine {

/// What a clip does at its end: stop and rewind, start again, or keep its last pose until stopped.
enum class WrapMode { Once, Loop, Hold };

/// What a curve drives on its target.
enum class CurveTarget {
    Position,  // local position
    Rotation,  // local rotation; values are quaternions (x, y, z, w), or Euler degrees when eulerDegrees is set
    Scale,     // local scale
    Color,     // r g b a, through the "color" property writer
    Offset,    // texture offset u v, through the "offset" property writer
    Volume,    // through the "volume" property writer
    Active,    // the object's own active flag; above 0.5 is on
};

enum class Interpolation { Linear, Step, Smooth, CubicSpline };

struct AnimationCurve {
    std::string path;
    CurveTarget target = CurveTarget::Position;
    Interpolation interpolation = Interpolation::Linear;
    /// Rotation keys hold Euler degrees (z, then x, then y) rather than quaternions; they are interpolated as
    /// angles, so that a key of 360 after one of 0 makes a full turn.
    bool eulerDegrees = false;
    /// Key times in seconds, ascending, and one value per key (unused components are 0).
    std::vector<float> times;
    std::vector<glm::vec4> values;
    /// Cubic spline tangents, one pair per key; empty for the other interpolations.
    std::vector<glm::vec4> inTangents, outTangents;

    /// The value at a time, clamped to the first and last keys. `cursor` is the caller's remembered key index,
    /// so that playing forward finds the key in constant time; any value is safe to pass.
    glm::vec4 Evaluate(float time, int& cursor) const;
};

struct AnimationEvent {
    float time = 0;        // seconds from the clip's start
    std::string function;  // the event or message the animated object's components answer
    EventArg arg;
};

class AnimationClip {
public:
    std::string name;
    float length = 0;  // seconds
    WrapMode wrapMode = WrapMode::Once;
    float frameRate = 30;
    std::vector<AnimationCurve> curves;
    /// Sorted by time.
    std::vector<AnimationEvent> events;

    /// Sorts the events and makes the length cover every key and event; loaders call it last.
    void Finish();
};

/// Every clip of one .glb, in file order.
class ClipLibrary {
public:
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    std::shared_ptr<const AnimationClip> Find(std::string_view name) const;
};

/// Reads the clips of a .glb. A damaged file or clip answers nullptr and says why in `error`.
std::shared_ptr<ClipLibrary> ReadGlbClips(const std::filesystem::path& file, std::string& error);
/// Reads a property clip document (.anim.json). nullptr and a reason in `error` when it is malformed.
std::shared_ptr<AnimationClip> ReadJsonClip(std::string_view text, std::string& error);

/// Teaches Resources to load ClipLibrary from .glb and AnimationClip from .anim.json. Safe to call repeatedly;
/// the Animation component calls it before it loads anything.
void RegisterClipResources();

}  // namespace engine
