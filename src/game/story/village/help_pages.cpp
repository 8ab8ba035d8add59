/*
 * Runs the three two-stage tutorial pages and the receiver for their clip events. Each page's
 * OnStart sets its clip speeds and calls SwitchStage for the opening stage; after that OnUpdate
 * turns a press on an arrow into another SwitchStage, and a press on cancel into destroying the
 * page. SwitchStage starts the hand's clip, and clip events reach Orvek_Tutor_AnimEvents, which
 * changes the alpha and position of the pieces. The equip and enchant pages therefore put pieces
 * back on entering their first stage, so starting positions must be recorded before the first
 * SwitchStage.
 */
#include "game/story/village/help_pages.h"

#include "engine/animation/animation.h"
#include "engine/assets/log.h"
#include "engine/input/touch.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderable.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"

ENGINE_COMPONENT(Orvek_Tutor_Equip);
ENGINE_COMPONENT(Orvek_Tutor_Enchant);
ENGINE_COMPONENT(Orvek_Tutor_Shop);
ENGINE_COMPONENT(Orvek_Tutor_AnimEvents);

namespace {

constexpr float kRayLength = 1200;

// The first touch wins if it began this frame; otherwise mouse button 0 is tried. Later entries in
// the touch list are not examined. A touch counts only in its Began phase, so a held finger does
// not switch stages again every frame.
std::optional<glm::vec2> PressPosition() {
    const auto& touches = engine::Input::Touches();
    if (!touches.empty() && touches.front().phase == engine::TouchPhase::Began) return touches.front().position;
    if (engine::Input::MouseButtonDown(0)) return engine::Input::MousePosition();
    return std::nullopt;
}

}  // namespace

engine::Object* HelpPage::Camera() const { return CameraObject(); }

bool HelpPage::PressedThisFrame() const { return PressPosition().has_value(); }

// Reads the press position itself, and answers false with no press, no camera component or no
// collider. The ray is tested against this one collider, so an object in front of it does not
// block the press.
bool HelpPage::PressHits(engine::Collider* collider) const {
    auto at = PressPosition();
    engine::Object* camObj = Camera();
    auto* cam = camObj ? camObj->GetComponent<engine::Camera>() : nullptr;
    if (!at || !cam || !collider) return false;
    engine::Ray ray = cam->ScreenPointToRay(*at);
    return collider->Raycast(ray.origin, ray.direction, kRayLength).has_value();
}

bool HelpPage::ClipPlaying(engine::Object* obj, const char* clip) {
    auto* clips = obj ? obj->GetComponent<engine::Animation>() : nullptr;
    return clips && clips->IsPlaying(clip);
}

void HelpPage::PlayClip(engine::Object* obj, const std::string& clip) {
    if (auto* clips = obj ? obj->GetComponent<engine::Animation>() : nullptr) clips->Play(clip);
}

// The scale is read once per call, so a later change of the time scale is not followed. At a time
// scale of 0.1 the speed becomes 10, and 10 times 0.1 gives the normal pace of 1. Names without a
// clip on the object are skipped.
void HelpPage::SetClipSpeeds(engine::Object* obj, std::initializer_list<const char*> names) {
    auto* clips = obj ? obj->GetComponent<engine::Animation>() : nullptr;
    if (!clips) return;
    // Normal pace over a game slowed to a near stop.
    float speed = 1 / engine::Time::TimeScale();
    for (const char* name : names)
        if (auto* state = clips->Find(name)) state->speed = speed;
}

engine::Collider* HelpPage::ColliderOf(engine::Object* obj) {
    return obj ? obj->GetComponent<engine::Collider>() : nullptr;
}

void HelpPage::Activate(engine::Object* obj, bool active) {
    if (obj) obj->SetActive(active);
}

// Takes a renderable on the object or below it and leaves red, green and blue as they are; without
// a renderable or material nothing happens.
void HelpPage::SetAlpha(engine::Object* obj, float alpha) {
    auto* r = obj ? obj->GetComponentInChildren<engine::Renderable>(true) : nullptr;
    if (engine::Material* m = r ? r->GetMaterial() : nullptr) m->color.w = alpha;
}

