// The co-op warrior: its two roles, its death and revival, the aid kit and the arrows to the other members.

#include "game/coop/fight/warrior_network.h"

#include <glm/geometric.hpp>

#include "engine/assets/log.h"
#include "engine/input/touch.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "game/coop/command_handler.h"
#include "game/coop/enemy_manager.h"
#include "game/coop/fight/arrow.h"
#include "game/coop/fight/game_over_multi.h"
#include "game/coop/rooms.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/drops/common_operation.h"
#include "game/core/profile/player_pref.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/system/scene_ops.h"
#include "game/core/world/level_manager.h"
#include "game/core/world/quest_parse.h"
#include "game/core/world/timer.h"
#include "game/hero/components/camera_components.h"
#include "game/hero/profile_link.h"
#include "game/screens/flow/links.h"

namespace {

const engine::detail::ComponentRegistrar registerWarrior{
    "Orvek_PlayerCom_Warrior_Network",
    [] { return std::unique_ptr<engine::Component>(new Orvek_PlayerCom_Warrior_Network()); },
    typeid(Orvek_PlayerCom_Warrior_Network)};

using S = OrvekPlayerStatus;
using P = Orvek_PlayerPref;

bool InNetScene() { return CoopScreens::IsNetScene(Orvek_S_LevelManager::GetCurrentLevelName()); }

Orvek_Timer::Callback AidCallback(Orvek_PlayerCom_Warrior_Network* w) {
    return {w, "FinishAidKit", [w] { return w->FinishAidKit(); }};
}
Orvek_Timer::Callback ReviveCallback(Orvek_PlayerCom_Warrior_Network* w) {
    return {w, "OnRevive", [w] { return w->OnRevive(); }};
}

// The ankh of the defeat board and the death screen revives the local co-op hero through this.
struct ReviveLink {
    // Set while statics are initialized, before any dungeon exists. The hero is looked up at each
    // call instead of being captured, so the hook can outlive an avatar; without one it answers
    // false.
    ReviveLink() {
        CoopScreens::ReviveMySelf = [] {
            auto& users = Orvek_UserManager::Instance();
            engine::Object* mine = users.GetUserObject(users.GetMySelfID());
            auto* hero = mine ? mine->GetComponent<Orvek_PlayerCom_Warrior_Network>() : nullptr;
            return hero && hero->Revive();
        };
    }
} reviveLink;

}  // namespace

void Orvek_PlayerCom_Warrior_Network::Describe(engine::Schema& s) {
    WarriorComponent::Describe(s);
    s.Field("m_cameraTrans", m_cameraTrans);
    s.Field("m_reviveBeamPfb", m_reviveBeamPfb);
    s.Field("m_reviveShinePfb", m_reviveShinePfb);
    s.Field("m_networkPlayerLocation", m_networkPlayerLocation);
}

void Orvek_PlayerCom_Warrior_Network::OnStart() {
    auto& users = Orvek_UserManager::Instance();
    m_uID = users.GetUserID(&Object());
    m_isItMe = users.IsItMe(&Object());
    // Set before the branch because IsCopy() needs it: until then no avatar counts as a copy.
    started = true;
    if (m_isItMe)
        StartLocal();
    else
        StartCopy();
}

