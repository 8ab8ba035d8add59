#pragma once
// The received poses of a copy (another member's avatar, or a monster owned elsewhere), newest first, and the two
// ways a copy follows them: carrying the newest movement forward for up to a second (the default), or showing the
// copy a little in the past, between two received poses. Fixed storage; pushing copies at most 19 entries.

#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

enum class InterpolationMode : int { INTERPOLATION = 0, EXTRAPOLATION = 1 };

class TransformBuffer {
public:
    struct State {
        double timestamp = 0;    // the sender's network time in ms at packing
        double averagePing = 0;  // the sender's average round trip in ms then
        glm::vec3 position{0};
        glm::quat rotation{1, 0, 0, 0};
    };
    static constexpr int kStates = 20;

    void Push(const State& state);
    int Count() const { return m_nUsedStateCount; }
    const State& At(int i) const { return m_arrBufferedState[i]; }

    /// Where a copy at `current` goes this frame. Times in ms except frameTime and forwardTime (s).
    glm::vec3 Extrapolate(const glm::vec3& current, double networkTimeMs, float frameTime, float forwardTime) const;
    /// The pose shown at renderTime (ms), between the buffered states.
    State Interpolate(double renderTimeMs) const;

private:
    std::array<State, kStates> m_arrBufferedState{};
    int m_nUsedStateCount = 0;
};
