/*
 * Leads the hero through the tutorial by watching where he stands and which objects get destroyed,
 * and answers with movies, tips and level loads. The blocker turns him back until the merchant's
 * talk sets STATE_EQUIP and drops a sword, and after that until a weapon is in hand. Destroying
 * the sword reveals the equipment buttons, goblin deaths advance one shared counter, and
 * destroying the wares chest arms the merchant's zone for the ending. Static flags carry this
 * progress between the components, so a value left over from an earlier run would start a level in
 * the wrong step.
 */
#include "game/story/tutorial/triggers.h"

#include <glm/gtx/quaternion.hpp>

#include "engine/assets/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/random.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/game_data.h"
#include "game/core/world/level_manager.h"
#include "game/hero/controller/player_com.h"
#include "game/monsters/loot/ground_loot.h"
#include "game/screens/flow/hud.h"
#include "game/story/tutorial/entry.h"
#include "game/story/tutorial/tutor_arrow.h"
#include "game/story/tutorial/ui_tutor.h"
#include "game/ui/touch/iphone_input_mgr.h"

ENGINE_COMPONENT(Orvek_PortBlock);
ENGINE_COMPONENT(Orvek_PortNPC);
ENGINE_COMPONENT(Orvek_Goods);
ENGINE_COMPONENT(Orvek_Enemy_Death);
ENGINE_COMPONENT(Orvek_WarriorDestroy);
ENGINE_COMPONENT(Orvek_RUI_PaperMovie_Scene00);
ENGINE_COMPONENT(Orvek_S_PapermoviePass);
ENGINE_COMPONENT(Orvek_Pick_Coin);

namespace {

using M = Orvek_Movie;

/// A destroy hook that runs because its scene unloads or the game quits must neither play nor load anything:
/// the hero it would speak to is going, and a load would pull the next scene away from under the player.
bool Leaving(const engine::Component& c) { return c.GetWorld().IsUnloading() || c.GetWorld().IsQuitting(); }

// The ray reaches 5 units down from the object's position, so a zone lying deeper than that is not
// noticed. A missing zone, collider or object counts as no hit.
bool HitsDown(engine::Object* zone, engine::Object* from) {
    auto* collider = zone ? zone->GetComponent<engine::Collider>() : nullptr;
    return collider && from && collider->Raycast(from->Position(), {0, -1, 0}, 5).has_value();
}

// Gives null when the root, its controller or a HUD of this type is missing, so callers must test
// the result.
Orvek_UI_V_Main* HudOf(engine::Object* heroRoot) {
    auto* hero = heroRoot ? heroRoot->GetComponent<Orvek_PlayerCom>() : nullptr;
    return hero ? dynamic_cast<Orvek_UI_V_Main*>(hero->Hud()) : nullptr;
}

// Called just before a zone starts its movie, so that a tip still playing does not run on into it.
void SkipShownTip() {
    if (Orvek_UITutor::GetInstance().IsPlaying()) Orvek_UITutor::GetInstance().Skip();
}

OrvekDropItems StarterSword() {
    OrvekDropItems sword;
    sword.itemPathName = "Equip";
    sword.itemGoldNum = 0;
    // MovieEnd finds the dropped sword in the world by this same string, so the two must change
    // together.
    sword.itemFileName = "mainhand_warrior_0101";
    sword.gold = 520;
    sword.lv = 1;
    sword.itemDropProb = 1;
    sword.name = "Short Sword";
    sword.apMin = 15;
    sword.apMax = 23;
    sword.skillNameAndLevel = "Warrior_LeapAttack 1_1";
    return sword;
}

}  // namespace

// The path blocker.

void Orvek_PortBlock::Describe(engine::Schema& s) {
    s.Field("m_objMainCharacter", m_objMainCharacter);
    s.Field("m_objWarrior", m_objWarrior);
}