void Orvek_PlayerCom_Warrior_Network::StartLocal() {
    if (!P::tempInited) P::InitOrvek_PlayerPref();
    Orvek_CommandHandler::Instance().Send(Orvek_Command::INSTANTIATE_PLAYER);
    glm::ivec2 screen = engine::Input::ScreenSize();
    Attach(*this, *this, HudTemplate(screen.x, screen.y));
    // Leaving here keeps echo null, and with it OnUpdate and SendClipChanges do nothing for this
    // hero.
    if (!ReferencesPresent()) {
        engine::log::Error("Some Attribute is Null!!");
        return;
    }
    // From here on world is the echo around the real scene, so clips started through world are
    // recorded for the other members. It has to be in place before Start, or the first clips would
    // go unheard.
    echo = std::make_unique<coop::ClipEcho>(*scene);
    world = echo.get();
    Orvek_CommonOperation::ResetPlayerSkinnedMesh(characterObj.Get());
    scene->Rebind();
    PlaceRig(Object());
    // The flag is used up here, so the mission tip shows for one start only; the local variable
    // still tells Start about it.
    const bool tip = Orvek_S_LevelManager::bMissionStartTip;
    if (tip) {
        Orvek_S_LevelManager::bMissionStartTip = false;
        if (Orvek_S_Camera* rig = refs.cameraParentCom.Get()) rig->ShowMissionStart();
    }
    Start(true, tip, Orvek_S_LevelManager::playerPosition, Orvek_S_LevelManager::playerForward);
    auto& transport = Orvek_CommandHandler::Instance();
    transport.AddHandlerFunc(Orvek_Command::PLAYER_HURT,
                             Orvek_CommandHandler::Handler<&Orvek_PlayerCom_Warrior_Network::OnPlayerHurt>(this));
    transport.AddHandlerFunc(
        Orvek_Command::INSTANTIATE_PLAYER,
        Orvek_CommandHandler::Handler<&Orvek_PlayerCom_Warrior_Network::OnInstantiatePlayer>(this));
    transport.AddHandlerFunc(
        Orvek_Command::PLAYER_REVIVEOTHER,
        Orvek_CommandHandler::Handler<&Orvek_PlayerCom_Warrior_Network::OnPlayerReviveOther>(this));
    // Members already in the room get their arrow here; those who announce themselves later get it
    // in OnInstantiatePlayer.
    for (const auto& [id, user] : Orvek_UserManager::Instance().Members())
        if (id != m_uID) InitPlayerLocation(user.Obj());
}

void Orvek_PlayerCom_Warrior_Network::StartCopy() {
    // A copy has no HUD and runs no step; it only needs its model's clips and its effect children.
    refs.root = &Object();
    refs.characterObj = characterObj;
    refs.shadowObject = shadowObject;
    refs.effect_weaponLight = effect_weaponLight;
    refs.effect_attackObj = effect_attackObj;
    refs.effect_defenseObj = effect_defenseObj;
    if (engine::Object* rig = cameraParentObj.Get()) {
        refs.cameraParentCom = rig->GetComponent<Orvek_S_Camera>();
        rig->SetParent(nullptr);
        rig->SetPosition(Object().Position());
        // Only the local hero's rig films: a copy's cameras go dark.
        for (int i = 0; i < 2 && i < rig->ChildCount(); ++i) rig->Child(i)->SetActive(false);
    }
    scene = std::make_unique<hero::HeroScene>(refs);
    // A copy's world is the plain scene without an echo, so the clips it plays are never announced
    // back.
    world = scene.get();
    profile = &hero::ProfileLink();
    selfObj = &Object();
    scene->Rebind();
    SetAnimationState();
    world->CrossFade("Idle01", 0);
    Orvek_CommandHandler::Instance().AddHandlerFunc(
        Orvek_Command::PLAYER_REVIVE,
        Orvek_CommandHandler::Handler<&Orvek_PlayerCom_Warrior_Network::OnPlayerRevive>(this));
}

void Orvek_PlayerCom_Warrior_Network::OnUpdate() {
    if (m_isItMe && echo) Update();
}

// Runs after the frame's updates, so clips started in Update go out in the same frame.
void Orvek_PlayerCom_Warrior_Network::OnLateUpdate() { SendClipChanges(); }

void Orvek_PlayerCom_Warrior_Network::SendClipChanges() {
    if (!echo) return;
    const int type = static_cast<int>(CharacterType::PLAYER);
    for (const auto& c : echo->Take()) {
        if (c.stop)
            Orvek_CommandHandler::Instance().Send(Orvek_Command::STOP_ANIMATION, {m_uID, c.clip, type});
        else
            Orvek_CommandHandler::Instance().Send(Orvek_Command::CROSS_FADE_ANIMATION,
                                                  {m_uID, c.clip, c.fade, c.speed, type});
    }
}

