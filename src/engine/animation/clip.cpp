/*
 * Turns clip files into shared data and samples their curves during play. RegisterClipResources
 * hooks the file readers into Resources, and Finish readies a filled clip's events and length.
 * After that, Evaluate computes a curve's value for a time, with FindKey locating the two keys
 * around it. Sampling changes nothing but the caller's cursor, so several players can share one
 * clip.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <fstream>
#include <glm/gtc/quaternion.hpp>
#include <mutex>
#include <sstream>

#include "engine/assets/log.h"
#include "engine/assets/resources.h"

namespace engine {

namespace {

// The key index i with times[i] <= t < times[i + 1], starting from the remembered one: playing forward or
// looping moves it by at most one key in a step, so the search is usually a single comparison.
int FindKey(const std::vector<float>& times, float t, int cursor) {
    // Needs at least two keys; Evaluate answers shorter curves itself. The clamp accepts any
    // cursor, including the n - 1 that Evaluate leaves past the end.
    const int last = static_cast<int>(times.size()) - 2;
    int i = std::clamp(cursor, 0, last);
    if (times[i] <= t) {
        if (times[i + 1] > t) return i;
        if (i + 1 <= last && times[i + 2] > t) return i + 1;
    } else if (i > 0 && times[i - 1] <= t) {
        return i - 1;
    }
    // After a jump, search them all: with keys at 0, 1, 2, 3, cursor 0 and t = 2.5, the first
    // later key is 3, so the answer is 2. Where keys share a time, the last of them wins.
    auto upper = std::upper_bound(times.begin(), times.end(), t);
    return std::clamp(static_cast<int>(upper - times.begin()) - 1, 0, last);
}

}  // namespace

glm::vec4 AnimationCurve::Evaluate(float t, int& cursor) const {
    const int n = static_cast<int>(std::min(times.size(), values.size()));
    if (n == 0) return glm::vec4(0);
    // Negated so that a NaN time also takes the first key instead of reaching the search.
    if (n == 1 || !(t > times[0])) {
        cursor = 0;
        return values[0];
    }
    if (t >= times[n - 1]) {
        cursor = n - 1;
        return values[n - 1];
    }
    const int i = FindKey(times, t, cursor);
    cursor = i;
    const float span = times[i + 1] - times[i];
    float u = span > 0 ? (t - times[i]) / span : 0;
    const bool quaternion = target == CurveTarget::Rotation && !eulerDegrees;
    switch (interpolation) {
        case Interpolation::Step:
            return values[i];
        case Interpolation::Smooth:
            // Eases in and out of each key: u = 0.25 becomes 0.15625, while 0, 0.5 and 1 stay put.
            u = u * u * (3 - 2 * u);
            [[fallthrough]];
        case Interpolation::Linear:
            if (quaternion) {
                // Keys lie a frame apart, where a normalised straight blend matches the arc to well under a
                // pixel and costs no trigonometry.
                const glm::vec4& a = values[i];
                glm::vec4 b = values[i + 1];
                // q and -q are the same rotation; without the flip the blend could take the long
                // way round.
                if (glm::dot(a, b) < 0) b = -b;
                const glm::vec4 v = glm::mix(a, b, u);
                const float lengthSquared = glm::dot(v, v);
                return lengthSquared > 0 ? v * glm::inversesqrt(lengthSquared) : a;
            }
            return glm::mix(values[i], values[i + 1], u);
        case Interpolation::CubicSpline: {
            if (outTangents.size() < values.size() || inTangents.size() < values.size())
                return glm::mix(values[i], values[i + 1], u);
            const float u2 = u * u, u3 = u2 * u;
            // Tangents are slopes per second, hence the factor span. Halfway between values 0 and
            // 1 that lie 2 s apart, with out tangent 1 and in tangent 0, this gives 0.25 + 0.5 =
            // 0.75.
            glm::vec4 v = (2 * u3 - 3 * u2 + 1) * values[i] + (u3 - 2 * u2 + u) * span * outTangents[i] +
                          (-2 * u3 + 3 * u2) * values[i + 1] + (u3 - u2) * span * inTangents[i + 1];
            if (quaternion) {
                const float len = glm::length(v);
                if (len > 0) v /= len;
            }
            return v;
        }
    }
    return values[i];
}

void AnimationClip::Finish() {
    // CollectEvents stops at the first event past its range, so order matters; the stable sort
    // keeps events of equal time in file order.
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    // Length only grows: a preset 2 s with a last key at 1.5 and an event at 2.4 becomes 2.4.
    for (const AnimationCurve& curve : curves)
        if (!curve.times.empty()) length = std::max(length, curve.times.back());
    for (const AnimationEvent& event : events) length = std::max(length, event.time);
}

std::shared_ptr<const AnimationClip> ClipLibrary::Find(std::string_view name) const {
    // If names repeat, the first clip in file order wins.
    for (const auto& clip : clips)
        if (clip->name == name) return clip;
    return nullptr;
}

void RegisterClipResources() {
    static std::once_flag once;
    std::call_once(once, [] {
        Resources::RegisterKind<ClipLibrary>(
            {".glb"}, [](const std::filesystem::path& file, std::string_view) -> std::shared_ptr<ClipLibrary> {
                std::string error;
                auto library = ReadGlbClips(file, error);
                if (!library) log::Error("Cannot read the clips of {}: {}", file.string(), error);
                return library;
            });
        Resources::RegisterKind<AnimationClip>(
            {".anim.json"},
            [](const std::filesystem::path& file, std::string_view path) -> std::shared_ptr<AnimationClip> {
                std::ifstream in(file, std::ios::binary);
                std::stringstream text;
                text << in.rdbuf();
                std::string error;
                // A failed open skips the parser; an empty file still reaches it, as empty text.
                auto clip = in ? ReadJsonClip(text.str(), error) : nullptr;
                if (!in) error = "the file cannot be read";
                if (!clip) {
                    log::Error("Cannot read the clip {}: {}", file.string(), error);
                    return nullptr;
                }
                if (clip->name.empty()) {
                    // An unnamed clip takes the last part of its resource path: "props/door" gives
                    // "door".
                    const auto slash = path.find_last_of('/');
                    clip->name = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
                }
                return clip;
            });
    });
}

}  // namespace engine
