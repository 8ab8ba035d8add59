/*
 * Projects the target's offset onto the HUD, clamps the point into a rectangle and turns the
 * marker toward it; OnUpdate feeds PlaceMarker from the scene and applies what it returns.
 */
#include "game/story/village/destination_marker.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/assets/log.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"

ENGINE_COMPONENT(Orvek_NPC_Desination);

std::optional<village::MarkerPlace> village::PlaceMarker(glm::vec3 d, const OrvekRect& region) {
    // The play camera looks 45 degrees down: height and depth together give the screen's vertical.
    float along = d.y + d.z;
    if (std::abs(along) < 1e-6f) return std::nullopt;
    float a = -0.866f / along;
    // Keeps a negative for either sign of along: 2 and -2 both give -0.433, so the sign of along
    // never mirrors the point.
    if (a > 0) a = -a;
    glm::vec2 p{d.x * 1.414f * a, (d.z - d.y) * a};
    MarkerPlace place;
    glm::vec2 lo{region.x, region.y}, hi{region.x + region.width, region.y + region.height};
    glm::vec2 c = glm::clamp(p, lo, hi);
    place.clamped = c != p;
    place.position = c;
    const glm::vec2 up{-1, 1};
    float len = glm::length(c);
    float angle = 0;
    if (len > 1e-6f) {
        // Rounding can push the quotient just past 1, where acos gives NaN.
        float cosine = std::clamp(glm::dot(up, c) / (glm::length(up) * len), -1.0f, 1.0f);
        angle = glm::degrees(std::acos(cosine));
    }
    // Roll 0 faces up and left, and acos gives only the size of the turn. For c = (0.75, 0) it is
    // 135 degrees; the sum is positive, so roll is -135, clockwise to the right.
    place.roll = c.x + c.y > 0 ? -angle : angle;
    return place;
}

void Orvek_NPC_Desination::Describe(engine::Schema& s) {
    s.Field("targetTrs", targetTrs);
    s.Field("child_icon", child_icon);
    s.Field("child_background", child_background);
}

void Orvek_NPC_Desination::OnStart() {
    if (!targetTrs) engine::log::Error("targetTrs is Null!!");
    if (Orvek_Sys::iPad) region = {-0.667f, -0.5f, 1.333f, 1};
}

void Orvek_NPC_Desination::OnUpdate() {
    engine::Object* target = targetTrs.Get();
    if (!target) {
        Object().Destroy();
        return;
    }
    glm::vec3 from = Object().Parent() ? Object().Parent()->Position() : glm::vec3(0);
    auto place = village::PlaceMarker(target->Position() - from, region);
    // Without a place the marker keeps its last position and visibility for this frame.
    if (!place) return;
    glm::vec3 local = Object().LocalPosition();
    Object().SetLocalPosition({place->position.x, place->position.y, local.z});
    for (auto* part : {child_icon.Get(), child_background.Get()})
        if (part) part->SetActive(place->clamped);
    Object().SetLocalEulerAngles({0, 0, place->roll});
    if (engine::Object* icon = child_icon.Get())
        if (icon->Parent()) icon->Parent()->SetLocalEulerAngles({0, 0, -place->roll});
}