void Orvek_PlayerCom_Warrior_Network::OnDestroy() {
    auto& users = Orvek_UserManager::Instance();
    const bool removed = users.Remove(m_uID);
    engine::log::Warning("remove user {}: {}", m_uID, removed ? "True" : "False");
    // Both timer callbacks hold a raw pointer to this avatar and must not outlive it.
    Orvek_Timer::GetInstance().Remove(ReviveCallback(this));
    Orvek_Timer::GetInstance().Remove(AidCallback(this));
    Orvek_CommandHandler::Instance().RemoveHandlersOf(this);
    // The last recorded clips go out before the base class is torn down; clearing world afterwards
    // makes later calls stop at their null tests.
    if (m_isItMe) SendClipChanges();
    WarriorComponent::OnDestroy();
    world = nullptr;
}

// The rescue step runs first because it also sinks the corpse; the warrior's own step is skipped
// while hit points are below 1.
void Orvek_PlayerCom_Warrior_Network::Update() {
    updateDeathRescue();
    if (P::hp < 1) return;
    Orvek_PlayerCom_Warrior::Update();
}

// A name outside these four keeps the last kind. Attack02 sets 2, and OnAttackTrail then plays
// weapon light 1, as the lights count from 0.
void Orvek_PlayerCom_Warrior_Network::SetAttackKind(std::string_view animName) {
    if (animName == "Attack01") m_attackKind = 1;
    if (animName == "Attack02") m_attackKind = 2;
    if (animName == "Attack03") m_attackKind = 3;
    if (animName == "Kick01") m_attackKind = 4;
}

void Orvek_PlayerCom_Warrior_Network::OnAttackTrail() {
    if (!IsCopy()) {
        Orvek_PlayerCom::OnAttackTrail();
        return;
    }
    if (world && m_attackKind >= 1 && m_attackKind <= 4) world->PlayWeaponLight(m_attackKind - 1);
}

// Three cases: a copy forwards the hit to the member it stands for, an avatar that has not started
// ignores it, and the local hero takes it and returns whether it was killed.
bool Orvek_PlayerCom_Warrior_Network::PlayerHurt(engine::Object* fromObj, int level, AttackInfo atkInfo) {
    if (IsCopy()) {
        // The copy shows nothing: its member takes the hit, always as a level-1 one.
        (void)level;
        // The monster travels as its id, because an object pointer means nothing on another
        // client.
        const int enemy = Orvek_EnemyManager::Instance().GetEnemyID(fromObj);
        Orvek_CommandHandler::Instance().Send(Orvek_Command::PLAYER_HURT, m_uID, {enemy, 1, atkInfo});
        return false;
    }
    if (!m_isItMe) return false;
    const bool killed = Orvek_PlayerCom_Warrior::PlayerHurt(fromObj, level, atkInfo);
    if (killed && world) {
        world->Analytics("COOP-Death", std::to_string(P::lv), "Hero_Level");
        if (const auto& quest = Orvek_S_QuestParse::currentQuest)
            world->Analytics("COOP-Death", quest->name, "Quest_ID");
    }
    return killed;
}

