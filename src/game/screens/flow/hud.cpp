/*
 * Runs the in-level display: bars, icons, counters, the steering wheel, the buttons and the black
 * cover that fades out at the start. OnCreate loads the shared materials, and OnStart sets the
 * mission counter, hides what the tutorial reveals later and binds keys to screen positions. In
 * each step OnUpdate casts the touches, OnTouchHit turns button hits into hero actions or screen
 * changes and records the wheel offset, and SteerWheel then moves the knob and the hero. The hero
 * is fetched through Hero(), which may return null, so the methods test it before use.
 */
#include "game/screens/flow/hud.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "engine/input/key_fingers.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderable.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/save/game_data.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/world/level_manager.h"
#include "game/core/world/quest_parse.h"
#include "game/core/world/timer.h"
#include "game/hero/controller/player_com.h"
#include "game/screens/flow/links.h"

ENGINE_COMPONENT(Orvek_UI_V_Main);

namespace {
constexpr const char* kMatNull = "FBX/Map/UIMain/Mat_Null";
constexpr const char* kMatBack = "FBX/Map/UIMain/Retina4/Mat_Back";
std::string EnergyMaterial(int n) { return "FBX/Map/UIMain/Retina4/Mat_EnergyNum" + std::to_string(n); }
// A missing object or a material that failed to load leaves the old picture in place.
void Show(engine::Object* obj, const std::shared_ptr<engine::Material>& mat) {
    if (!obj || !mat) return;
    if (auto* r = obj->GetComponentInChildren<engine::Renderable>(true)) r->SetSharedMaterial(mat);
}
// Picks the font by display size: "OrvekFont06" stays as it is at size 1 and becomes
// "OrvekFont06_hd" at any other.
std::string Font(const char* base) { return Orvek_Sys::SIZE == 1 ? base : std::string(base) + "_hd"; }
// The potion count's digits share their outlines: at this small cell the small font's glyphs carry edges and
// shadows wider than its x offsets tell, and the 0.03 that the count is otherwise set with split 20 into two figures.
constexpr float kCountSpacing = -0.015f;
}  // namespace

namespace flow {

// Gives the knob's place, held within the radius, and a direction of length 1, so pushing further
// does not make the hero faster. For the offset (3, 4) and radius 2.5, s is 25, the knob goes to
// (1.5, 2) and the move is (0.6, 0.8).
WheelPose Wheel(glm::vec2 offset, float radius) {
    WheelPose pose;
    float s = glm::dot(offset, offset);
    // s is a squared length, so 0.1 in the test below means a distance of about 0.32. A zero
    // offset takes neither division.
    pose.knob = s > radius * radius ? offset * (radius / std::sqrt(s)) : offset;
    // A small dead zone around the centre, so a resting thumb does not walk the hero.
    if (s >= 0.1f) pose.move = offset / std::sqrt(s);
    return pose;
}

// Cuts a quad by pulling its low x and low z vertices towards the edge at the maximum, which stays
// put. The scales are lengths in mesh units, so they act as fractions only on a quad one unit
// across. With x from -0.5 to 0.5, u running from 1 down to 0 and xScale 0.25, the left vertices
// move to x 0.25 and u 0.25, which keeps the picture from stretching.
void ClipQuad(const std::vector<glm::vec3>& op, const std::vector<glm::vec2>& ouv, std::vector<glm::vec3>& p,
              std::vector<glm::vec2>& uv, float xScale, float yScale) {
    if (op.empty() || p.size() != op.size()) return;
    float xMax = op[0].x, zMax = op[0].z, uMin = 1e9f, vMin = 1e9f;
    for (const auto& v : op) xMax = std::max(xMax, v.x), zMax = std::max(zMax, v.z);
    // Texture coordinates are optional: when either list does not match the vertex count, only the
    // positions are cut.
    const bool withUv = uv.size() == op.size() && ouv.size() == op.size();
    if (withUv)
        for (const auto& t : ouv) uMin = std::min(uMin, t.x), vMin = std::min(vMin, t.y);
    constexpr float eps = 1e-4f;
    for (size_t i = 0; i < op.size(); ++i) {
        // The comparison reads the uncut vertices and the result goes to p, so repeated cuts do
        // not add up. The tolerance keeps vertices on the far edge from being moved by rounding.
        if (op[i].x < xMax - eps) {
            p[i].x = xMax - xScale;
            if (withUv) uv[i].x = uMin + xScale;
        }
        if (op[i].z < zMax - eps) {
            p[i].z = zMax - yScale;
            if (withUv) uv[i].y = vMin + yScale;
        }
    }
}

}  // namespace flow

