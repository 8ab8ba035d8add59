/*
 * Puts a textured quad on an object's renderer, and separately plays a sprite sheet by moving a
 * material's texture offset. The quad is written once by AddImage into the mesh that OnCreate
 * provides. The animation counts updates, not seconds: fCount runs down, then cellIndex moves on
 * and the new cell's offset goes to the material. Its cell sizes are computed in OnStart, and
 * CellOffset depends on them.
 */
#include "game/core/text/image3d.h"

#include "engine/assets/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"

ENGINE_COMPONENT(Orvek_S_Image3D);
ENGINE_COMPONENT(UVAnimation);

void Orvek_S_Image3D::Describe(engine::Schema& schema) { schema.Field("bNeedForward", bNeedForward); }

// Provides the renderer and mesh that AddImage writes into.
void Orvek_S_Image3D::OnCreate() {
    auto* renderer = Object().GetComponent<engine::MeshRenderer>();
    if (!renderer) renderer = Object().AddComponent<engine::MeshRenderer>();
    if (!renderer->mesh) renderer->mesh = std::make_shared<engine::Mesh>(Object().Name() + " image");
}

void Orvek_S_Image3D::AddImage(std::shared_ptr<engine::Material> mat, const OrvekRect& uvRect,
                               const std::vector<glm::vec3>& vertices) {
    auto* renderer = Object().GetComponent<engine::MeshRenderer>();
    if (!renderer) return;
    renderer->SetSharedMaterial(std::move(mat));
    if (vertices.size() != 4) engine::log::Error("Wrong vertices number!!");
    const float xMax = uvRect.x + uvRect.width, yMax = uvRect.y + uvRect.height;
    engine::Mesh& mesh = *renderer->mesh;
    mesh.Clear();
    mesh.positions = vertices;
    // Fixes the order of the corners: the picture's top left, bottom left, top right, bottom
    // right. Vertices in another order show it mirrored or twisted.
    mesh.uvs = {{uvRect.x, yMax}, {uvRect.x, uvRect.y}, {xMax, yMax}, {xMax, uvRect.y}};
    mesh.colors.assign(4, glm::vec4(1));
    mesh.normals.assign(4, glm::vec3(0, 0, 1));
    mesh.subMeshes[0] = {0, 1, 2, 2, 1, 3};
    mesh.MarkChanged();
}

void Orvek_S_Image3D::AddImage(std::shared_ptr<engine::Material> mat, const OrvekRect& uvRect, glm::vec2 size) {
    const float w = size.x / 2, h = size.y / 2;
    // The picture's left edge lies at +x, as seen from the forward side. A size of 2x1 gives
    // corners at x = 1 and -1, y = 0.5 and -0.5.
    AddImage(std::move(mat), uvRect, {{w, h, 0}, {w, -h, 0}, {-w, h, 0}, {-w, -h, 0}});
}

void Orvek_S_Image3D::OnUpdate() {
    // Overrides a rotation set elsewhere on every update; clear bNeedForward to keep one.
    if (bNeedForward) Object().SetForward({0, 0, 1});
}

void UVAnimation::Describe(engine::Schema& schema) {
    schema.Field("loop", loop);
    schema.Field("uCount", uCount);
    schema.Field("vCount", vCount);
    schema.Field("frameList", frameList);
    schema.Event("OnUVAnimation", &UVAnimation::OnUVAnimation);
    schema.Event("OffUVAnimation", &UVAnimation::OffUVAnimation);
}

// A cell missing from a too-short frame list is held for one frame.
int UVAnimation::Hold(int index) const {
    return index >= 0 && index < static_cast<int>(frameList.size()) ? frameList[static_cast<size_t>(index)] : 0;
}

glm::vec2 UVAnimation::CellOffset(int index) const {
    // In a grid of 4 columns and 2 rows, index 5 is column 1, row 1, giving (0.25, 0). Row + 1 is
    // used because v rises from the bottom while rows count from the top.
    const int column = index % uCount, row = index / uCount;
    return {uCell * static_cast<float>(column), 1 - vCell * static_cast<float>(row + 1)};
}

void UVAnimation::ShowCell(int index) {
    if (auto* renderer = Object().GetComponent<engine::MeshRenderer>())
        if (engine::Material* own = renderer->GetMaterial(0)) own->textureOffset = CellOffset(index);
}

void UVAnimation::OnStart() {
    // Counts below 1 are raised first because the cell sizes divide by them.
    if (uCount <= 0) uCount = 1;
    if (vCount <= 0) vCount = 1;
    if (static_cast<int>(frameList.size()) < uCount * vCount)
        engine::log::Error("The Frame List length is not correct!!");
    cellIndex = 0;
    fCount = Hold(0);
    uCell = 1.0f / static_cast<float>(uCount);
    vCell = 1.0f / static_cast<float>(vCount);
    if (auto* renderer = Object().GetComponent<engine::MeshRenderer>())
        if (engine::Material* own = renderer->GetMaterial(0)) {
            // Shrinks the visible part of the texture to one cell; the offset then selects which.
            own->textureScale = {uCell, vCell};
            own->textureOffset = CellOffset(0);
        }
}

void UVAnimation::OnUpdate() {
    if (fCount > 0) {
        --fCount;
        return;
    }
    // Past the last cell the index wraps to 0, so with 8 cells index 7 is followed by 0, or by the
    // object's destruction when not looping.
    if (++cellIndex >= uCount * vCount) {
        cellIndex = 0;
        if (!loop) Object().Destroy();
    }
    fCount = Hold(cellIndex);
    ShowCell(cellIndex);
    // The update that shows a cell counts as its first frame: a hold of 3 leaves 2, and the cell
    // changes three updates later.
    --fCount;
}

// Rewinds and activates the object, counting the current frame as the first of cell 0's hold.
void UVAnimation::OnUVAnimation() {
    cellIndex = 0;
    fCount = Hold(0) - 1;
    Object().SetActive(true);
}

// Rewinds before deactivating; OnUVAnimation sets the same counters again, so the pair can be used
// repeatedly.
void UVAnimation::OffUVAnimation() {
    cellIndex = 0;
    fCount = Hold(0);
    Object().SetActive(false);
}