// Handles aid on layer 1 and death on layer 3 itself and leaves the rest to the base class.
// bSwitch decides whether the layer also becomes the active one, which InterruptAidKit and
// FinishAidKit test.
void Orvek_PlayerCom_Warrior_Network::switchPlayerStatus(int layer, OrvekPlayerStatus toStatus, bool bSwitch) {
    if (!HasWorld()) return;
    if (layer == 1 && toStatus == S::Aid) {
        if (playerStatus[3] == S::Die) return;
        if (bSwitch) statusLayer = layer;
        playerStatus[1] = S::Aid;
        world->CrossFade("Unlock01", 0.3f);
        return;
    }
    if (layer == 3 && toStatus == S::Die) {
        // A second killing blow while the body falls opens no second screen.
        if (world->IsPlaying("Death01")) return;
        if (bSwitch) statusLayer = layer;
        playerStatus[3] = S::Die;
        world->Play("Idle01");
        world->CrossFade("Death01", 0.2f);
        if (m_isItMe) {
            world->LoadLevel("Orvek_UI_GameOverMulti", true, false);
            // Each death sinks from zero again; a leftover distance of 3 would keep the next
            // corpse from sinking.
            deathAutoDispearDistance = 0;
        }
        return;
    }
    Orvek_PlayerCom_Warrior::switchPlayerStatus(layer, toStatus, bSwitch);
}

// Does one of two jobs, chosen by hit points: below 1 it sinks the corpse once the countdown has
// run out, otherwise it looks anew for a dead mate within reach and updates the aid kit's display.
// The target is therefore only as old as the last update, which FinishAidKit relies on.
void Orvek_PlayerCom_Warrior_Network::updateDeathRescue() {
    if (!world) return;
    auto& users = Orvek_UserManager::Instance();
    if (P::hp < 1) {
        if (Orvek_UI_GameOverMulti::timeToRelive <= 0 && deathAutoDispearDistance < kSinkDepth) {
            // At 0.3 units a second and a depth of 3 this takes about ten seconds. The depth is
            // tested before the step, so the last step may pass it slightly.
            const float step = kSinkSpeed * world->DeltaTime();
            world->SetPosition(world->Position() - glm::vec3(0, step, 0));
            deathAutoDispearDistance += step;
        }
        return;
    }
    aidKitTargetTrs = nullptr;
    const glm::vec3 me = world->Position();
    for (const auto& [id, user] : users.Members()) {
        if (id == m_uID || user.IsAlive() || !user.Obj()) continue;
        glm::vec3 d = user.Obj()->Position() - me;
        // Height is judged apart, then dropped. A mate 1.2 units off on x and 0.8 on z gives 1.44
        // + 0.64 = 2.08, below 1.5 squared = 2.25, and is in reach; standing 0.3 units higher, he
        // is not.
        if (std::abs(d.y) >= kAidHeight) continue;
        d.y = 0;
        if (glm::dot(d, d) < kAidReach * kAidReach) {
            aidKitTargetTrs = user.Obj();
            // The first match in member order wins, not the nearest.
            break;
        }
    }
    ShowUIAidKit(aidKitTargetTrs.Get() != nullptr);
}

void Orvek_PlayerCom_Warrior_Network::PlayerAttack(int attackIndex) {
    if (attackIndex != 5) {
        Orvek_PlayerCom_Warrior::PlayerAttack(attackIndex);
        return;
    }
    if (!HasWorld() || !IsAlive() || Orvek_Sys::bFixed) return;
    if (playerStatus[statusLayer] == S::Unlock) InterruptUnlockTreasure();
    if (IsNumb() || !InNetScene()) return;
    engine::Object* mate = aidKitTargetTrs.Get();
    if (!mate || statusLayer == 1) return;
    TurnToward(mate->Position());
    switchPlayerStatus(1, S::Aid, true);
    Orvek_Timer::GetInstance().Add(kAidTime, AidCallback(this));
    if (engine::Object* kit = sceneops::Instantiate("Prefabs/bloodsucking/bloodsucking_loop_pfb")) {
        kit->SetPosition(world->Position() + glm::normalize(world->Forward()));
        kit->Destroy(kAidTime);
    }
}

// Removing the timer matters when the aid is started again: interrupted after 1 second and
// restarted at 1.5, the old timer would fire at 2.5 and finish the new aid after only 1 second.
void Orvek_PlayerCom_Warrior_Network::InterruptAidKit() {
    if (!world || statusLayer != 1 || playerStatus[1] != S::Aid) return;
    world->Stop("Unlock01");
    playerStatus[1] = S::None;
    statusLayer = 0;
    Orvek_Timer::GetInstance().Remove(AidCallback(this));
}