void Orvek_Tutor_Equip::Describe(engine::Schema& s) {
    s.Field("cameraObj", cameraObj);
    s.Field("wordEquipObj", wordEquipObj);
    s.Field("wordDiscardObj", wordDiscardObj);
    s.Field("leftArrowObj", leftArrowObj);
    s.Field("rightArrowObj", rightArrowObj);
    s.Field("cancelObj", cancelObj);
    s.Field("handObj", handObj);
    s.Field("warriorIconObj", warriorIconObj);
    s.Field("chaObj", chaObj);
    s.Field("strEquipHandAnimName", strEquipHandAnimName);
    s.Field("strDiscardHandAnimName", strDiscardHandAnimName);
}

void Orvek_Tutor_Equip::OnStart() {
    rightArrowCollider = ColliderOf(rightArrowObj.Get());
    leftArrowCollider = ColliderOf(leftArrowObj.Get());
    cancelCollider = ColliderOf(cancelObj.Get());
    // Must come before SwitchStage below, which moves the icon to this recorded position; in the
    // reverse order the icon would jump to the origin.
    if (engine::Object* icon = warriorIconObj.Get()) v3WarriorIconInitPos = icon->Position();
    SetClipSpeeds(handObj.Get(), {"Anim_hand_02_part1", "Anim_hand_02_part2"});
    SetClipSpeeds(leftArrowObj.Get(), {"Anim_arrowhead_L"});
    SetClipSpeeds(rightArrowObj.Get(), {"Anim_arrowhead_R"});
    SetClipSpeeds(chaObj.Get(), {"Idle03"});
    PlayClip(chaObj.Get(), "Idle03");
    SwitchStage(Stage_Equip);
}

// OnUpdate does not read stage: which arrow has its clip running decides what the next press can
// do.
void Orvek_Tutor_Equip::SwitchStage(GameStage to) {
    stage = to;
    bool equip = to == Stage_Equip;
    PlayClip(handObj.Get(), equip ? strEquipHandAnimName : strDiscardHandAnimName);
    Activate(wordEquipObj.Get(), equip);
    Activate(rightArrowObj.Get(), equip);
    Activate(wordDiscardObj.Get(), !equip);
    Activate(leftArrowObj.Get(), !equip);
    Activate(cancelObj.Get(), !equip);
    // The page's clips can move and fade the icon through their events, so entering the equip
    // stage restores its position and full alpha. The discard stage leaves the icon as it stands.
    if (equip)
        if (engine::Object* icon = warriorIconObj.Get()) {
            icon->SetPosition(v3WarriorIconInitPos);
            SetAlpha(icon, 1);
        }
}

void Orvek_Tutor_Equip::OnUpdate() {
    if (!PressedThisFrame()) return;
    // Nothing in this class starts the arrows' clips; they are only queried here.
    if (rightArrowObj && ClipPlaying(rightArrowObj.Get(), "Anim_arrowhead_R") && PressHits(rightArrowCollider)) {
        SwitchStage(Stage_Discard);
    } else if (!leftArrowObj || !ClipPlaying(leftArrowObj.Get(), "Anim_arrowhead_L")) {
        // Leaving here rules out cancel too, so both the left arrow and cancel need the left
        // arrow's clip to be running.
        return;
    } else if (PressHits(leftArrowCollider)) {
        SwitchStage(Stage_Equip);
    } else if (PressHits(cancelCollider)) {
        engine::log::Info("cancel");
        // Destroys the top of the hierarchy, and this component with it, so nothing that uses the
        // page may follow.
        Object().Root()->Destroy();
    }
}