void Orvek_UI_V_Main::Describe(engine::Schema& s) {
    s.Field("timeToUnload", timeToUnload);
    s.Field("cmr", cmr);
    s.Field("barObj", barObj);
    s.Field("bloodBarObj", bloodBarObj);
    s.Field("energyBallBGObj", energyBallBGObj);
    s.Field("energyBallPtl", energyBallPtl);
    s.Field("energyBallObj", energyBallObj);
    s.Field("energyBallNumObj", energyBallNumObj);
    s.Field("bloodObj", bloodObj);
    s.Field("expObj", expObj);
    s.Field("missionBarObj", missionBarObj);
    s.Field("missionAimIconObj", missionAimIconObj);
    s.Field("missionAimNumObj", missionAimNumObj);
    s.Field("equipObj", equipObj);
    s.Field("passiveSkillObj", passiveSkillObj);
    s.Field("pauseObj", pauseObj);
    s.Field("backHomePtl", backHomePtl);
    s.Field("keyObj", keyObj);
    s.Field("aidkitObj", aidkitObj);
    s.Field("wheelBGObj", wheelBGObj);
    s.Field("wheelSubObj", wheelSubObj);
    s.Field("attackObj", attackObj);
    s.Field("weaponChangeObj", weaponChangeObj);
    s.Field("bloodBottleBGObj", bloodBottleBGObj);
    s.Field("bottleIconObj", bottleIconObj);
    s.Field("bottleNumObj", bottleNumObj);
    s.Field("skillBGObj", skillBGObj);
    s.Field("skillIconObj", skillIconObj);
    s.Field("blackCoverObj", blackCoverObj);
    s.Field("bBlackCoverOuting", bBlackCoverOuting);
    s.Field("wheel_radius", wheel_radius);
    s.Field("keyFingers", keyFingers);
}

void Orvek_UI_V_Main::SetPlayerCom(engine::Component* heroComponent) { playerCom = heroComponent; }

// Null when no hero was set, when it no longer exists or when the component is of another type.
Orvek_PlayerCom* Orvek_UI_V_Main::Hero() const { return dynamic_cast<Orvek_PlayerCom*>(playerCom.Get()); }

// Keeps each bar's original mesh beside a private copy. Cutting starts from the original each
// time, so a bar that was emptied can fill up again.
void Orvek_UI_V_Main::SetClip(engine::Object* obj, float xScale, float yScale) {
    if (!obj) return;
    auto* r = obj->GetComponentInChildren<engine::MeshRenderer>(true);
    if (!r || !r->mesh) return;
    std::shared_ptr<const engine::Mesh> uncut;
    for (auto& [o, m] : uncutBars)
        if (o.Get() == obj) uncut = m;
    // First cut of this bar: the original is remembered before the renderer receives its copy.
    if (!uncut) {
        // The bar's mesh is cut for this HUD alone; the shared one stays whole.
        uncut = r->mesh;
        r->mesh = std::make_shared<engine::Mesh>(*r->mesh);
        uncutBars.emplace_back(obj, uncut);
    }
    flow::ClipQuad(uncut->positions, uncut->uvs, r->mesh->positions, r->mesh->uvs, xScale, yScale);
    // The vertex lists were changed in place, so the mesh has to be told.
    r->mesh->MarkChanged();
}

// Health and experience shrink along x and leave z whole, while the energy ball drains along z.
void Orvek_UI_V_Main::SetClipHP(float f) { SetClip(bloodBarObj.Get(), f, 1); }
void Orvek_UI_V_Main::SetClipExp(float f) { SetClip(expObj.Get(), f, 1); }
void Orvek_UI_V_Main::SetClipEnergy(float f) { SetClip(energyBallObj.Get(), 1, f); }

// Numbers 1 to 6 pick the material at index 0 to 5 and anything below 1 shows the blank one. A 7
// is logged and leaves the current digit, as there is no material for it. OnCreate must have
// filled the list first.
void Orvek_UI_V_Main::SetEnergyNumber(int num) {
    if (num > 6) {
        engine::log::Error("{}", num);
        return;
    }
    Show(energyBallNumObj.Get(), num < 1 ? matNull : matEnergyNum[static_cast<size_t>(num - 1)]);
}

