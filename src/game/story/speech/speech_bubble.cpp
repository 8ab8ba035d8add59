#include "game/story/speech/speech_bubble.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/text/font3d.h"

namespace story {

namespace {

// The board as the speech bubble model builds it, in the box's own units: its middle and half its width and depth.
constexpr float kCentreX = 2.3f, kCentreZ = -1.55f;
constexpr float kHalfWidth = 4.0f, kHalfDepth = 1.15f;
constexpr float kTailZ = 0.3f;          // the tail's tip, below the board
constexpr float kMargin = 0.55f;        // paper left either side of the widest line
constexpr float kNarrowest = 0.3f;      // of the board's own width
constexpr float kEdge = 10;             // logical pixels kept clear at the screen's edges
constexpr float kFarthestShift = 1.5f;  // metres

engine::Object* Board(const engine::Object& box) {
    for (engine::Object* child : box.Children())
        if (child->Name() == "bubble") return child;
    return nullptr;
}

/// Half the width of the widest line, in the box's units, or a negative number when it shows none.
float WidestHalfLine(const engine::Object& box) {
    float widest = -1;
    for (engine::Object* child : box.Children()) {
        if (!child->GetComponent<Orvek_S_Font3D>()) continue;
        auto* renderer = child->GetComponent<engine::MeshRenderer>();
        if (!renderer || !renderer->mesh || renderer->mesh->positions.empty()) continue;
        float lo = 1e9f, hi = -1e9f;
        for (const glm::vec3& p : renderer->mesh->positions) {
            lo = std::min(lo, p.x);
            hi = std::max(hi, p.x);
        }
        widest = std::max(widest, (hi - lo) * 0.5f * std::abs(child->LocalScale().x));
    }
    return widest;
}

}  // namespace

void FitBoardToLines(engine::Object& box) {
    engine::Object* board = Board(box);
    if (!board) return;
    const float half = WidestHalfLine(box);
    const float s = half < 0 ? 1.0f : std::clamp((half + kMargin) / kHalfWidth, kNarrowest, 1.0f);
    // Narrowed about the lines' middle, which the board shares.
    board->SetLocalScale({s, 1, 1});
    board->SetLocalPosition({kCentreX * (1 - s), 0, 0});
}

void KeepOnScreen(engine::Object& holder, const engine::Object& box, glm::vec3 restLocal) {
    holder.SetLocalPosition(restLocal);
    engine::Camera* camera = engine::Camera::Main(holder.GetWorld());
    if (!camera || std::abs(box.LocalScale().x) < 1e-3f) return;
    const engine::Object* board = Board(box);
    const float half = kHalfWidth * (board ? std::abs(board->LocalScale().x) : 1.0f);
    const std::array<glm::vec3, 4> corners{
        glm::vec3(kCentreX - half, 0, kCentreZ - kHalfDepth), glm::vec3(kCentreX + half, 0, kCentreZ - kHalfDepth),
        glm::vec3(kCentreX - half, 0, kTailZ), glm::vec3(kCentreX + half, 0, kTailZ)};
    glm::vec2 lo{1e9f}, hi{-1e9f};
    for (const glm::vec3& c : corners) {
        const glm::vec3 p = camera->WorldToScreenPoint(box.TransformPoint(c));
        if (p.z <= 0) return;  // behind the camera: nothing to keep in view
        lo = glm::min(lo, glm::vec2(p));
        hi = glm::max(hi, glm::vec2(p));
    }
    const glm::vec4 view = camera->PixelRect();
    float dx = 0, dy = 0;
    if (hi.y > view.y + view.w - kEdge) dy = view.y + view.w - kEdge - hi.y;
    if (hi.x - lo.x < view.z - 2 * kEdge) {
        if (lo.x < view.x + kEdge) dx = view.x + kEdge - lo.x;
        if (hi.x > view.x + view.z - kEdge) dx = view.x + view.z - kEdge - hi.x;
    }
    if (dx == 0 && dy == 0) return;
    // Pixels per metre along the world's up and the camera's right, at the board.
    const glm::vec3 at = box.TransformPoint({kCentreX, 0, kCentreZ});
    const glm::vec3 right = camera->Object().Right();
    const glm::vec2 base{camera->WorldToScreenPoint(at)};
    const float perUp = camera->WorldToScreenPoint(at + glm::vec3(0, 1, 0)).y - base.y;
    const float perRight = camera->WorldToScreenPoint(at + right).x - base.x;
    glm::vec3 shift{0};
    if (dy != 0 && perUp > 1e-3f) shift.y = std::max(dy / perUp, -kFarthestShift);
    if (dx != 0 && std::abs(perRight) > 1e-3f)
        shift += right * std::clamp(dx / perRight, -kFarthestShift, kFarthestShift);
    holder.SetPosition(holder.Position() + shift);
}

}  // namespace story
