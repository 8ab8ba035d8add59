#pragma once
// A monster's four elemental resistances drawn as a filled four-pointed star: one mesh of four triangles round a
// centre, each axis reaching out along its own direction in proportion to its value. The compendium sets the
// values when it opens a monster. The axes' directions and ranges are scene data; the mesh is the object's own.

#include <array>
#include <memory>

#include "engine/scene/component.h"

namespace engine {
class Mesh;
}

class Orvek_ResistanceDescribe : public engine::Component {
public:
    enum TYPE { FIRE = 0, ICE = 1, POISION = 2, LIGHT = 3, MAX = 4 };
    struct Info {
        glm::vec3 dir{0};  // the axis's direction and full length, local units
        float min = 0, max = 100;
        float value = 0;
    };
    std::array<Info, MAX> infos;

    void Describe(engine::Schema& schema) override;
    /// Stores the value of one axis and rebuilds the star; MAX and other types change nothing.
    void SetValue(int type, int value);
    /// The tip of an axis: at the centre for the range's minimum (or an empty range), at `dir` for its maximum;
    /// values beyond the range point past it.
    static glm::vec3 Tip(const Info& info);
    const std::shared_ptr<engine::Mesh>& Mesh() const { return mesh; }

private:
    std::shared_ptr<engine::Mesh> mesh;
    void OnCreate() override;
    void Rebuild();
};
