/*
 * Puts short texts into the scene and offers small helpers for layers, distances and vectors.
 * ShowDialog hangs a bubble on an object and writes into it, while ShowText writes straight onto a
 * background the caller supplies; both build their lines through TextLine and stop at
 * MAX_TEXT_COUNT. The single instance holds the line layout table, filled on construction and read
 * by ShowText. The other helpers keep no state between calls.
 */
#include "game/core/helpers/global_func.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/log.h"
#include "engine/input/touch.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/helpers/utils.h"
#include "game/core/save/record_text.h"
#include "game/core/system/scene_ops.h"
#include "game/core/text/font3d.h"

namespace {

// Recurses through all descendants, not just the direct children.
void SetTreeLayer(engine::Object* obj, int layer) {
    obj->SetLayer(layer);
    for (engine::Object* child : obj->Children()) SetTreeLayer(child, layer);
}

engine::Object* TextLine(engine::Object* parent, int i, glm::vec3 position, glm::vec3 scale, const std::string& text,
                         glm::vec3 rotation) {
    engine::Object* line = engine::World::Current().CreateObject("objText" + std::to_string(i), parent);
    line->SetLocalPosition(position);
    line->SetLocalScale(scale);
    auto* font = line->AddComponent<Orvek_S_Font3D>();
    font->SetFont("OrvekFont_C_Dialog");
    font->SetString(text, font->FaceGap(0.02f, 0.82f), 0.82f, rotation, Orvek_S_Font3D::BoardType::Hold);
    return line;
}

}  // namespace

// Built on the first call, and the constructor fills the layout table, so it is ready before any
// text can be shown.
Orvek_GlobalFunc& Orvek_GlobalFunc::Instance() {
    static Orvek_GlobalFunc instance;
    return instance;
}

Orvek_GlobalFunc::Orvek_GlobalFunc() { InitTextZInfo(); }

// The row for n lines sits at index n - 1 and gives the first line's z and the step to the next.
// Three lines use {-1.2, 0.6} and land at -1.2, -0.6 and 0. Raising MAX_TEXT_COUNT needs a row for
// each new count.
void Orvek_GlobalFunc::InitTextZInfo() { m_arrTextZInfo = {{{-1.4f, 0}, {-1.3f, -0.3f}, {-1.2f, 0.6f}}}; }

void Orvek_GlobalFunc::ShowDialog(engine::Object* obj, const std::vector<std::string>* strText, float fTime,
                                  float fStartZ, float fOffsetZ) {
    if (!obj || !strText) return;
    engine::Object* bubble = sceneops::Instantiate("FBX/Map/MINIMAP/MAP01/DialogBox_pfb", obj);
    if (!bubble) {
        engine::log::Error("Load resources dialog box failed");
        return;
    }
    bubble->SetLocalPosition({0, 0, 0});
    const glm::ivec2 screen = engine::Input::ScreenSize();
    // On a 480x320 screen the bubble is moved and resized unless the object is tagged as a
    // character; on 320x480 this happens for every object.
    if ((!obj->CompareTag("tagCharacter") && screen == glm::ivec2(480, 320)) || screen == glm::ivec2(320, 480)) {
        bubble->SetLocalPosition({0, -0.25f, 0});
        bubble->SetLocalScale({0.3f, 0.7f, 0.23f});
    }
    // The time is scaled by 0.001 here but passed on as it is in ShowText, so the same lifetime is
    // 3000 here and 3 there. The removal is scheduled before the box is looked up, so the bubble
    // also goes away when that lookup fails.
    bubble->Destroy(fTime * 0.001f);
    engine::Object* box = bubble->Find("DIALOGBOX");
    if (!box) {
        engine::log::Error("Find child: DIALOGBOX failed");
        return;
    }
    sceneops::PlayClip(box, "Anim_dialogbox");
    const int count = std::min(static_cast<int>(strText->size()), MAX_TEXT_COUNT);
    for (int i = 0; i < count; ++i)
        TextLine(box, i, {2.3f, 0, fStartZ + static_cast<float>(i) * fOffsetZ}, {1, 1, 1},
                 (*strText)[static_cast<size_t>(i)], {270, 0, 0});
}

