/*
 * Projects a target onto the arrow's plane with a closed formula instead of the camera's matrices.
 * OnStart picks the region, then OnUpdate feeds Place the offset from the parent, taken as the
 * camera, and applies the result. The target must be set before the first update, or the arrow
 * destroys itself.
 */
#include "game/coop/fight/arrow.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/material.h"
#include "engine/render/renderable.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "game/coop/rooms.h"
#include "game/core/system/orvek_sys.h"

ENGINE_COMPONENT(Orvek_UI_NetworkOtherPlayerLocation);

void Orvek_UI_NetworkOtherPlayerLocation::Describe(engine::Schema& s) {
    s.Field("renderer", renderer);
    s.Field("normalMtrl", normalMtrl);
    s.Field("dieMtrl", dieMtrl);
    s.Field("child_icon", child_icon);
    s.Field("child_background", child_background);
}

Orvek_UI_NetworkOtherPlayerLocation::Rect Orvek_UI_NetworkOtherPlayerLocation::RegionFor(bool largeScreen) {
    if (largeScreen) return {-0.667f, -0.5f, 1.333f, 1};
    return {-0.75f, -0.5f, 1.5f, 1};
}

Orvek_UI_NetworkOtherPlayerLocation::Placement Orvek_UI_NetworkOtherPlayerLocation::Place(const glm::vec3& d,
                                                                                          const Rect& r) {
    float k = -0.866f / (d.y + d.z);
    // A target level with the camera's plane makes the divisor 0. The large finite factor pushes
    // it to the edge, where an infinite one would turn a zero offset into NaN.
    if (!std::isfinite(k)) k = -1e6f;
    // The sign is forced negative so that a target behind the camera keeps its side. For d = (1,
    // -5, -5), k becomes -0.0866, which puts the arrow at about (-0.12, 0).
    if (k > 0) k = -k;
    Placement p;
    const float x = d.x * 1.414f * k, y = (d.z - d.y) * k;
    p.x = std::clamp(x, r.x, r.x + r.width);
    p.y = std::clamp(y, r.y, r.y + r.height);
    p.clamped = p.x != x || p.y != y;
    // Unsigned angle from (-1, 1) to (x, y), signed by which side of that diagonal the arrow lies.
    const glm::vec2 a = glm::normalize(glm::vec2(-1, 1));
    const glm::vec2 b(p.x, p.y);
    float angle = 0;
    // At the exact centre there is no direction to normalize, so the angle stays 0. Rounding can
    // push the dot product past 1, where acos gives NaN, hence the inner clamp.
    if (glm::dot(b, b) > 1e-12f)
        angle = glm::degrees(std::acos(std::clamp(glm::dot(a, glm::normalize(b)), -1.0f, 1.0f)));
    p.angle = p.x + p.y > 0 ? -angle : angle;
    return p;
}

void Orvek_UI_NetworkOtherPlayerLocation::OnStart() {
    m_rcRegion = RegionFor(Orvek_Sys::iPad);
    // A template cannot point into a model it places: without a renderer set, the first child's picture is it.
    if (!renderer && Object().ChildCount() > 0)
        renderer = Object().Child(0)->GetComponentInChildren<engine::Renderable>(true);
}

void Orvek_UI_NetworkOtherPlayerLocation::OnUpdate() {
    engine::Object* target = m_targetTrans.Get();
    if (!target) {
        Object().Destroy();
        return;
    }
    const Orvek_User* user = Orvek_UserManager::Instance().GetOrvekUser(target);
    const bool alive = !user || user->IsAlive();
    if (engine::Renderable* r = renderer.Get()) {
        auto want = alive ? normalMtrl : dieMtrl;
        if (want && r->SharedMaterial() != want) r->SetSharedMaterial(want);
    }
    engine::Object* camera = Object().Parent();
    const glm::vec3 d = target->Position() - (camera ? camera->Position() : glm::vec3(0));
    const Placement p = Place(d, m_rcRegion);
    Object().SetLocalPosition({p.x, p.y, Object().LocalPosition().z});
    for (auto* shown : {child_icon.Get(), child_background.Get()})
        if (shown && shown->ActiveSelf() != p.clamped) shown->SetActive(p.clamped);
    Object().SetLocalEulerAngles({0, 0, p.angle});
    // The opposite turn cancels the arrow's, as 45 and -45 do. The icon needs a holder between
    // itself and the arrow, or this would overwrite the turn just set.
    if (engine::Object* icon = child_icon.Get())
        if (engine::Object* holder = icon->Parent()) holder->SetLocalEulerAngles({0, 0, -p.angle});
}