void Orvek_PortBlock::OnStart() { m_cMovie = std::make_unique<Orvek_Movie>(); }

void Orvek_PortBlock::OnUpdate() {
    auto* collider = Object().GetComponent<engine::Collider>();
    engine::Object* hero = m_objMainCharacter.Get();
    if (!collider || !hero || !m_cMovie) return;
    // A running push-back is only stepped. Testing the hero again here would replace the movie
    // halfway, with his controller still disabled by its first frame.
    if (m_cMovie->IsPlaying()) {
        m_cMovie->Update();
        return;
    }
    // A hero who got by it, round its end or through its thin box (a ray from inside the box does not see it),
    // counts as one who walked into it: else the goblins never came and the guide arrow pointed back for good.
    const bool past = glm::dot(hero->Position() - Object().Position(), Object().Forward()) < 0;
    // The blocker faces the coming hero, so a negative dot product means he is behind it: with the
    // blocker at z = 10 facing +Z, a hero at z = 9 gives -1. Otherwise he must look at the box
    // from within 1 unit.
    if (!past && !collider->Raycast(hero->Position(), hero->Forward(), 1)) return;
    // Frames can only be appended, so each push-back starts from an empty movie; reusing the old
    // one would replay the earlier frames with their old positions.
    m_cMovie = std::make_unique<Orvek_Movie>();
    std::string line;
    switch (m_eState) {
        case STATE_NPC:
            line = "Walk over to the merchant";
            break;
        case STATE_EQUIP:
            // An index of -1 means no weapon in hand. With one, the way opens for good: the first
            // movie starts and the blocker removes itself.
            if (Orvek_PlayerPref::handWeaponIndex != -1) {
                Orvek_Entry::PlayFirstMovie();
                Object().Destroy();
                return;
            }
            line = "You'll need a weapon first";
            break;
        default:
            // The new movie has no frames here, so this play does nothing and the hero is not
            // held.
            m_cMovie->Play(1500);
            return;
    }
    BuildPushBack(line);
    m_cMovie->Play(1500);
}

void Orvek_PortBlock::BuildPushBack(const std::string& line) {
    engine::Object* root = m_objMainCharacter.Get();
    if (line.empty() || !root) return;
    const glm::vec3 at = root->Position();
    // The push is 2 units along world +Z, whatever way the blocker faces. A hero still behind it
    // afterwards, say one who was 3 units past, is pushed again once this movie ends.
    const glm::vec3 back = at + glm::vec3(0, 0, 2);
    engine::Component* controller = root->GetComponent("Orvek_PlayerCom_Warrior");
    // The controller is off while the movie moves the root, and the last frame turns it on again.
    // That frame starts at 1000 ms and the play lasts 1500, so it runs before the end.
    m_cMovie->InsertKeyFrame(0, M::KFT_COMPONENT, M::SComponentKeyFrameData{false, controller});
    m_cMovie->InsertKeyFrame(1, M::KFT_MOVE, M::SMoveKeyFrameData{at, back, 1000, "Run01", root, m_objWarrior});
    m_cMovie->InsertKeyFrame(2, M::KFT_TEXT, M::STextKeyFrameData{{line}, 1000, m_objWarrior});
    // Start and end are the same point and the time is next to nothing: this move serves to swap
    // the run clip for the idle one.
    m_cMovie->InsertKeyFrame(1000, M::KFT_MOVE, M::SMoveKeyFrameData{back, back, 0.01f, "Idle01", root, m_objWarrior});
    m_cMovie->InsertKeyFrame(1000, M::KFT_COMPONENT, M::SComponentKeyFrameData{true, controller});
}

// The merchant's zone.

void Orvek_PortNPC::Describe(engine::Schema& s) {
    s.Field("m_objMainChaRoot", m_objMainChaRoot);
    s.Field("m_objMainCharacter", m_objMainCharacter);
    s.Field("m_objNPC", m_objNPC);
    s.Field("m_objEnemy", m_objEnemy);
    s.Field("m_objPortBlock", m_objPortBlock);
    s.Field("m_tutorArrow", m_tutorArrow);
}