void Orvek_GlobalFunc::ShowText(engine::Object* cObjBk, const std::vector<std::string>* arrTexts, float fTime) {
    // The empty list must be turned away here, since count - 1 below would index before the first
    // row.
    if (!cObjBk || !arrTexts || arrTexts->empty()) return;
    if (static_cast<int>(arrTexts->size()) > MAX_TEXT_COUNT) engine::log::Warning("arrTexts is overflowing");
    const int count = std::min(static_cast<int>(arrTexts->size()), MAX_TEXT_COUNT);
    const STextZInfo& z = m_arrTextZInfo[static_cast<size_t>(count - 1)];
    for (int i = 0; i < count; ++i) {
        engine::Object* line = TextLine(cObjBk, i, {2.55f, 0, z.fStart + z.fOffset * static_cast<float>(i)},
                                        {0.3f, 0.3f, 1}, (*arrTexts)[static_cast<size_t>(i)], {270, 180, 0});
        // Each line gets its own timer because the background belongs to the caller and stays in
        // the scene.
        line->Destroy(fTime);
    }
}

void Orvek_GlobalFunc::DeactivateObj(engine::Object* cObj, bool bActive, bool bDeactivateChilds) {
    Utils::DeactivateObj(cObj, bActive, bDeactivateChilds);
}

// Estimates the distance in whole numbers, without a square root: the largest axis difference,
// plus 11/32 of the middle one, plus a quarter of the smallest. Differences of 3, 4 and 0 become
// 3072, 4096 and 0, giving 4096 + 11 * 96 = 5152 and a result of 5. The last division drops the
// fraction, so anything under one unit comes back as 0.
float Orvek_GlobalFunc::FastDistance3D(glm::vec3 point1, glm::vec3 point2) const {
    std::array<int, 3> d{static_cast<int>(std::fabs(point1.x - point2.x) * 1024),
                         static_cast<int>(std::fabs(point1.y - point2.y) * 1024),
                         static_cast<int>(std::fabs(point1.z - point2.z) * 1024)};
    std::sort(d.begin(), d.end());
    const int distance = d[2] + 11 * (d[1] / 32) + d[0] / 4;
    return static_cast<float>(distance / 1024);
}

engine::Object* Orvek_GlobalFunc::GetParent(engine::Object* obj) const { return obj ? obj->Parent() : nullptr; }

// Returns the object's former layer so that a caller can restore it, or -1 for null. With
// setChilds the children's former layers are not reported.
int Orvek_GlobalFunc::SetLayer(engine::Object* obj, int layer, bool setChilds) {
    if (!obj) return -1;
    const int previous = obj->Layer();
    if (setChilds)
        SetTreeLayer(obj, layer);
    else
        obj->SetLayer(layer);
    return previous;
}

// An empty string counts as a zero vector, while fewer than three parts or an unreadable number
// gives no value. Parts after the third are ignored, and spaces around a number are allowed: "1,
// 2.5 ,3" reads as (1, 2.5, 3).
std::optional<glm::vec3> Orvek_GlobalFunc::StringToVector3(const std::string& str) const {
    if (str.empty()) return glm::vec3(0);
    auto parts = save::Split(str, ',');
    if (parts.size() < 3) return std::nullopt;
    glm::vec3 v{0};
    for (int i = 0; i < 3; ++i) {
        std::string_view p = parts[static_cast<size_t>(i)];
        while (!p.empty() && std::isspace(static_cast<unsigned char>(p.front()))) p.remove_prefix(1);
        while (!p.empty() && std::isspace(static_cast<unsigned char>(p.back()))) p.remove_suffix(1);
        auto value = save::ParseFloat(p);
        if (!value) return std::nullopt;
        v[i] = *value;
    }
    return v;
}

// A null or short array gives a zero vector, which the caller can't tell from real zeros;
// StringToVector3 reports such input instead.
glm::vec3 Orvek_GlobalFunc::FloatArrayToVector3(const std::vector<float>* floatArray) const {
    if (!floatArray || floatArray->size() < 3) return glm::vec3(0);
    return {(*floatArray)[0], (*floatArray)[1], (*floatArray)[2]};
}
