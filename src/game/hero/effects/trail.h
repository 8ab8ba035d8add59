#pragma once
// The bright band a swung weapon leaves: samples along the blade joined into a strip. The fixed trail keeps a
// number of samples and holds the band a moment after the swing; the timed trail ages each sample.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace hero {

struct TrailSection {
    glm::vec3 m_vertexUp{0};
    glm::vec3 m_vertexDown{0};
    float lastTime = 0;  // seconds of life left (timed trail)
};

struct StripMesh {
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colors;
    std::vector<int> triangles;
};

/// The strip over the samples, oldest first; u grows along it.
StripMesh BuildStrip(const std::vector<TrailSection>& sections, glm::vec4 color, float uOffset);

class FixedTrail {
public:
    float m_height = 1;
    float overLast = 0.2f;  // seconds the band stays after the swing
    int m_maxSection = 10;
    bool m_bCollectPoints = false;
    float m_overLast = 0;
    std::vector<TrailSection> m_sections;

    void ShowTrail(bool bShow);
    /// One frame with the blade at `position` pointing along `forward`; answers the band, empty when none.
    StripMesh Update(float dt, const glm::vec3& position, const glm::vec3& forward);
};

class TimedTrail {
public:
    float m_height = 1;
    float m_lastTime = 0.5f;
    glm::vec4 m_endColor{1};
    bool m_bCollectPoints = false;
    std::vector<TrailSection> m_sections;

    void ShowTrail(bool bShow);
    StripMesh Update(float dt, const glm::vec3& position, const glm::vec3& forward);
};

}  // namespace hero