void Orvek_PortNPC::OnCreate() {
    // Created here and not in OnStart, which already appends to it. The callback may hold this
    // because the component owns the movie.
    m_cMovie = std::make_unique<Orvek_Movie>();
    m_cMovie->SetEndCallback([this] { MovieEnd(); });
}

void Orvek_PortNPC::OnStart() {
    engine::Object* npc = m_objNPC.Get();
    if (!npc) {
        engine::log::Error("m_objNPC is null");
        return;
    }
    engine::Object* arrow = m_tutorArrow.Get() ? &m_tutorArrow.Get()->Object() : nullptr;
    // Pairs a bubble of 3500 ms with the talk clip. The calls below are also 3500 ms apart (2000,
    // 5500, 9000), so each bubble ends as the next begins, and the last one ends at 12500, when
    // the sword drops. A bubble shows at most three lines.
    auto say = [&](float t, std::vector<std::string> lines) {
        m_cMovie->InsertKeyFrame(t, M::KFT_TEXT, M::STextKeyFrameData{std::move(lines), 3500, npc});
        m_cMovie->InsertKeyFrame(t, M::KFT_ANIM, M::SAnimKeyFrameData{npc, "Talk01", 4});
    };
    m_cMovie->InsertKeyFrame(0, M::KFT_ANIM, M::SAnimKeyFrameData{npc, "Talk01", 4});
    m_cMovie->InsertKeyFrame(0, M::KFT_ANIM, M::SAnimKeyFrameData{npc, "Idle01", 4});
    m_cMovie->InsertKeyFrame(0, M::KFT_OBJECT, M::SObjectKeyFrameData{false, arrow});
    say(2000, {"I left some wares on the", "other side of that bridge."});
    say(5500, {"Can you help me get", "them back?"});
    say(9000, {"Oh! I almost forgot! There", "are some goblins over there", "too. Here, take these!"});
    // Rolled once at start. For a merchant facing +Z the direction has x between -2 and -1 and z
    // between -0.5 and 1.5.
    const glm::vec3 pop =
        0.5f * npc->Forward() + glm::vec3(engine::Random::Range(-2.0f, -1.0f), 0, engine::Random::Range(-1.0f, 1.0f));
    // The drop names no owner; MovieEnd hands the pickup its hero when the talk is over.
    m_cMovie->InsertKeyFrame(12500, M::KFT_DROPITEM,
                             M::SDropItemKeyFrameData{1, StarterSword(), npc->Position(), pop, nullptr});
    m_cMovie->InsertKeyFrame(12500, M::KFT_ANIM, M::SAnimKeyFrameData{npc, "Idle01", 4});
}

void Orvek_PortNPC::OnUpdate() {
    engine::Object* hero = m_objMainCharacter.Get();
    if (!Object().GetComponent<engine::Collider>() || !hero) return;
    if (!m_cMovie->IsPlaying() && HitsDown(&Object(), hero)) {
        // The handle doubles as the mark that the talk is still to come. It is cleared below, so
        // later visits reach the ending branch, which does nothing until the chest's destruction
        // sets m_bEnd.
        if (m_objPortBlock.Get()) {
            SkipShownTip();
            if (engine::Object* npc = m_objNPC.Get()) {
                // The merchant turns to the hero as he arrives.
                glm::vec3 to =
                    m_objMainChaRoot.Get() ? m_objMainChaRoot.Get()->Position() - npc->Position() : npc->Forward();
                // A zero vector cannot be normalized, so a hero at the merchant's very position
                // leaves the rotation as it is. A hero toward +X gives a quarter turn about Y.
                glm::quat face =
                    glm::length(to) > 1e-6f ? glm::rotation(glm::vec3(0, 0, 1), glm::normalize(to)) : npc->Rotation();
                m_cMovie->InsertKeyFrame(0, M::KFT_OBJTRANS, M::SSetObjTransKeyFrameData{npc->Position(), face, npc});
            }
            // One second longer than the last frame at 12500, so the sword has dropped before the
            // end callback looks for it.
            m_cMovie->Play(13500);
            // From now on the blocker asks for a weapon instead of sending the hero to the
            // merchant.
            Orvek_PortBlock::m_eState = Orvek_PortBlock::STATE_EQUIP;
            m_objPortBlock = nullptr;
        } else if (m_bEnd) {
            Orvek_Entry::PlayOverMovie();
            // Disarmed at once, or a hero who stays in the zone would start the ending again every
            // frame.
            m_bEnd = false;
        }
    }
    m_cMovie->Update();
}