void Orvek_Tutor_Enchant::Describe(engine::Schema& s) {
    s.Field("cameraObj", cameraObj);
    s.Field("handObj", handObj);
    s.Field("fontObj", fontObj);
    s.Field("arrowObj", arrowObj);
    s.Field("frameObj", frameObj);
    s.Field("swordObj", swordObj);
    s.Field("cancelObj", cancelObj);
    s.Field("poisonObj", poisonObj);
    s.Field("skeletonObj", skeletonObj);
}

// An index past the end gives null, which the helpers accept, so a short fontObj or arrowObj list
// just leaves those pieces out.
engine::Object* Orvek_Tutor_Enchant::At(const std::vector<engine::Handle<engine::Object>>& list, size_t i) const {
    return i < list.size() ? list[i].Get() : nullptr;
}

void Orvek_Tutor_Enchant::OnStart() {
    if (engine::Object* skeleton = skeletonObj.Get()) v3SkeletonObjInitPos = skeleton->Position();
    rightArrowCollider = ColliderOf(At(arrowObj, 0));
    leftArrowCollider = ColliderOf(At(arrowObj, 1));
    cancelCollider = ColliderOf(cancelObj.Get());
    SetClipSpeeds(handObj.Get(), {"Anim_hand_01_part1", "Anim_hand_01_part2"});
    SetClipSpeeds(At(arrowObj, 0), {"Anim_arrowhead_R"});
    SetClipSpeeds(At(arrowObj, 1), {"Anim_arrowhead_L"});
    SwitchStage(0);
}

// Zero is the first stage and any other value counts as the second. Only the first stage goes on
// to reset the pieces that the clips reveal or move.
void Orvek_Tutor_Enchant::SwitchStage(int to) {
    stage = to;
    bool first = to == 0;
    PlayClip(handObj.Get(), first ? "Anim_hand_01_part1" : "Anim_hand_01_part2");
    Activate(At(fontObj, 0), first);
    Activate(At(arrowObj, 0), first);
    Activate(At(fontObj, 1), !first);
    Activate(At(arrowObj, 1), !first);
    Activate(cancelObj.Get(), !first);
    if (!first) return;
    // Frame and sword become white with alpha 0, hidden until something raises the alpha again.
    // The whole colour is overwritten, so a tint set on either material is not kept.
    for (auto* part : {frameObj.Get(), swordObj.Get()}) {
        auto* r = part ? part->GetComponentInChildren<engine::Renderable>(true) : nullptr;
        if (engine::Material* m = r ? r->GetMaterial() : nullptr) m->color = {1, 1, 1, 0};
    }
    auto* poison = poisonObj.Get() ? poisonObj.Get()->GetComponentInChildren<engine::Renderable>(true) : nullptr;
    if (engine::Material* m = poison ? poison->GetMaterial() : nullptr) {
        // The poison is faded through _TintColor, not the plain colour. Its tint is kept and just
        // the alpha cleared: (0.2, 0.8, 0.1, 1) becomes (0.2, 0.8, 0.1, 0), until
        // ShowPoisionParticle sets the alpha to 1.
        glm::vec4 tint = m->GetColor("_TintColor");
        m->SetColor("_TintColor", {tint.x, tint.y, tint.z, 0});
    }
    if (engine::Object* skeleton = skeletonObj.Get()) skeleton->SetPosition(v3SkeletonObjInitPos);
}

void Orvek_Tutor_Enchant::OnUpdate() {
    if (!PressedThisFrame()) return;
    engine::Object* right = At(arrowObj, 0);
    engine::Object* left = At(arrowObj, 1);
    if (right && ClipPlaying(right, "Anim_arrowhead_R") && PressHits(rightArrowCollider)) {
        SwitchStage(1);
    } else if (!left || !ClipPlaying(left, "Anim_arrowhead_L")) {
        return;
    } else if (PressHits(leftArrowCollider)) {
        SwitchStage(0);
    } else if (PressHits(cancelCollider)) {
        engine::log::Info("cancel");
        Object().Root()->Destroy();
    }
}

