#pragma once
// An arrow on the local hero's camera toward another member's avatar. Each frame it sits where the avatar shows
// on the screen, held inside a rectangle of the screen's shape; while the avatar is off screen it waits at the
// edge, turned toward it, with its icon shown upright. It looks dim while the member is dead, and goes away with
// the avatar. The formula assumes the play camera: 45 degrees down, a 60-degree field, the arrow 0.866 in front.

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Material;
class Renderable;
}  // namespace engine
class Orvek_User;

class Orvek_UI_NetworkOtherPlayerLocation : public engine::Component {
public:
    /// x, y, width, height in the camera's units at the arrow's distance.
    struct Rect {
        float x = -0.75f, y = -0.5f, width = 1.5f, height = 1;
    };
    engine::Handle<engine::Renderable> renderer;
    std::shared_ptr<engine::Material> normalMtrl, dieMtrl;
    engine::Handle<engine::Object> child_icon, child_background;
    Rect m_rcRegion;

    void Describe(engine::Schema& schema) override;
    void TargetTrans(engine::Object* target) { m_targetTrans = target; }
    engine::Object* TargetTrans() const { return m_targetTrans.Get(); }

    /// The clamping rectangle for a screen: 4:3 on the larger screens, 3:2 otherwise.
    static Rect RegionFor(bool largeScreen);
    struct Placement {
        float x = 0, y = 0;
        bool clamped = false;
        float angle = 0;  // degrees about the camera's z
    };
    /// Where the arrow goes for an offset from the camera to the target, in world units.
    static Placement Place(const glm::vec3& d, const Rect& region);

private:
    void OnStart() override;
    void OnUpdate() override;
    engine::Handle<engine::Object> m_targetTrans;
};