void Orvek_UI_V_Main::PlayEnergyAddPtl() {
    engine::Object* p = energyBallPtl.Get();
    if (p && p->ActiveInHierarchy()) flow::PlayClip(p, "ui_light");
}

void Orvek_UI_V_Main::SetSkillIcon(std::string_view matName) {
    engine::Object* bg = skillBGObj.Get();
    engine::Object* icon = skillIconObj.Get();
    // A name given while the background is hidden is dropped, not stored, so it has to be set
    // again once the button is shown.
    if (!bg || !icon || !bg->ActiveInHierarchy()) return;
    if (matName.empty()) {
        icon->SetActive(false);
        return;
    }
    std::string path = "UI/Skill/" + std::string(matName);
    icon->SetActive(true);
    flow::SetMaterial(icon, path);
    engine::log::Info("Current Skill Icon : {}", path);
}

void Orvek_UI_V_Main::SetBottleIcon(std::string_view matName, int num) {
    engine::Object* bg = bloodBottleBGObj.Get();
    engine::Object* icon = bottleIconObj.Get();
    if (!bg || !icon || !bg->ActiveInHierarchy()) return;
    if (matName.empty()) {
        icon->SetActive(false);
        flow::SetActive(bottleNumObj.Get(), false);
        return;
    }
    icon->SetActive(true);
    flow::SetMaterial(icon, "UI/Equip/" + std::string(matName));
    if (engine::Object* n = bottleNumObj.Get()) {
        n->SetActive(true);
        // The figure appears from 2 upwards; a single potion shows just its icon.
        flow::WriteText(n, Font("OrvekFont01"), num > 1 ? std::to_string(num) : "", kCountSpacing, 0.33f, {-90, 0, 0},
                        2);
    }
}

void Orvek_UI_V_Main::ShowKey(bool show) { flow::SetActive(keyObj.Get(), show); }
// The object's own active flag is the only record of whether the key is held, so hiding the icon
// by other means changes the answer too.
bool Orvek_UI_V_Main::GetKey() const { return keyObj.Get() && keyObj.Get()->ActiveSelf(); }

void Orvek_UI_V_Main::ShowAidKit(bool show) {
    engine::Object* a = aidkitObj.Get();
    if (!a) return;
    a->SetActive(show);
    if (a->ChildCount() > 0) a->Child(0)->SetActive(show);
}
bool Orvek_UI_V_Main::GetAidKit() const { return aidkitObj.Get() && aidkitObj.Get()->ActiveSelf(); }

// Swapping the material also changes what the button does: OnTouchHit reads the material's name,
// and anything but "Mat_Pause" takes the hero back to the village.
void Orvek_UI_V_Main::ShowBackBtn() {
    Show(pauseObj.Get(), matBackHome);
    engine::Object* p = backHomePtl.Get();
    if (p && p->ActiveInHierarchy()) flow::PlayClip(p, "pause_light");
}

void Orvek_UI_V_Main::SetMissionNumber(int number) {
    const auto& quest = Orvek_S_QuestParse::currentQuest;
    // Without a running quest there is no target to print. With 3 gathered of 10 the text reads
    // "3/10".
    if (!missionAimNumObj.Get() || !quest) return;
    flow::WriteText(missionAimNumObj.Get(), Font("OrvekFont06"),
                    std::to_string(number) + "/" + std::to_string(quest->collection_aimNumber), 0.02f, 0.9f,
                    {-90, 0, 0}, 2);
}

void Orvek_UI_V_Main::SetBlackCoverAlpha(float alpha) {
    // Stored even when there is no cover object, so the fade in OnUpdate still counts down and
    // ends.
    coverAlpha = alpha;
    engine::Object* cover = blackCoverObj.Get();
    if (!cover) return;
    if (auto* r = cover->GetComponentInChildren<engine::Renderable>(true))
        if (auto* m = r->GetMaterial()) m->color.w = alpha;
    cover->SetActive(alpha > 0.0001f);
}

// Answers 0 when the cover is missing, so the screen never counts as covered by something that
// cannot be seen.
float Orvek_UI_V_Main::BlackCoverAlpha() const { return blackCoverObj.Get() ? coverAlpha : 0; }

// Moves the knob only; the hero's movement is left to the callers.
void Orvek_UI_V_Main::ResetWheel() {
    if (engine::Object* knob = wheelSubObj.Get()) knob->SetLocalPosition({0, 0.1f, 0});
}