void Orvek_Tutor_Shop::Describe(engine::Schema& s) {
    s.Field("m_objCamera", m_objCamera);
    s.Field("m_objHand", m_objHand);
    s.Field("m_objCancel", m_objCancel);
    s.Field("m_objBuyWord", m_objBuyWord);
    s.Field("m_objSellWord", m_objSellWord);
    s.Field("m_objLeftArrow", m_objLeftArrow);
    s.Field("m_objRightArrow", m_objRightArrow);
    s.Field("m_objArmorIcon", m_objArmorIcon);
    s.Field("m_objWarriorIcon", m_objWarriorIcon);
    s.Field("m_objBuyConfirmationBox", m_objBuyConfirmationBox);
    s.Field("m_objSellConfirmationBox", m_objSellConfirmationBox);
    s.Field("m_strHandAnimBuy", m_strHandAnimBuy);
    s.Field("m_strHandAnimSell", m_strHandAnimSell);
}

void Orvek_Tutor_Shop::OnCreate() {
    m_colliderCancel = ColliderOf(m_objCancel.Get());
    m_colliderLeftArrow = ColliderOf(m_objLeftArrow.Get());
    m_colliderRightArrow = ColliderOf(m_objRightArrow.Get());
}

void Orvek_Tutor_Shop::OnStart() {
    SetClipSpeeds(m_objHand.Get(), {"Anim_hand_03_part1", "Anim_hand_03_part2"});
    SetClipSpeeds(m_objLeftArrow.Get(), {"Anim_arrowhead_L"});
    SetClipSpeeds(m_objRightArrow.Get(), {"Anim_arrowhead_R"});
    // This page opens on selling, whose enum value is 1, so the right arrow leads to value 0 and
    // the left arrow back to 1.
    SwitchStage(Stage_Sell);
}

// Switches the renderable alone, so the word's object stays active, unlike the arrows and cancel,
// which go through Activate.
void Orvek_Tutor_Shop::ShowWord(engine::Object* obj, bool show) {
    if (auto* r = obj ? obj->GetComponentInChildren<engine::Renderable>(true) : nullptr) r->SetEnabled(show);
}

void Orvek_Tutor_Shop::SwitchStage(GameStage to) {
    stage = to;
    bool buy = to == Stage_Buy;
    Activate(m_objRightArrow.Get(), !buy);
    Activate(m_objLeftArrow.Get(), buy);
    Activate(m_objCancel.Get(), buy);
    ShowWord(m_objBuyWord.Get(), buy);
    ShowWord(m_objSellWord.Get(), !buy);
    PlayClip(m_objHand.Get(), buy ? m_strHandAnimBuy : m_strHandAnimSell);
}

void Orvek_Tutor_Shop::OnUpdate() {
    if (!PressedThisFrame()) return;
    if (ClipPlaying(m_objRightArrow.Get(), "Anim_arrowhead_R") && PressHits(m_colliderRightArrow)) {
        SwitchStage(Stage_Buy);
    } else if (ClipPlaying(m_objLeftArrow.Get(), "Anim_arrowhead_L")) {
        // Cancel sits inside the left arrow's test, so a press closes the page only while that
        // arrow's clip runs.
        if (PressHits(m_colliderLeftArrow))
            SwitchStage(Stage_Sell);
        else if (PressHits(m_colliderCancel))
            Object().Root()->Destroy();
    }
}

