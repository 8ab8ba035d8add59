/*
 * Gives a monster its link to the scene: the object's place and heading, its effect, sound and
 * speech children, and the clips that go with its states. OnStart leads to StartUp, whose base
 * version only fetches the unit's id and ownership; preStart then fills the live stats and builds
 * the effects. A change of state passes through EnemyAnimationStatus to CrossFadeAnimation, which
 * plays the clip here and, when asked, sends it over the co-op link. Because the senders are told
 * by bIsManagedBySelf whether to speak, ResetDatas has to run before preStart.
 */
#include "game/monsters/controller/enemy_controller.h"

#include <cmath>

#include "engine/animation/animation.h"
#include "engine/assets/log.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/system/scene_ops.h"
#include "game/core/text/font3d.h"
#include "game/hero/components/camera_components.h"
#include "game/hero/controller/player_com.h"
#include "game/monsters/controller/coop_link.h"

namespace {
// Hit sparks, the four element bursts and the blood, made under every monster at start.
constexpr const char* kAttackSpark = "Prefabs/attack/attack_01";
// preStart copies these by index into effect_elementObj, so the order must stay that of the
// elements there, and the two array sizes must agree.
constexpr std::array<const char*, 4> kElementBursts{
    "Prefabs/add magic attck/fire/fire_pfb", "Prefabs/add magic attck/ice/ice_pfb",
    "Prefabs/add magic attck/flash/flash_pfb", "Prefabs/add magic attck/toxin/toxin_pfb"};
constexpr const char* kBlood = "Prefabs/blood/blood_02";
constexpr const char* kDialogBox = "FBX/Map/MINIMAP/MAP01/DialogBox_pfb";

// Returns nullptr when the template can't be made, so the handle that stores the result may be
// empty. The offset is local and lifts the effect half a unit above the parent's origin.
engine::Object* EffectChild(engine::Object& parent, const char* path) {
    engine::Object* obj = sceneops::Instantiate(path, &parent);
    if (obj) obj->SetLocalPosition({0, 0.5f, 0});
    return obj;
}
}  // namespace

glm::vec3 Horizontal(const glm::vec3& v) { return {v.x, 0, v.z}; }

// A vector shorter than a millionth gives zero instead of a division by nearly nothing, which
// would put NaN or huge values into later moves.
glm::vec3 UnitOr0(const glm::vec3& v) {
    float l = glm::length(v);
    return l > 1e-6f ? v / l : glm::vec3(0);
}

// The result has no sign and lies between 0 and 180. Height is dropped first: (0,0,1) against
// (1,5,0) compares (0,0,1) with (1,0,0), a dot of 0, so 90 degrees. A direction with no ground
// part gives 0, which a caller can't tell from looking straight at the target. The clamp is needed
// because rounding can push the dot just past 1, where acos returns NaN.
float HorizontalAngle(const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 ha = UnitOr0(Horizontal(a)), hb = UnitOr0(Horizontal(b));
    if (ha == glm::vec3(0) || hb == glm::vec3(0)) return 0;
    return glm::degrees(std::acos(glm::clamp(glm::dot(ha, hb), -1.0f, 1.0f)));
}

void EnemyController::Describe(engine::Schema& s) {
    s.Field("attackBodyRaduis", attackBodyRaduis);
    s.Field("colliderBodyRadius", colliderBodyRadius);
    s.Field("keepToWalls", keepToWalls);
    s.Field("speedWalk", speedWalk);
    s.Field("speedRun", speedRun);
    s.Field("speedAround", speedAround);
    s.Field("lv", lv);
    // HP, AP and DP are the full values set from data. Fights work on hp, ap and dp, which
    // preStart fills from them.
    s.Field("HP", HP);
    s.Field("AP", AP);
    s.Field("DP", DP);
    s.Field("AiAlertMoveRadius", AiAlertMoveRadius);
    s.Field("AiAlertRadius", AiAlertRadius);
    s.Field("AiDefianceRadius", AiDefianceRadius);
    s.Field("Posibility_CombatStandby01", Posibility_CombatStandby01);
    s.Field("Posibility_Walk_Left01", Posibility_Walk_Left01);
    s.Field("Posibility_Walk_Right01", Posibility_Walk_Right01);
    s.Field("Posibility_Chase", Posibility_Chase);
    s.Field("ReliveTime", ReliveTime);
    s.Field("dialogContent", dialogContent);
    // OnHit_Attack is virtual, so a family's override is what runs through this pointer.
    s.Event("OnHit_Attack", &EnemyController::OnHit_Attack);
}

