#include "game/story/overlays/tutor_tips.h"

#include "engine/assets/log.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "game/screens/flow/ray_screen.h"

ENGINE_COMPONENT(Orvek_TutorTips);

void Orvek_TutorTips::Describe(engine::Schema& s) {
    s.Field("unit", unit);
    s.Field("unitY", unitY);
}

void Orvek_TutorTips::OnCreate() {
    text = Object().Find("Text");
    arrow = Object().Find("Arrow");
    if (!arrow.Get()) engine::log::Error("Can not find child Arrow");
}

glm::vec3 Orvek_TutorTips::ToBoard(glm::vec3 pos) const {
    // The boards' camera shows screen right as -x and screen up as -z.
    return {-pos.x * unit, 0.9f + pos.z * 0.01f, -pos.y * unitY};
}

void Orvek_TutorTips::textContent(const std::string& value) {
    content = value;
    flow::WriteText(text.Get(), "OrvekFont_C_Dialog", value, 0.02f, 0.34f, {270, 0, 0}, 1);
}

void Orvek_TutorTips::SetPosition(glm::vec3 pos) { Object().SetLocalPosition(ToBoard(pos)); }

void Orvek_TutorTips::SetArrowPosition(glm::vec3 pos) {
    // Beside the bubble, in the same units; the arrow's picture has its point at the arrow's origin.
    if (engine::Object* a = arrow.Get()) {
        glm::vec3 p = ToBoard(pos);
        a->SetLocalPosition({p.x, 0.05f + pos.z * 0.01f, p.z});
    }
}

void Orvek_TutorTips::SetArrowRotation(glm::vec3 euler) {
    if (engine::Object* a = arrow.Get()) a->SetLocalEulerAngles({0, -euler.z, 0});
}
