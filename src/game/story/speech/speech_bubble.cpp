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
constexpr float kDepthMargin = 0.3f;    // paper left above and below the lines
constexpr float kShallowest = 0.45f;    // of the board's own depth
constexpr float kEdge = 10;             // logical pixels kept clear at the screen's sides
constexpr float kTopBand = 0.16f;       // of the screen's height, kept clear at its top for the HUD's bars
constexpr float kFarthestShift = 2.5f;  // metres

engine::Object* Board(const engine::Object& box) {
    for (engine::Object* child : box.Children())
        if (child->Name() == "bubble") return child;
    return nullptr;
}

/// Where the lines of text lie in the box's own units: half the widest line's width and the depths of the top and
/// bottom of the lines. A negative width when the box shows none.
struct LinesExtent {
    float halfWidth = -1;
    float top = 0, bottom = 0;
};

LinesExtent Lines(const engine::Object& box) {
    LinesExtent e;
    for (engine::Object* child : box.Children()) {
        if (!child->GetComponent<Orvek_S_Font3D>() || !child->ActiveSelf()) continue;
        auto* renderer = child->GetComponent<engine::MeshRenderer>();
        if (!renderer || !renderer->mesh || renderer->mesh->positions.empty()) continue;
        glm::vec2 lo{1e9f}, hi{-1e9f};
        for (const glm::vec3& p : renderer->mesh->positions) {
            lo = glm::min(lo, glm::vec2(p));
            hi = glm::max(hi, glm::vec2(p));
        }
        const glm::vec3 scale = glm::abs(child->LocalScale());
        const float z = child->LocalPosition().z, halfHeight = (hi.y - lo.y) * 0.5f * scale.y;
        const bool first = e.halfWidth < 0;
        e.top = first ? z - halfHeight : std::min(e.top, z - halfHeight);
        e.bottom = first ? z + halfHeight : std::max(e.bottom, z + halfHeight);
        e.halfWidth = std::max(e.halfWidth, (hi.x - lo.x) * 0.5f * scale.x);
    }
    return e;
}

}  // namespace

void FitBoardToLines(engine::Object& box) {
    engine::Object* board = Board(box);
    if (!board) return;
    const LinesExtent lines = Lines(box);
    if (lines.halfWidth < 0) {
        board->SetLocalScale({1, 1, 1});
        board->SetLocalPosition({0, 0, 0});
        return;
    }
    // Narrowed about the lines' middle across, and made as deep as the lines with a margin, centred on them.
    const float sx = std::clamp((lines.halfWidth + kMargin) / kHalfWidth, kNarrowest, 1.0f);
    const float sz = std::clamp((lines.bottom - lines.top + 2 * kDepthMargin) / (2 * kHalfDepth), kShallowest, 1.0f);
    const float middle = sz < 1 ? (lines.top + lines.bottom) / 2 : kCentreZ;
    board->SetLocalScale({sx, 1, sz});
    board->SetLocalPosition({kCentreX * (1 - sx), 0, middle - kCentreZ * sz});
}

void KeepOnScreen(engine::Object& holder, const engine::Object& box, glm::vec3 restLocal) {
    holder.SetLocalPosition(restLocal);
    engine::Camera* camera = engine::Camera::Main(holder.GetWorld());
    if (!camera || std::abs(box.LocalScale().x) < 1e-3f) return;
    const engine::Object* board = Board(box);
    const engine::Object& shape = board ? *board : box;  // the board as built, placed and sized by FitBoardToLines
    const std::array<glm::vec3, 4> corners{glm::vec3(kCentreX - kHalfWidth, 0, kCentreZ - kHalfDepth),
                                           glm::vec3(kCentreX + kHalfWidth, 0, kCentreZ - kHalfDepth),
                                           glm::vec3(kCentreX - kHalfWidth, 0, kTailZ),
                                           glm::vec3(kCentreX + kHalfWidth, 0, kTailZ)};
    const glm::vec4 view = camera->PixelRect();
    const glm::vec3 rest = holder.Position();
    // A move changes the board's distance and so its size on the screen: a few corrections settle it.
    for (int pass = 0; pass < 4; ++pass) {
        glm::vec2 lo{1e9f}, hi{-1e9f};
        for (const glm::vec3& c : corners) {
            const glm::vec3 p = camera->WorldToScreenPoint(shape.TransformPoint(c));
            if (p.z <= 0) return;  // behind the camera: nothing to keep in view
            lo = glm::min(lo, glm::vec2(p));
            hi = glm::max(hi, glm::vec2(p));
        }
        float dx = 0, dy = 0;
        const float top = view.y + view.w * (1 - kTopBand);
        if (hi.y > top) dy = top - hi.y;
        if (hi.x - lo.x < view.z - 2 * kEdge) {
            if (lo.x < view.x + kEdge) dx = view.x + kEdge - lo.x;
            if (hi.x > view.x + view.z - kEdge) dx = view.x + view.z - kEdge - hi.x;
        }
        if (std::abs(dx) < 0.5f && std::abs(dy) < 0.5f) return;
        // Pixels per metre along the world's up and the camera's right, at the board.
        const glm::vec3 at = shape.TransformPoint({kCentreX, 0, kCentreZ});
        const glm::vec3 right = camera->Object().Right();
        const glm::vec2 base{camera->WorldToScreenPoint(at)};
        const float perUp = camera->WorldToScreenPoint(at + glm::vec3(0, 1, 0)).y - base.y;
        const float perRight = camera->WorldToScreenPoint(at + right).x - base.x;
        glm::vec3 shift{0};
        if (dy != 0 && perUp > 1e-3f) shift.y = dy / perUp;
        if (dx != 0 && std::abs(perRight) > 1e-3f) shift += right * (dx / perRight);
        glm::vec3 moved = holder.Position() + shift - rest;
        if (glm::length(moved) > kFarthestShift) moved *= kFarthestShift / glm::length(moved);
        holder.SetPosition(rest + moved);
    }
}

}  // namespace story