namespace {
void ShowAll(std::initializer_list<engine::Object*> objs, bool show) {
    for (auto* o : objs) flow::SetActive(o, show);
}
}  // namespace

// This and the InitBaseManager methods below each switch on one group of parts, undoing group by
// group what OnStart hides when bOperation is false.
void Orvek_UI_V_Main::InitBaseManager_InfoBar() {
    ShowAll({barObj.Get(), energyBallBGObj.Get(), energyBallPtl.Get(), energyBallObj.Get(), energyBallNumObj.Get(),
             bloodBarObj.Get(), bloodObj.Get(), expObj.Get()},
            true);
}
void Orvek_UI_V_Main::InitBaseManager_SteeringWheel() { ShowAll({wheelBGObj.Get(), wheelSubObj.Get()}, true); }
void Orvek_UI_V_Main::InitBaseManager_AttackBtns() { ShowAll({attackObj.Get()}, true); }
void Orvek_UI_V_Main::InitBaseManager_SkillBtns() {
    ShowAll({weaponChangeObj.Get(), bloodBottleBGObj.Get(), bottleIconObj.Get(), bottleNumObj.Get(), skillBGObj.Get(),
             skillIconObj.Get()},
            true);
}
void Orvek_UI_V_Main::InitBaseManager_EquipBtns() { ShowAll({equipObj.Get()}, true); }
void Orvek_UI_V_Main::InitBaseManager_PassiveSkillBtns() { ShowAll({passiveSkillObj.Get()}, true); }
void Orvek_UI_V_Main::InitBaseManager_PauseBtn() { ShowAll({pauseObj.Get(), backHomePtl.Get()}, true); }
void Orvek_UI_V_Main::InitBaseManager_KeyBtns() { ShowAll({keyObj.Get()}, true); }

void Orvek_UI_V_Main::OnCreate() {
    matNull = engine::Resources::Load<engine::Material>(kMatNull);
    matEnergyNum.clear();
    // The order matters: digit n must land at index n - 1, where SetEnergyNumber looks for it.
    for (int n = 1; n <= 6; ++n) matEnergyNum.push_back(engine::Resources::Load<engine::Material>(EnergyMaterial(n)));
    matBackHome = engine::Resources::Load<engine::Material>(kMatBack);
    if (engine::Object* n = bottleNumObj.Get())
        flow::WriteText(n, Font("OrvekFont01"), "", kCountSpacing, 0.33f, {-90, 0, 0}, 2);
}

void Orvek_UI_V_Main::OnStart() {
    if (!Hero()) engine::log::Error("You need to Init playerCom!!");
    const auto& quest = Orvek_S_QuestParse::currentQuest;
    // A bill with nothing to gather (the proving ring's) has no counter: "0/0" would read as a mission to do.
    if (quest && quest->collection_aimNumber > 0 && missionAimIconObj.Get()) {
        flow::SetMaterial(missionAimIconObj.Get(), "UI/Element/MAT_" + quest->name);
        SetMissionNumber(static_cast<int>(Orvek_S_QuestParse::hasQuestItems.size()));
    } else {
        for (auto* o : {missionBarObj.Get(), missionAimIconObj.Get(), missionAimNumObj.Get()})
            if (o) o->Destroy();
    }
    ShowKey(false);
    ShowAidKit(false);
    // The level starts fully black, and the flag below lets OnUpdate lighten it.
    SetBlackCoverAlpha(1);
    bBlackCoverOuting = true;
    // While bOperation is false the display starts bare. The flag is raised straight away, so the
    // next display to start keeps its parts visible unless the flag is lowered again.
    if (!Orvek_TutorCenter::bOperation) {
        for (auto* o : {barObj.Get(),           bloodBarObj.Get(),       energyBallBGObj.Get(),  energyBallPtl.Get(),
                        energyBallObj.Get(),    energyBallNumObj.Get(),  bloodObj.Get(),         expObj.Get(),
                        missionBarObj.Get(),    missionAimIconObj.Get(), missionAimNumObj.Get(), equipObj.Get(),
                        passiveSkillObj.Get(),  pauseObj.Get(),          backHomePtl.Get(),      keyObj.Get(),
                        wheelBGObj.Get(),       wheelSubObj.Get(),       attackObj.Get(),        weaponChangeObj.Get(),
                        bloodBottleBGObj.Get(), bottleIconObj.Get(),     bottleNumObj.Get(),     skillBGObj.Get(),
                        skillIconObj.Get()})
            flow::SetActive(o, false);
        // The aid kit goes through its own method because its first child is switched together
        // with it.
        ShowAidKit(false);
        Orvek_TutorCenter::bOperation = true;
    }
    BindKeyFingers();
}