glm::vec3 EnemyController::Position() const { return Object().Position(); }
void EnemyController::SetPosition(const glm::vec3& p) { Object().SetPosition(p); }
std::string_view EnemyController::ObjectName() const { return Object().Name(); }
glm::vec3 EnemyController::Forward() const { return Object().Forward(); }
void EnemyController::SetForward(const glm::vec3& f) { Object().SetForward(f); }
void EnemyController::Move(const glm::vec3& delta) { Object().Translate(delta); }
float EnemyController::Dt() const { return engine::Time::DeltaTime(); }

// Looked up anew on each call and null for a monster without an animation, so callers test the
// result.
engine::Animation* EnemyController::Anim() const { return Object().GetComponentInChildren<engine::Animation>(true); }

engine::Object* EnemyController::HeroObject() const { return playerObj.Get(); }

// The stack is filled in reverse so that the first child is popped first. With children A and B,
// where A holds A1, the order is A, A1, B. The monster's own name is not tested.
engine::Object* EnemyController::Descendant(std::string_view name) const {
    std::vector<engine::Object*> open(Object().Children().rbegin(), Object().Children().rend());
    while (!open.empty()) {
        engine::Object* o = open.back();
        open.pop_back();
        if (o->Name() == name) return o;
        open.insert(open.end(), o->Children().rbegin(), o->Children().rend());
    }
    return nullptr;
}

// With no hero locked this is the monster's own position, so a direction taken from the monster to
// it is zero; UnitOr0 copes with that where a plain normalize would not.
glm::vec3 EnemyController::HeroPosition() const {
    engine::Object* h = aiAlertLockAimCom && playerObj ? playerObj.Get() : nullptr;
    return h ? h->Position() : Position();
}

// Sets playerCom and playerObj together or clears both, so neither outlives the other. A null
// player counts as a failure and is logged too.
void EnemyController::SetPlayerCom(engine::Object* player) {
    playerCom = player ? player->GetComponent<Orvek_PlayerCom>() : nullptr;
    if (!playerCom) {
        engine::log::Error("Fail to get playerCom!!");
        playerObj = nullptr;
        return;
    }
    playerObj = player;
}

void EnemyController::SetStartPosition(const glm::vec3& pos) {
    AiStartPosition = pos;
    SetPosition(pos);
    // Both remembered spots belong to the old place. If they were kept, a later correction could
    // pull the monster back there.
    lastFoothold.reset();
    lastClear.reset();
}

// The value is stored as given, with no clamp to HP or zero. Anything below 1 counts as dead, so
// 0.5 is already a corpse, and RegularStep acts on it the next time it runs.
void EnemyController::SetHp(float value, bool bSend) {
    hp = value;
    if (bSend && MonsterCoopLink::SendHp) MonsterCoopLink::SendHp(enemyID, value);
}

// The order of the tests is a priority. With 0.2 seconds of attack recovery and 2 seconds of faint
// left the answer is 1, and it becomes 3 only once the recovery has run out.
int EnemyController::NumbLevel() const {
    if (attackNumbTime > 0) return 1;
    if (hurtNumbTime > 0) return 2;
    if (hurtFaintTime > 0) return 3;
    return 0;
}

bool EnemyController::ReadDatasFromXml(const pugi::xml_node&) { return true; }

void EnemyController::ResetDatas() {
    // The id comes first because ownership is looked up by it.
    enemyID = MonsterCoopLink::EnemyID(&Object());
    bIsManagedBySelf = MonsterCoopLink::Owned(enemyID);
}

void EnemyController::StartUp() { ResetDatas(); }

void EnemyController::OnStart() { StartUp(); }

