/*
 * Shifts received poses into a fixed array, newest at index 0, and works out from neighbouring
 * entries where a copy should stand.
 */
#include "game/coop/transform_buffer.h"

#include <algorithm>
#include <cmath>

namespace {
// Eight times the smallest positive single-precision value: anything below counts as no distance or no time.
constexpr double kZero = 1.12e-44;
}  // namespace

void TransformBuffer::Push(const State& state) {
    for (int i = kStates - 1; i > 0; --i) m_arrBufferedState[i] = m_arrBufferedState[i - 1];
    m_arrBufferedState[0] = state;
    m_nUsedStateCount = std::min(m_nUsedStateCount + 1, kStates);
}

glm::vec3 TransformBuffer::Extrapolate(const glm::vec3& current, double networkTimeMs, float frameTime,
                                       float forwardTime) const {
    const State& newest = m_arrBufferedState[0];
    const double age = (networkTimeMs - newest.timestamp) * 0.001;
    if (m_nUsedStateCount < 2 || age >= forwardTime) return newest.position;
    const State& before = m_arrBufferedState[1];
    const double distance = glm::length(newest.position - before.position);
    const double span = (newest.timestamp - before.timestamp) * 0.001;
    if (std::abs(distance) < kZero || std::abs(span) < kZero) return newest.position;
    const glm::vec3 direction = (newest.position - before.position) / static_cast<float>(distance);
    const double speed = distance / span;
    const glm::vec3 target = newest.position + direction * static_cast<float>(speed * age);
    // With poses at x 0 and 1 sent 100 ms apart, speed is 10; at age 0.2 s the target is x 3, and
    // a 0.02 s frame covers 0.2 of the gap, so a copy at 1 moves to 1.4. A negative speed, from
    // timestamps out of order, clamps to 0 and leaves the copy where it is.
    const float fraction = std::clamp(static_cast<float>(speed * frameTime), 0.0f, 1.0f);
    return current + (target - current) * fraction;
}

TransformBuffer::State TransformBuffer::Interpolate(double renderTimeMs) const {
    if (m_nUsedStateCount == 0 || m_arrBufferedState[0].timestamp <= renderTimeMs) return m_arrBufferedState[0];
    int i = 0;
    while (i < m_nUsedStateCount && m_arrBufferedState[i].timestamp > renderTimeMs) ++i;
    if (i == m_nUsedStateCount) i = m_nUsedStateCount - 1;
    const State& older = m_arrBufferedState[i];
    // For poses at 1000, 900 and 800 ms and a render time of 850, i stops at 2 and t is 0.5
    // between 800 and 900. With a single pose, max keeps the index at 0 and both names mean the
    // same entry.
    const State& newer = m_arrBufferedState[std::max(i - 1, 0)];
    const float span = static_cast<float>(newer.timestamp - older.timestamp);
    float t = span > 0.001f ? static_cast<float>(renderTimeMs - older.timestamp) / span : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    // The rotation comes from the newer pose unblended; only the position is mixed.
    State shown = newer;
    shown.position = older.position + (newer.position - older.position) * t;
    return shown;
}
