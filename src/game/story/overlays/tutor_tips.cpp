#include "game/story/overlays/tutor_tips.h"

#include <algorithm>
#include "engine/assets/log.h"
#include "engine/input/touch.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/screens/flow/ray_screen.h"

ENGINE_COMPONENT(Orvek_TutorTips);

void Orvek_TutorTips::Describe(engine::Schema& s) {
    s.Field("unit", unit);
    s.Field("unitY", unitY);
    s.Field("halfSize", halfSize);
}

void Orvek_TutorTips::OnCreate() {
    text = Object().Find("Text");
    if (text.Get()) baseZ = text->LocalPosition().z;
    arrow = Object().Find("Arrow");
    cue = Object().Find("Cue");
    if (engine::Object* a = arrow.Get()) {
        glm::vec3 p = a->LocalPosition();
        arrowAt = {-p.x / unit, -p.z / unitY, 2};
    }
    if (!arrow.Get()) engine::log::Error("Can not find child Arrow");
}

glm::vec3 Orvek_TutorTips::ToBoard(glm::vec3 pos) const {
    // The boards' camera shows screen right as -x and screen up as -z.
    return {-pos.x * unit, 0.9f + pos.z * 0.01f, -pos.y * unitY};
}

void Orvek_TutorTips::textContent(const std::string& value) {
    content = value;
    engine::Object* first = text.Get();
    if (!first) return;
    // A text is drawn one line at a time: the first line on "Text", the others on lines made below it, the
    // whole block kept centred on the bubble.
    std::vector<std::string> lines;
    for (size_t at = 0;;) {
        size_t nl = value.find('\n', at);
        lines.push_back(value.substr(at, nl == std::string::npos ? std::string::npos : nl - at));
        if (nl == std::string::npos) break;
        at = nl + 1;
    }
    // Letters as large as the bubble takes its longest line at (some 48 letters), so that a tip reads at a glance.
    constexpr float kLine = 0.33f, kCell = 0.47f, kCueRise = 0.08f;
    // Beside the cue a single line rises a little; two already fill the bubble's upper part.
    const float top = -kLine * static_cast<float>(lines.size() - 1) / 2 - (cued && lines.size() == 1 ? kCueRise : 0);
    for (size_t i = 0; i < extra.size(); ++i)
        if (engine::Object* o = extra[i].Get()) o->SetActive(i + 1 < lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        engine::Object* line = first;
        if (i > 0) {
            while (extra.size() < i) {
                engine::Object* made = first->GetWorld().CreateObject("TextLine", first->Parent());
                made->SetLayer(first->Layer());
                made->SetLocalScale(first->LocalScale());
                extra.emplace_back(made);
            }
            line = extra[i - 1].Get();
            line->SetActive(true);
        }
        glm::vec3 p = first->LocalPosition();
        line->SetLocalPosition({p.x, p.y, baseZ + top + kLine * static_cast<float>(i)});
        flow::WriteText(line, "OrvekFont_C_Dialog", lines[i], 0, kCell, {270, 0, 0}, 1);
    }
}

void Orvek_TutorTips::SetCue(bool shown) {
    engine::Object* line = cue.Get();
    if (!line) return;
    cued = shown;
    flow::WriteText(line, "OrvekFont_C_Dialog", shown ? "Tap to continue" : "", 0, 0.34f, {270, 0, 0}, 1);
    textContent(content);
}

void Orvek_TutorTips::SetPosition(glm::vec3 pos) {
    // Kept on the screen whatever its shape; the arrow keeps pointing where it was told.
    glm::vec3 p = ToBoard(pos);
    const glm::vec2 screen(engine::Input::ScreenSize());
    const float halfW = 3.2f * screen.x / std::max(1.f, screen.y) - halfSize.x - 0.05f;
    const float halfH = 3.2f - halfSize.y - 0.05f;
    glm::vec3 kept = p;
    kept.x = std::clamp(p.x, -std::max(0.f, halfW), std::max(0.f, halfW));
    kept.z = std::clamp(p.z, -std::max(0.f, halfH), std::max(0.f, halfH));
    shift = kept - p;
    Object().SetLocalPosition(kept);
    PlaceArrow();
}

void Orvek_TutorTips::PlaceArrow() {
    if (engine::Object* a = arrow.Get()) {
        glm::vec3 p = ToBoard(arrowAt);
        a->SetLocalPosition({p.x - shift.x, 0.05f + arrowAt.z * 0.01f, p.z - shift.z});
    }
}

void Orvek_TutorTips::SetArrowPosition(glm::vec3 pos) {
    // Beside the bubble, in the same units; the arrow's picture has its point at the arrow's origin.
    arrowAt = pos;
    PlaceArrow();
}

void Orvek_TutorTips::SetArrowRotation(glm::vec3 euler) {
    if (engine::Object* a = arrow.Get()) a->SetLocalEulerAngles({0, -euler.z, 0});
}