void EnemyController::OnUpdate() { RegularStep(); }

void EnemyController::OnDestroy() {
    // A monster that goes with its scene or by a crystal leaves no stale entry behind.
    if (monsters::RegistryFind(currentKey) == &Object()) monsters::RegistryRemove(currentKey);
}

void EnemyController::preStart() {
    // A monster killed before it first ran (a crystal finished in the frame it summoned its group) stays dead:
    // filling it up here would leave it fighting outside the registry.
    bool diedBeforeStart = enemyStatus == OrvekEnemyStatus::Death01;
    if (!diedBeforeStart) hp = HP;
    dp = DP;
    ap = AP;
    effect_attackObj = EffectChild(Object(), kAttackSpark);
    for (size_t i = 0; i < kElementBursts.size(); ++i) effect_elementObj[i] = EffectChild(Object(), kElementBursts[i]);
    effect_bloodObj = EffectChild(Object(), kBlood);
    // SetClipLayer skips a clip the model lacks, so a family without one of these needs no special
    // case. Death gets the highest layer of the four.
    SetClipLayer("Attack01", 1);
    SetClipLayer("Faint01", 1);
    SetClipLayer("Damage01", 1);
    SetClipLayer("Death01", 4);
    // The status is still None on a fresh monster, so the switch to Idle01 isn't dropped as a
    // repeat.
    if (!diedBeforeStart) EnemyAnimationStatus(OrvekEnemyStatus::Idle01, 0.3f, 1, false, bIsManagedBySelf);
}

void EnemyController::SetClipLayer(std::string_view clip, int layer) {
    if (engine::Animation* a = Anim())
        if (engine::AnimationState* s = a->Find(clip)) s->layer = layer;
}

void EnemyController::EnemyAnimationStatus(OrvekEnemyStatus curStatus, float fadeLength, float speed, bool bStop,
                                           bool bSend) {
    // A repeated status does nothing, so callers may ask for it every frame without restarting the
    // clip or sending it again. To replay a clip, the monster must pass through another status
    // first.
    if (curStatus == enemyStatus) return;
    enemyStatus = curStatus;
    const char* clip = nullptr;
    switch (curStatus) {
        case OrvekEnemyStatus::Idle01:
            clip = "Idle01";
            break;
        case OrvekEnemyStatus::Idle02:
            clip = "Idle02";
            break;
        case OrvekEnemyStatus::Walk01:
            clip = "Walk01";
            break;
        case OrvekEnemyStatus::Run01:
        // The run home shares the chase's clip but keeps its own status, which is how the loop
        // tells the two runs apart.
        case OrvekEnemyStatus::Run01_Back:
            clip = "Run01";
            break;
        case OrvekEnemyStatus::CombatStandby01:
            clip = "CombatStandby01";
            break;
        case OrvekEnemyStatus::Walk_Left01:
            clip = "Walk_Left01";
            break;
        case OrvekEnemyStatus::Walk_Right01:
            clip = "Walk_Right01";
            break;
        case OrvekEnemyStatus::Attack01:
            clip = "Attack01";
            break;
        case OrvekEnemyStatus::Damage01:
            clip = "Damage01";
            break;
        case OrvekEnemyStatus::Faint01:
            clip = "Faint01";
            break;
        case OrvekEnemyStatus::Death01:
            StopAnimation("", bIsManagedBySelf);
            clip = "Death01";
            break;
        // These two change the status but leave the running clip alone; a skill's clip is started
        // separately by PlaySkillClip.
        case OrvekEnemyStatus::None:
        case OrvekEnemyStatus::Skill:
            break;
    }
    if (clip) CrossFadeAnimation(clip, fadeLength, speed, bStop, bSend);
}