bool Orvek_PlayerCom_Warrior_Network::FinishAidKit() {
    // Anything done meanwhile (an attack, a hit) abandoned the aid.
    if (!world || statusLayer != 1 || playerStatus[1] != S::Aid) return false;
    world->Stop("Unlock01");
    playerStatus[1] = S::None;
    statusLayer = 0;
    // The target may have been cleared since the aid began, because the mate rose, left or is out
    // of reach; then nobody is revived.
    if (engine::Object* mate = aidKitTargetTrs.Get()) {
        const int id = Orvek_UserManager::Instance().GetUserID(mate);
        // The command carries the mate's id, and OnPlayerReviveOther on the receiving side ignores
        // ids other than its own.
        if (id != -1) Orvek_CommandHandler::Instance().Send(Orvek_Command::PLAYER_REVIVEOTHER, {id});
    }
    return false;
}

void Orvek_PlayerCom_Warrior_Network::Effect(const std::shared_ptr<engine::Template>& effect, glm::vec3 localPosition) {
    if (!effect) return;
    if (engine::Object* fx = effect->Instantiate(GetWorld())) {
        fx->SetParent(&Object(), false);
        fx->SetLocalPosition(localPosition);
        fx->Destroy(5);
    }
}

// Starts a revival in both roles. The local hero must be dead with countdown time left; it closes
// the death screen and sends PLAYER_REVIVE, which makes its copies run this too, and a copy skips
// those tests. The revival completes 3 seconds later, in OnRevive.
bool Orvek_PlayerCom_Warrior_Network::Revive() {
    if (!world) return false;
    if (m_isItMe) {
        if (P::hp >= 1 || Orvek_UI_GameOverMulti::timeToRelive <= 0) return false;
        if (engine::Object* screen = Orvek_UI_GameOverMulti::instanceObj.Get()) screen->Root()->Destroy();
        Orvek_CommandHandler::Instance().Send(Orvek_Command::PLAYER_REVIVE);
    }
    Effect(m_reviveBeamPfb, {0, 0, 0});
    Orvek_S_AudioManager::SoundPlay(SoundKind::Effect_Relive, &Object(), 3);
    Orvek_Timer::GetInstance().Add(kReviveTime, ReviveCallback(this));
    return true;
}

// A copy only shows the shine, since hit points, status and quest belong to the local hero, whose
// clip changes reach the copies as commands.
bool Orvek_PlayerCom_Warrior_Network::OnRevive() {
    if (m_isItMe && world) {
        P::hp = P::HP + P::_HP;
        SetHP();
        playerStatus[3] = S::None;
        world->Stop("Death01");
        world->Stop("Unlock01");
        playerStatus[1] = S::None;
        if (echo) echo->ForgetLocomotion();
        switchPlayerStatus(0, S::Idle, true);
        Orvek_Sys::InNPC(false);
        const auto& quest = Orvek_S_QuestParse::currentQuest;
        // Opens the completion screen when the collecting goal is already met as the hero rises:
        // with an aim of 5, five or more items pass, while an aim of 0 never does. bClear keeps
        // this branch from opening it twice.
        if (quest && static_cast<int>(Orvek_S_QuestParse::hasQuestItems.size()) >= quest->collection_aimNumber &&
            quest->collection_aimNumber > 0 && !Orvek_Sys::bClear) {
            world->LoadLevel("Orvek_UI_Complete", true, false);
            Orvek_Sys::Pause(true);
            Orvek_Sys::bClear = true;
        }
    }
    Effect(m_reviveShinePfb, {0, 1, 0});
    return false;
}

