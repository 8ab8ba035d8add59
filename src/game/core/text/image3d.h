#pragma once
// Pictures inside the 3D scenes and screens without a sprite toolkit: a textured quad cut from an icon atlas, and a
// sprite-sheet animation stepped frame by frame on its object's material.

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/system/orvek_sys.h"

namespace engine {
class Material;
}

/// One textured quad in the object's local x-y plane, upright seen from the side its forward axis points to.
class Orvek_S_Image3D : public engine::Component {
public:
    bool bNeedForward = true;  // turn the object to the world forward axis every frame

    void Describe(engine::Schema& schema) override;
    /// uvRect is (x, y, width, height) in texture coordinates; vertices are the four corners.
    void AddImage(std::shared_ptr<engine::Material> mat, const OrvekRect& uvRect,
                  const std::vector<glm::vec3>& vertices);
    /// A quad of that world size centred on the object.
    void AddImage(std::shared_ptr<engine::Material> mat, const OrvekRect& uvRect, glm::vec2 size);

private:
    void OnCreate() override;
    void OnUpdate() override;
};

/// Steps the material's texture offset over a grid of cells, each held for a number of frames.
class UVAnimation : public engine::Component {
public:
    bool loop = false;  // when false the object is destroyed at the end of the first cycle
    int uCount = 1;     // cells per row
    int vCount = 1;     // rows
    float uCell = 0, vCell = 0;
    int cellIndex = 0;              // counted row by row from the top-left cell
    std::vector<int> frameList{0};  // frames each cell is held
    int fCount = 0;                 // frames left before the next cell

    void Describe(engine::Schema& schema) override;
    void OnUVAnimation();
    void OffUVAnimation();
    /// The texture offset of a cell.
    glm::vec2 CellOffset(int index) const;

private:
    void OnStart() override;
    void OnUpdate() override;
    int Hold(int index) const;
    void ShowCell(int index);
};