void EnemyController::CrossFadeAnimation(std::string_view animName, float fadeLength, float speed, bool bStop,
                                         bool bSend) {
    if (engine::Animation* a = Anim()) {
        if (engine::AnimationState* s = a->Find(animName)) {
            if (bStop) a->Stop(animName);
            // A restarted state (the stagger, a new attack) plays its clip from the start.
            if (!bStop && s->enabled && s->time > 0 && (animName == "Damage01" || animName == "Attack01"))
                a->Rewind(animName);
            a->CrossFade(animName, fadeLength);
            s->speed = speed;
        }
    }
    // Outside the test for a local clip on purpose of order: the message goes out even when this
    // model has no such clip. The sender may be unset, hence the check.
    if (bSend && MonsterCoopLink::SendClip)
        MonsterCoopLink::SendClip(MonsterCoopLink::CROSS_FADE_ANIMATION, enemyID, std::string(animName), fadeLength,
                                  speed);
}

// An empty name stops whatever is playing. The two zeros in the message only fill the places of
// fade and speed.
void EnemyController::StopAnimation(std::string_view animName, bool bSend) {
    if (engine::Animation* a = Anim()) {
        if (animName.empty())
            a->Stop();
        else
            a->Stop(animName);
    }
    if (bSend && MonsterCoopLink::SendClip)
        MonsterCoopLink::SendClip(MonsterCoopLink::STOP_ANIMATION, enemyID, std::string(animName), 0, 0);
}

// Each sound event is built once under the "Audio" child and found by name afterwards. Returns
// nullptr when sound is off or the event can't be made.
engine::Object* EnemyController::PlayAudio(const std::string& objName) {
    if (!Orvek_S_AudioManager::bSound()) return nullptr;
    engine::Object* audio = Object().Find("Audio");
    if (!audio) {
        audio = GetWorld().CreateObject("Audio", &Object());
        audio->SetLocalPosition({0, 0, 0});
    }
    // Keeps what follows the last slash: "Monster/Goblin/hit" gives "hit", and a name without a
    // slash stays whole. Events of one monster therefore need different last parts, or the second
    // would find the first one's object.
    std::string name = objName.substr(objName.rfind('/') == std::string::npos ? 0 : objName.rfind('/') + 1);
    engine::Object* event = audio->Find(name);
    if (!event) {
        std::string path = "SoundEvent/" + objName;
        if (!sceneops::TemplateExists(path)) {
            engine::log::Error("Miss Sound Event: " + objName);
            return nullptr;
        }
        event = sceneops::Instantiate(path, audio);
        if (!event) return nullptr;
        // The next call searches by this name; without it each call would build another copy.
        event->SetName(name);
        event->SetLocalPosition({0, 0, 0});
    }
    if (auto* manager = event->GetComponent<AudioManager>()) manager->RandomPlaySound();
    return event;
}

void EnemyController::Talk() {
    // One bubble at a time: while the handle still finds the last one, a further call does
    // nothing.
    if (dialogBoxObj) return;
    engine::Object* box = sceneops::Instantiate(kDialogBox, &Object());
    if (!box) return;
    // The object is named by its atlas kind, so the two tall guardians are known by their model.
    bool tall = enemySubPathFromXml.find("GuardianUnholy_pfb") != std::string::npos ||
                enemySubPathFromXml.find("GuardianAnnihilator_pfb") != std::string::npos;
    box->SetLocalPosition(tall ? glm::vec3(0, 1.8f, 0) : glm::vec3(0));
    box->Destroy(4);
    dialogBoxObj = box;
    engine::Object* dialog = box->Find("DIALOGBOX");
    if (dialog) sceneops::PlayClip(dialog, "Anim_dialogbox");
    Orvek_S_AudioManager::SoundPlay(SoundKind::Effect_NPCTalkShow, &Object());
    // Without the inner object the bubble has no text, yet the sound and TalkShow still follow.
    if (dialog) {
        engine::Object* text = GetWorld().CreateObject("dialogObj", dialog);
        text->SetLocalPosition({2.3f, 0, -1.6f});
        text->SetLocalScale({1, 1, 1});
        auto* font = text->AddComponent<Orvek_S_Font3D>();
        font->SetFont("OrvekFont_C_Dialog");
        font->SetString(dialogContent, font->FaceGap(0.02f, 0.82f), 0.82f, {270, 0, 0},
                        Orvek_S_Font3D::BoardType::Hold);
    }
    TalkShow();
}