void Orvek_PortNPC::MovieEnd() {
    engine::Object* sword = GetWorld().Find("mainhand_warrior_0101");
    // Without the sword there is nothing to watch or point at, so the arrow stays as the movie's
    // first frames left it, switched off.
    if (!sword) return;
    if (auto* pickUp = sword->GetComponent<Orvek_S_AutoDetectionItem>()) pickUp->playerObj = m_objMainCharacter;
    auto* watcher = sword->AddComponent<Orvek_WarriorDestroy>();
    if (Orvek_UI_V_Main* hud = HudOf(m_objMainChaRoot.Get())) watcher->m_uiMain = hud;
    if (Orvek_TutorArrow* arrow = m_tutorArrow.Get()) {
        // Both calls are needed: an active arrow without a destination switches itself off at its
        // next update.
        arrow->Active(true);
        arrow->SetDestTrans(sword);
    }
}

// The goods trigger on the wares chest.

void Orvek_Goods::Describe(engine::Schema& s) {
    s.Field("m_objPortBlock", m_objPortBlock);
    s.Field("m_objMainCharacter", m_objMainCharacter);
    s.Field("m_objArrow", m_objArrow);
    s.Field("m_objDlgBox", m_objDlgBox);
}

void Orvek_Goods::OnStart() {
    m_cMovie = std::make_unique<Orvek_Movie>();
    // The tip opens through a frame of the movie, so the hero is held for the 2000 ms of the play
    // that shows it.
    m_cMovie->InsertKeyFrame(0, M::KFT_FUNC, M::SFuncKeyFrameData{[] { Orvek_UITutor::GetInstance().Play(); }});
}

void Orvek_Goods::OnUpdate() {
    engine::Object* zone = m_objPortBlock.Get();
    if (!zone || !zone->GetComponent<engine::Collider>() || !m_objMainCharacter.Get() || !m_cMovie) return;
    // m_objPortBlock supplies the zone to test, and no ray is cast until m_bEnd is armed. Clearing
    // the flag below keeps the tip to one showing per arming.
    if (m_bEnd && HitsDown(zone, m_objMainCharacter.Get())) {
        SkipShownTip();
        m_cMovie->Play(2000);
        m_bEnd = false;
    }
    m_cMovie->Update();
}

void Orvek_Goods::OnDestroy() {
    if (Leaving(*this)) return;
    // The chest is gone, so the merchant's zone may now play the ending when the hero comes back
    // to it.
    Orvek_PortNPC::m_bEnd = true;
    Orvek_Entry::PlayNPCMovie();
}

// The kill counter.

void Orvek_Enemy_Death::Describe(engine::Schema& s) {
    s.Field("m_objMainChaRoot", m_objMainChaRoot);
    s.Field("m_objGoods", m_objGoods);
}

void Orvek_Enemy_Death::OnStart() {
    // Without an EnemyController on the same object, this goblin's death is not counted.
    if (auto* monster = Object().GetComponent<EnemyController>()) monster->callback_handler = this;
}