// The event strings are the names the clips call, spelling included, so changing one here without
// changing the clips breaks the link. The two positions are fields as well and are not measured
// from the objects at start.
void Orvek_Tutor_AnimEvents::Describe(engine::Schema& s) {
    s.Field("arrObjs", arrObjs);
    s.Field("poisonObj", poisonObj);
    s.Field("skeletonObj", skeletonObj);
    s.Field("warriorObj", warriorObj);
    s.Field("warriorIconObj", warriorIconObj);
    s.Field("armorIconObj", armorIconObj);
    s.Field("v3WarriorIconPos", v3WarriorIconPos);
    s.Field("v3ArmorIconInitPos", v3ArmorIconInitPos);
    s.Event("ShowObjByIndex", &Orvek_Tutor_AnimEvents::ShowObjByIndex);
    s.Event("HideObjByIndex", &Orvek_Tutor_AnimEvents::HideObjByIndex);
    s.Event("ShowPoisionParticle", &Orvek_Tutor_AnimEvents::ShowPoisionParticle);
    s.Event("ShowSkeletonIcon", &Orvek_Tutor_AnimEvents::ShowSkeletonIcon);
    s.Event("ShowWarrior", &Orvek_Tutor_AnimEvents::ShowWarrior);
    s.Event("ShowWarriorIcon", &Orvek_Tutor_AnimEvents::ShowWarriorIcon);
    s.Event("UpdateWarriorIcon", &Orvek_Tutor_AnimEvents::UpdateWarriorIcon);
    s.Event("UpdateArmorIcon", &Orvek_Tutor_AnimEvents::UpdateArmorIcon);
    s.Event("ResetArmorIcon", &Orvek_Tutor_AnimEvents::ResetArmorIcon);
}

// Alpha goes to exactly 1 or 0, so a partly transparent piece comes back at full alpha. A null
// object or a missing material is ignored.
void Orvek_Tutor_AnimEvents::ShowGameObj(engine::Object* rGameObj, bool bShow) {
    auto* r = rGameObj ? rGameObj->GetComponentInChildren<engine::Renderable>(true) : nullptr;
    if (engine::Material* m = r ? r->GetMaterial() : nullptr) m->color.w = bShow ? 1.0f : 0.0f;
}

// Out-of-range indexes are ignored: with three objects, 0 to 2 work while -1 and 3 do nothing.
void Orvek_Tutor_AnimEvents::ShowObjByIndex(int nIndex) {
    if (nIndex >= 0 && static_cast<size_t>(nIndex) < arrObjs.size())
        ShowGameObj(arrObjs[static_cast<size_t>(nIndex)].Get(), true);
}

void Orvek_Tutor_AnimEvents::HideObjByIndex(int nIndex) {
    if (nIndex >= 0 && static_cast<size_t>(nIndex) < arrObjs.size())
        ShowGameObj(arrObjs[static_cast<size_t>(nIndex)].Get(), false);
}

void Orvek_Tutor_AnimEvents::ShowPoisionParticle() {
    auto* r = poisonObj.Get() ? poisonObj.Get()->GetComponentInChildren<engine::Renderable>(true) : nullptr;
    engine::Material* m = r ? r->GetMaterial() : nullptr;
    if (!m) return;
    glm::vec4 tint = m->GetColor("_TintColor");
    m->SetColor("_TintColor", {tint.x, tint.y, tint.z, 1});
}

// The flag arrives as an int: 0 hides and any other value shows.
void Orvek_Tutor_AnimEvents::ShowSkeletonIcon(int nShow) { ShowGameObj(skeletonObj.Get(), nShow != 0); }
void Orvek_Tutor_AnimEvents::ShowWarrior(int nShow) { ShowGameObj(warriorObj.Get(), nShow != 0); }
void Orvek_Tutor_AnimEvents::ShowWarriorIcon(int nShow) { ShowGameObj(warriorIconObj.Get(), nShow != 0); }

void Orvek_Tutor_AnimEvents::UpdateWarriorIcon() {
    if (engine::Object* icon = warriorIconObj.Get()) icon->SetPosition(v3WarriorIconPos);
}

// Moves the armour icon to the same spot that UpdateWarriorIcon uses; ResetArmorIcon takes it back
// to its start.
void Orvek_Tutor_AnimEvents::UpdateArmorIcon() {
    if (engine::Object* icon = armorIconObj.Get()) icon->SetPosition(v3WarriorIconPos);
}

void Orvek_Tutor_AnimEvents::ResetArmorIcon() {
    if (engine::Object* icon = armorIconObj.Get()) icon->SetPosition(v3ArmorIconInitPos);
}
