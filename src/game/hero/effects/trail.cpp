/*
 * Both trails turn blade samples into a strip mesh rebuilt on every Update. ShowTrail starts or
 * stops collecting, and starting clears old samples so that two swings are never joined. Each new
 * sample is preceded by a midpoint section that smooths the curve, so the first frame yields no
 * band and the second has three sections. The order of m_sections, oldest first, is what
 * BuildStrip relies on.
 */
#include "game/hero/effects/trail.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace hero {
namespace {

glm::vec3 Toward(const glm::vec3& from, const glm::vec3& to) {
    glm::vec3 d = to - from;
    float len = glm::length(d);
    // Coinciding points give a zero vector instead of a division by zero.
    return len > 1e-6f ? d / len : glm::vec3(0);
}

}  // namespace

StripMesh BuildStrip(const std::vector<TrailSection>& s, glm::vec4 color, float uOffset) {
    StripMesh m;
    size_t n = s.size();
    if (n < 2) return m;
    for (size_t i = 0; i < n; ++i) {
        float u = std::min(1.0f, static_cast<float>(i) / static_cast<float>(n)) + uOffset;
        m.vertices.push_back(s[i].m_vertexUp);
        m.vertices.push_back(s[i].m_vertexDown);
        m.uvs.push_back({u, 0});
        m.uvs.push_back({u, 1});
        m.colors.push_back(color);
        m.colors.push_back(color);
    }
    for (int i = 0; i + 1 < static_cast<int>(n); ++i) {
        int a = 2 * i;
        // Section i owns vertices 2i (up) and 2i + 1 (down), so two triangles join it to the next
        // section; three sections give 12 indices.
        m.triangles.insert(m.triangles.end(), {a, a + 1, a + 2, a + 2, a + 1, a + 3});
    }
    return m;
}

void FixedTrail::ShowTrail(bool bShow) {
    if (bShow) m_sections.clear();
    m_bCollectPoints = bShow;
}

StripMesh FixedTrail::Update(float dt, const glm::vec3& p, const glm::vec3& f) {
    if (m_bCollectPoints) {
        TrailSection next{.m_vertexUp = p + f * m_height * 0.8f, .m_vertexDown = p + f * m_height * 0.2f};
        if (!m_sections.empty()) {
            const TrailSection& last = m_sections.back();
            TrailSection mid;
            mid.m_vertexDown = (last.m_vertexDown + next.m_vertexDown) * 0.5f;
            glm::vec3 u = (last.m_vertexUp + next.m_vertexUp) * 0.5f;
            // Averaging two blade directions shortens the blade, so the midpoint is stretched back
            // to 0.6, the 0.8 - 0.2 span at height 1.
            mid.m_vertexUp = mid.m_vertexDown + 0.6f * Toward(mid.m_vertexDown, u);
            m_sections.push_back(mid);
        }
        m_sections.push_back(next);
        // Rearmed on every collecting frame, so the hold starts in full once collecting stops.
        m_overLast = overLast;
    } else if (m_overLast > 0.001f) {
        m_overLast -= dt;
        if (m_overLast < 0.001f) m_sections.clear();
    }
    if (m_sections.size() < 2) return {};
    while (static_cast<int>(m_sections.size()) > m_maxSection) m_sections.erase(m_sections.begin());
    return BuildStrip(m_sections, glm::vec4(1), 0.01f);
}

void TimedTrail::ShowTrail(bool bShow) {
    if (bShow) m_sections.clear();
    m_bCollectPoints = bShow;
}

StripMesh TimedTrail::Update(float dt, const glm::vec3& p, const glm::vec3& f) {
    if (!m_bCollectPoints) {
        m_sections.clear();
        return {};
    }
    TrailSection next{.m_vertexUp = p + f * m_height, .m_vertexDown = p, .lastTime = m_lastTime};
    if (!m_sections.empty()) {
        const TrailSection& last = m_sections.back();
        TrailSection mid;
        mid.m_vertexDown = (last.m_vertexDown + next.m_vertexDown) * 0.5f;
        mid.m_vertexUp = mid.m_vertexDown + Toward(mid.m_vertexDown, (last.m_vertexUp + next.m_vertexUp) * 0.5f);
        // The averaged life keeps lifetimes rising from oldest to newest, so expiry below eats the
        // band from its tail.
        mid.lastTime = (last.lastTime + next.lastTime) * 0.5f;
        m_sections.push_back(mid);
    }
    m_sections.push_back(next);
    for (auto& s : m_sections) s.lastTime -= dt;
    std::erase_if(m_sections, [](const TrailSection& s) { return s.lastTime < 0; });
    if (m_sections.size() < 2) return {};
    return BuildStrip(m_sections, m_endColor, 0);
}

}  // namespace hero