// The count is shared by all goblins, so it does not matter which one dies. The first death plays
// the refresh movie and the fourth changes the HUD and shows a tip; the others only count. Reset
// must run before a new level, or these exact matches are missed.
void Orvek_Enemy_Death::CallBack_OnEnemyDeath(int) {
    ++nCount;
    if (nCount == 1) {
        Orvek_Entry::PlayRefreshMovie();
    } else if (nCount == 4) {
        Orvek_UI_V_Main* hud = HudOf(m_objMainChaRoot.Get());
        if (hud) {
            hud->InitBaseManager_PassiveSkillBtns();
            for (auto* h : {&hud->barObj, &hud->energyBallBGObj, &hud->energyBallPtl, &hud->energyBallObj,
                            &hud->energyBallNumObj, &hud->bloodBarObj, &hud->bloodObj, &hud->expObj})
                if (engine::Object* o = h->Get()) o->SetActive(false);
        }
        // Outside the HUD test, so the tip comes even when no HUD was found.
        Orvek_UITutor::GetInstance().Play();
    }
}

// The starter sword's watcher.

void Orvek_WarriorDestroy::OnDestroy() {
    if (Leaving(*this)) return;
    // A HUD that is gone or of another type is passed over, and the tip still plays.
    if (auto* hud = dynamic_cast<Orvek_UI_V_Main*>(m_uiMain.Get())) hud->InitBaseManager_EquipBtns();
    Orvek_UITutor::GetInstance().Play();
}

// The picture stories.

void Orvek_RUI_PaperMovie_Scene00::Describe(engine::Schema& s) {
    RUIContainer::Describe(s);
    s.Field("m_SkipBtn", m_SkipBtn);
}

void Orvek_RUI_PaperMovie_Scene00::HandleEvent(RUIControl* control, int eventType, float wparam, float lparam,
                                               void* data) {
    // The null check matters: an event without a control would otherwise equal the handle of a
    // missing button and load the level.
    if (control && control == m_SkipBtn.Get() && eventType == RUIButtonClick::CommandClick)
        Orvek_S_LevelManager::LoadLevel("Orvek_Tutor_Operation", false, true);
    RUIContainer::HandleEvent(control, eventType, wparam, lparam, data);
}

void Orvek_S_PapermoviePass::OnUpdate() {
    if (!iPhoneInputMgr::MockTouches().empty()) Orvek_S_LevelManager::LoadLevel("Orvek_Tutor_Village", false, false);
}

// The tutorial's end pickup.

void Orvek_Pick_Coin::OnDestroy() {
    // Only the hero's pickup ends the tutorial; the village it leaves for would otherwise replace the title.
    if (Leaving(*this)) return;
    engine::Object* hero = GetWorld().FindWithTag("tagPlayer");
    if (!hero) hero = GetWorld().FindWithTag("tagCharacter");
    if (hero) {
        if (auto* controller = hero->GetComponent<Orvek_PlayerCom>()) controller->StartContinousMove(glm::vec2(0));
        // Stored before LoadLevel below, while the hero of this scene still exists.
        Orvek_S_LevelManager::playerPosition = hero->Position();
        Orvek_S_LevelManager::playerForward = hero->Forward();
    }
    // This flag and bOperation are each set ahead of the save that follows, so a save that reads
    // them finds the tutorial finished.
    Orvek_PlayerPref::bFinishedTQAll = true;
    Orvek_GameData::SavePlayerData("PlayerBase");
    Orvek_TutorCenter::bOperation = true;
    Orvek_GameData::SavePlayerData("Tutor");
    // Finishing the tutorial a second time does not make the reward dialog due again.
    if (!Orvek_PlayerPref::bHasFinishedTutor) {
        bNeedShowCrystalDialog = true;
        Orvek_PlayerPref::bHasFinishedTutor = true;
    }
    Orvek_S_LevelManager::LoadLevel("Orvek_Scene_Village", false, true);
}
