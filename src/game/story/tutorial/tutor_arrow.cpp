/*
 * Each frame places the arrow a fixed distance from the attached object toward the destination and
 * turns it that way. Active switches the whole object, while Show only toggles its renderers, so a
 * hidden arrow keeps updating and can reappear.
 */
#include "game/story/tutorial/tutor_arrow.h"

#include <glm/gtx/quaternion.hpp>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "game/core/helpers/global_func.h"

ENGINE_COMPONENT(Orvek_TutorArrow);

void Orvek_TutorArrow::Describe(engine::Schema& s) {
    s.Field("attachedTrans", attachedTrans);
    s.Field("distance", distance);
    s.Field("hideDis", hideDis);
    s.Field("eliminateAxes", eliminateAxes);
    s.Field("offset", offset);
    s.Field("destTrans", destTrans);
}

void Orvek_TutorArrow::Active(bool bActive) {
    // The second argument below is the wanted state, so true switches the object on.
    if (Object().ActiveSelf() == bActive) return;
    Orvek_GlobalFunc::Instance().DeactivateObj(&Object(), bActive, true);
}

void Orvek_TutorArrow::Show(bool bShow) {
    if (bShowing == bShow) return;
    bShowing = bShow;
    // The arrow's picture may sit on a child, so every renderer below it follows.
    for (auto* r : Object().GetComponentsInChildren<engine::MeshRenderer>(true)) r->SetEnabled(bShow);
}

void Orvek_TutorArrow::Eliminate(glm::vec3& v3Dir) const {
    switch (eliminateAxes) {
        case EliminateAxes::Axes_X:
            v3Dir.x = 0;
            break;
        case EliminateAxes::Axes_Y:
            v3Dir.y = 0;
            break;
        case EliminateAxes::Axes_Z:
            v3Dir.z = 0;
            break;
        case EliminateAxes::None:
            break;
    }
}

void Orvek_TutorArrow::OnUpdate() {
    engine::Object* from = attachedTrans.Get();
    engine::Object* to = destTrans.Get();
    if (!from || !to) {
        // Nothing here switches it back on; the story code must call Active(true) again.
        Active(false);
        return;
    }
    glm::vec3 d = to->Position() - from->Position();
    Eliminate(d);
    // Measured after Eliminate, so with Axes_Y an offset of (0.6, 5, 0) counts as 0.6 and hides
    // the arrow at hideDis 1. The return also keeps a zero vector from normalize.
    if (glm::length(d) <= hideDis) {
        Show(false);
        return;
    }
    d = glm::normalize(d);
    Object().SetRotation(glm::rotation(glm::vec3(0, 0, 1), d));
    Object().SetPosition(from->Position() + distance * d + offset);
    Show(true);
}
