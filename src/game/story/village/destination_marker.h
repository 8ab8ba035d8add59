#pragma once
// A HUD marker that slides along the edge of a screen rectangle toward a target lying outside it, and hides while
// the target is inside. It sits under a parent node of the HUD; its icon hangs under a node of its own, which
// counter-turns so that the icon stays upright. A marker whose target is gone removes itself.

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/core/system/orvek_sys.h"

namespace village {

struct MarkerPlace {
    glm::vec2 position{0};  // in the marker parent's local units
    bool clamped = false;   // the target lies outside the region: the marker shows
    float roll = 0;         // degrees about local z, pointing toward the target
};

/// Where the marker goes for a target at offset d from the marker's parent; none when the offset's height and
/// depth cancel, which leaves no place on the screen to point at.
std::optional<MarkerPlace> PlaceMarker(glm::vec3 d, const OrvekRect& region);

}  // namespace village

class Orvek_NPC_Desination : public engine::Component {
public:
    engine::Handle<engine::Object> targetTrs;
    engine::Handle<engine::Object> child_icon, child_background;
    OrvekRect region{-0.75f, -0.5f, 1.5f, 1};  // x and y of the lower left corner, width and height

    void Describe(engine::Schema& schema) override;

private:
    void OnStart() override;
    void OnUpdate() override;
};