// Converts scene positions to screen positions once, at the start, so parts that move later are
// not followed. Without a camera nothing is bound.
void Orvek_UI_V_Main::BindKeyFingers() {
    engine::Object* cam = cmr.Get();
    auto* camera = cam ? cam->GetComponent<engine::Camera>() : nullptr;
    if (!camera) return;
    if (engine::Object* wheel = wheelBGObj.Get()) {
        glm::vec3 c = camera->WorldToScreenPoint(wheel->Position());
        // A second point one radius to the right gives the wheel's size on the screen: with the
        // centre at x 150 and the edge at x 230, the radius is 80.
        glm::vec3 edge = camera->WorldToScreenPoint(wheel->Position() + glm::vec3(wheel_radius, 0, 0));
        engine::KeyFingers::SetWheel({c.x, c.y}, glm::length(glm::vec2(edge - c)));
    }
    for (const std::string& binding : keyFingers) {
        // A binding reads key, colon, object name: "J:attack" ties the key J to the spot of the
        // object "attack". Entries without a colon or with an unknown object are skipped.
        auto colon = binding.find(':');
        if (colon == std::string::npos) continue;
        engine::Object* target = Object().Find(binding.substr(colon + 1));
        if (!target) continue;
        glm::vec3 p = camera->WorldToScreenPoint(target->Position());
        engine::KeyFingers::BindKey(binding.substr(0, colon), {p.x, p.y});
    }
}

void Orvek_UI_V_Main::OnDestroy() {
    if (keyFingers.empty()) return;
    engine::KeyFingers::ClearWheel();
    for (const std::string& binding : keyFingers) engine::KeyFingers::UnbindKey(binding.substr(0, binding.find(':')));
}

// Shared by the equipment and the skill button. The first opening tells the handler, if there is
// one, and loads the tutorial scene; later ones load the plain scene. seenFlag is a reference, so
// the caller's own flag is changed.
void flow::OpenHeroScreen(Orvek_PlayerCom* hero, Orvek_UIMain_CallBack* handler, bool equip, const char* plain,
                          const char* tutorial, bool& seenFlag, const char* log) {
    Orvek_Sys::Pause(true);
    engine::log::Info("{}", log);
    // OnUpdate returns before SteerWheel during a pause, so the hero is stopped here; otherwise
    // the last direction would stay in force.
    if (hero) hero->StartContinousMove(glm::vec2(0));
    const char* scene = plain;
    if (!seenFlag) {
        if (handler) {
            if (equip)
                handler->CallBack_OnEquipOpenFirstTime();
            else
                handler->CallBack_OnPassiveSkillOpenFirstTime();
        }
        // Raised before the save is called, so the save cannot run with the old value.
        seenFlag = true;
        Orvek_GameData::SavePlayerData("Tutor");
        scene = tutorial;
    }
    Orvek_S_LevelManager::LoadLevel(scene, true, false);
    engine::log::Warning("{}", scene);
}

void flow::OpenPauseBoard(Orvek_PlayerCom* hero, const char* log) {
    Orvek_Sys::Pause(true);
    engine::log::Info("{}", log);
    Orvek_S_AudioManager::SoundPlay(SoundKind::Effect_ChainDown);
    if (hero) hero->StartContinousMove(glm::vec2(0));
    Orvek_S_LevelManager::LoadLevel("Orvek_UI_Pause", true, false);
}