void Orvek_PlayerCom_Warrior_Network::InitPlayerLocation(engine::Object* target) {
    if (!target || !m_networkPlayerLocation) return;
    engine::Object* camera = m_cameraTrans.Get();
    // A template cannot point into the rig it places: the rig's own camera is the one the arrows hang on.
    if (!camera)
        if (engine::Object* rig = cameraParentObj.Get())
            if (auto* rigCamera = rig->GetComponent<Orvek_S_Camera>()) camera = rigCamera->cameraTrs.Get();
    engine::Object* arrow = m_networkPlayerLocation->Instantiate(GetWorld());
    if (!arrow) return;
    // The template's own pose is its pose in front of the camera.
    const glm::vec3 position = arrow->Position();
    const glm::quat rotation = arrow->Rotation();
    const glm::vec3 scale = arrow->LocalScale();
    // Parenting comes before the local pose, so that the pose read from the template is relative
    // to the camera.
    arrow->SetParent(camera, false);
    arrow->SetLocalPosition(position);
    arrow->SetLocalRotation(rotation);
    arrow->SetLocalScale(scale);
    if (auto* location = arrow->GetComponentInChildren<Orvek_UI_NetworkOtherPlayerLocation>(true))
        location->TargetTrans(target);
}

void Orvek_PlayerCom_Warrior_Network::OnPlayerAttack_TakeMedicine() {
    if (!m_isItMe || !HasWorld() || !IsAlive()) return;
    // PlayTakeMedicineEffect fills potionHealed during the base call; clearing it first keeps an
    // earlier potion's number from being sent again.
    potionHealed.reset();
    Orvek_PlayerCom_Warrior::OnPlayerAttack_TakeMedicine();
    // The others see the number the drinker sees, the potion's own heal, also when his bar was already full; a
    // missing potion drinks nothing and tells nothing.
    if (potionHealed) Orvek_CommandHandler::Instance().Send(Orvek_Command::TAKE_MEDICINE, {*potionHealed});
}

void Orvek_PlayerCom_Warrior_Network::PlayTakeMedicineEffect(int addHP) {
    Orvek_PlayerCom_Warrior::PlayTakeMedicineEffect(addHP);
    if (m_isItMe) potionHealed = addHP;
}

// Registered by the local hero alone, so PlayerHurt here takes the real hit, not the forwarding
// branch. An id with no monster on this client drops the hit.
bool Orvek_PlayerCom_Warrior_Network::OnPlayerHurt(Orvek_CommandDatas& payload) {
    auto* hurt = dynamic_cast<Orvek_PlayerHurtDatas*>(&payload);
    if (!hurt) return false;
    engine::Object* monster = Orvek_EnemyManager::Instance().GetEnemyObject(hurt->m_enemyID);
    if (monster) PlayerHurt(monster, hurt->m_level, hurt->m_attackInfo);
    return false;
}

bool Orvek_PlayerCom_Warrior_Network::OnInstantiatePlayer(Orvek_CommandDatas& payload) {
    if (payload.Command() != Orvek_Command::INSTANTIATE_PLAYER) return false;
    engine::Object* avatar = Orvek_UserManager::Instance().GetUserObject(payload.SenderId());
    if (!avatar || avatar == &Object()) return false;
    InitPlayerLocation(avatar);
    const glm::vec3 p = Object().Position();
    engine::log::Warning(" ++2> {} {} {}", p.x, p.y, p.z);
    return false;
}

bool Orvek_PlayerCom_Warrior_Network::OnPlayerReviveOther(Orvek_CommandDatas& payload) {
    auto* revive = dynamic_cast<Orvek_PlayerReviveOtherDatas*>(&payload);
    if (!revive || revive->m_uID != m_uID) return false;
    Revive();
    Orvek_S_AudioManager::MusicFadeIn();
    return false;
}

bool Orvek_PlayerCom_Warrior_Network::OnPlayerRevive(Orvek_CommandDatas& payload) {
    // Each copy listens for this command, so the sender must be the member it stands for.
    if (payload.Command() != Orvek_Command::PLAYER_REVIVE || payload.SenderId() != m_uID) return false;
    Revive();
    return false;
}