// Turns the name of a touched part into an action. Attack answers the press at once, while the
// other buttons wait for the release.
void Orvek_UI_V_Main::OnTouchHit(int phase, const std::string& name, glm::vec3 origin) {
    Orvek_PlayerCom* hero = Hero();
    if (name == "wheelCollider") {
        if (engine::Object* bg = wheelBGObj.Get()) {
            glm::vec3 d = origin - bg->Position();
            // Only the offset in the x and z plane is recorded; SteerWheel uses it after all
            // touches have been read.
            wheelOffset = {d.x, d.z};
        }
        return;
    }
    if (phase == flow::kBegan) {
        if (name == "attack" && hero) hero->PlayerAttack(0);
        return;
    }
    if (phase != flow::kEnded) return;
    if (name == "equip") {
        flow::OpenHeroScreen(hero, callback_handler, true, "Orvek_UI_Equip", "Orvek_TutorUI_Equip",
                             Orvek_TutorCenter::bEquip, "==============================UI V Main Equip");
    } else if (name == "passiveSkill") {
        flow::OpenHeroScreen(hero, callback_handler, false, "Orvek_UI_PassiveSkill", "Orvek_TutorUI_PassiveSkill",
                             Orvek_TutorCenter::bSkill, "==============================UI V Main Skill");
    } else if (name == "pause") {
        if (flow::MaterialName(pauseObj.Get()) == "Mat_Pause") {
            flow::OpenPauseBoard(hero, "==============================UI V Main Pause");
        } else {
            // A shared session is left and the timer callback removed before the village loads, so
            // neither carries on after the player has gone back by hand.
            if (CoopScreens::IsNetScene(Orvek_S_LevelManager::GetCurrentLevelName())) CoopScreens::Leave();
            Orvek_Timer::GetInstance().Remove(Orvek_Timer::Callback(ReturnTimer::kMethod, nullptr));
            Orvek_S_LevelManager::BackToVillage();
        }
    } else if (!hero) {
        return;
    } else if (name == "key") {
        hero->PlayerAttack(2);
    } else if (name == "aidkit") {
        hero->PlayerAttack(5);
    } else if (name == "weaponChange") {
        hero->PlayerAttack(1);
    } else if (name == "bloodBottle") {
        engine::Object* icon = bottleIconObj.Get();
        // An empty slot has its icon hidden or showing "Mat_Null", and a release there does
        // nothing.
        if (icon && icon->ActiveInHierarchy() && flow::MaterialName(icon) != "Mat_Null") hero->PlayerAttack(4);
    } else if (name == "skill") {
        // A hidden icon keeps the last weapon's picture, so an unarmed hero is told apart by the icon being shown.
        engine::Object* icon = skillIconObj.Get();
        if (icon && icon->ActiveInHierarchy() && flow::MaterialName(icon) != "Mat_Null") hero->PlayerAttack(3);
    }
}

// With no finger on the wheel the offset is zero, which centres the knob and sends the hero a zero
// move, so letting go stops him.
void Orvek_UI_V_Main::SteerWheel() {
    flow::WheelPose pose = flow::Wheel(wheelOffset, wheel_radius);
    if (engine::Object* knob = wheelSubObj.Get()) knob->SetLocalPosition({pose.knob.x, 0.1f, pose.knob.y});
    if (auto* hero = Hero()) hero->StartContinousMove(pose.move);
}

void Orvek_UI_V_Main::OnUpdate() {
    timeToUnload += engine::Time::DeltaTime();
    Orvek_PlayerCom* hero = Hero();
    // Unused resources are released after more than 30 seconds, but not while the hero is numb.
    // The clock keeps counting meanwhile, so the release follows in the first step after that
    // state ends.
    if (timeToUnload > 30 && !(hero && hero->IsNumb())) {
        timeToUnload = 0;
        engine::log::Info(".......Unload.......");
        engine::Resources::ReleaseUnused();
    }
    // Takes the alpha from 1 to 0 in one second of game time. It stands before the early return
    // below, so a cut-scene does not by itself hold the fade back.
    if (bBlackCoverOuting) {
        float a = coverAlpha - engine::Time::DeltaTime();
        if (a <= 0) {
            a = 0;
            bBlackCoverOuting = false;
        }
        SetBlackCoverAlpha(a);
    }
    if (Orvek_Sys::InNPC() || Orvek_Sys::Pause()) {
        // A finger still held when a cut-scene or a pause begins no longer steers, so the knob shows it let go.
        ResetWheel();
        return;
    }
    // Cleared in each step, so the wheel acts only while a finger is found on it.
    wheelOffset = {0, 0};
    uint32_t mask = engine::LayerMask::GetMask({"Invisible"});
    for (const UITouchInner& t : iPhoneInputMgr::MockTouches()) {
        if (auto hit = Cast(t, mask, 10)) {
            // The wheel follows its finger in every phase; the buttons only on a press or a release.
            bool buttonPhase = t.phase == flow::kBegan || t.phase == flow::kEnded;
            if (!buttonPhase && hit->name != "wheelCollider") continue;
            OnTouchHit(t.phase, hit->name, RayOrigin(t).value_or(glm::vec3(0)));
        }
    }
    // Called once, after the loop, so with two fingers on the wheel the later one in the list
    // steers.
    SteerWheel();
}
