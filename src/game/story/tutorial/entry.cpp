/*
 * Runs the tutorial level as a chain of timed movies. OnCreate resets the process-wide state, and
 * OnStart builds the movies, reading the goblins' places before it parks them, then puts up the
 * skip question. While that is open m_bModal stops OnUpdate; OnSkipTutor leaves the level with a
 * starter kit, OnDontSkipTutor plays the start movie. After that the static play operations and
 * the HUD callbacks start the later movies, while OnUpdate steps them and acts once a flagged one
 * has stopped. OnDestroy drops what the HUD, the overlays and the static movies still hold of the
 * level.
 */
#include "game/story/tutorial/entry.h"

#include "engine/assets/log.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/helpers/global_func.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/game_data.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/world/level_manager.h"
#include "game/core/world/neighbours.h"
#include "game/core/world/quest_parse.h"
#include "game/hero/controller/player_com.h"
#include "game/monsters/controller/enemy_controller.h"
#include "game/monsters/loot/ground_loot.h"
#include "game/screens/flow/dialog_confirm.h"
#include "game/story/overlays/equip_overlay.h"
#include "game/story/overlays/skill_overlay.h"
#include "game/story/tutorial/triggers.h"
#include "game/story/tutorial/tutor_arrow.h"
#include "game/story/tutorial/ui_tutor.h"

ENGINE_COMPONENT(Orvek_Entry);

namespace {

/// What a skipped tutorial leaves in the backpack's first frames, as the level would have given it.
struct StarterWeapon {
    const char* serial;
    int lv, gold;
    const char* name;
    float apMin, apMax;
    const char* skillName;
    // Set beside skillName, not derived from it: the Hatchet pairs the text "Warrior_Whirlwind"
    // with the value Warrior_Whirlwind01.
    OrvekSkill skill;
};
// The row number is the package slot. Row 0 is also the weapon that goes into a free hand, and
// slot 2 belongs to the token, so a third row would be overwritten by it.
constexpr StarterWeapon kStarterWeapons[] = {
    {"mainhand_warrior_0101", 1, 520, "Short Sword", 15, 23, "Warrior_LeapAttack", OrvekSkill::Warrior_LeapAttack},
    {"mainhand_warrior_0301", 2, 1, "Hatchet", 20, 29, "Warrior_Whirlwind", OrvekSkill::Warrior_Whirlwind01},
};

// Null both for a missing object and for one without the component, so callers test only the
// result.
TreasureChest* Chest(engine::Object* goods) { return goods ? goods->GetComponent<TreasureChest>() : nullptr; }

// The tag wins over the name, and the result may be null when neither finds anything.
engine::Object* MainCamera() {
    engine::World& w = engine::World::Current();
    if (engine::Object* cam = w.FindWithTag("MainCamera")) return cam;
    return w.Find("Main Camera");
}

}  // namespace

// The dialog handles and mainCamera are left out because AskSkip and OnStart fill them at run
// time.
void Orvek_Entry::Describe(engine::Schema& s) {
    s.Field("m_objArrow", m_objArrow);
    s.Field("m_objDlgBox", m_objDlgBox);
    s.Field("m_objMainCharacter", m_objMainCharacter);
    s.Field("m_objMainChaRoot", m_objMainChaRoot);
    s.Field("m_objNPC", m_objNPC);
    s.Field("m_objGoods", m_objGoods);
    s.Field("environmentAudios", environmentAudios);
    s.Field("m_arrEnemy", m_arrEnemy);
    s.Field("m_arrEnemyMovie", m_arrEnemyMovie);
    s.Field("m_tutorArrow", m_tutorArrow);
}

// Looked up anew on each call and null when the root, its controller or a HUD of this type is
// missing, so callers test it each time.
Orvek_UI_V_Main* Orvek_Entry::Hud() const {
    engine::Object* root = m_objMainChaRoot.Get();
    auto* hero = root ? root->GetComponent<Orvek_PlayerCom>() : nullptr;
    return hero ? dynamic_cast<Orvek_UI_V_Main*>(hero->Hud()) : nullptr;
}

void Orvek_Entry::OnCreate() {
    if (engine::Object* model = m_objMainCharacter.Get()) {
        Orvek_S_LevelManager::playerPosition = model->Position();
        Orvek_S_LevelManager::playerForward = {0, 0, -1};
        engine::Object* root = m_objMainChaRoot.Get();
        // Orvek_Movie::Play stops the hero's walk through this pointer; when it is null, Play
        // skips that step.
        Orvek_Movie::playerCom = root ? root->GetComponent("Orvek_PlayerCom_Warrior") : nullptr;
    } else {
        engine::log::Error("Main character obj is null");
    }
    // The second argument is the active state to set, as the movie's KFT_OBJECT frames use it, so
    // false hides the tip arrow and box.
    Orvek_GlobalFunc::Instance().DeactivateObj(m_objArrow.Get(), false, true);
    Orvek_GlobalFunc::Instance().DeactivateObj(m_objDlgBox.Get(), false, true);

    // A fresh stack of healing herbs in the potion slot for every run of the level.
    if (ItemRef herbs = Orvek_PlayerPref::CreateAnItem("bottle_blood_0001", 11, 20)) {
        herbs->name = "Healing Herbs";
        herbs->lv = 1;
        herbs->gold = 1;
        herbs->bloodHP = 40;
        herbs->currentStatus = EquipmentStoreStatus::Equip;
        // The index stored in the item and its key in equipmentItemList must be the same slot,
        // here 9.
        herbs->currentIndex = 9;
        Orvek_PlayerPref::equipmentItemList[9] = herbs;
    }
    m_bEnd = false;
    m_bMainChaMoviePlayed = false;
    m_bSkip = false;
    m_bModal = false;
    Orvek_UITutor::Destroy();
    Orvek_Enemy_Death::Reset();
    // A replayed tutorial starts from the beginning, not where the last one stopped: the zones' shared state goes
    // back too, and so does the map-link table that a skip or an earlier mission left.
    Orvek_PortBlock::m_eState = Orvek_PortBlock::STATE_NPC;
    Orvek_PortNPC::m_bEnd = false;
    Orvek_Goods::m_bEnd = false;
    Orvek_S_QuestParse::mapLinkList.clear();
}

void Orvek_Entry::OnStart() {
    mainCamera = MainCamera();
    // The builders copy positions into their frames, so they must run while the camera and the
    // goblins still stand where the scene put them.
    BuildStartMovie();
    BuildFirstMovie();
    // The first goblin can be parked now: BuildFirstMovie has copied its place, and
    // BuildRefreshMovie starts at index 1.
    if (!m_arrEnemy.empty())
        if (engine::Object* first = m_arrEnemy[0].Get()) first->SetPosition({-1000, -1000, 0});
    BuildRefreshMovie();
    // Parks the others only after BuildRefreshMovie has copied their places; its frames at 4000 ms
    // bring them back.
    if (!m_arrEnemyMovie.empty())
        for (auto& e : m_arrEnemy)
            if (engine::Object* o = e.Get()) o->SetPosition({-1000, -1000, 0});
    BuildMainChaMovie();
    // Made here and not in its builder, which only adds frames to it; creating it anew there would
    // lose the end callback.
    m_cNPCMovie = std::make_unique<Orvek_Movie>();
    m_cNPCMovie->SetEndCallback([this] { NPCMovieEnd(); });
    BuildNPCMovie();
    // The chest stays closed to the player until OnUpdate sees that the main character movie has
    // stopped.
    if (TreasureChest* chest = Chest(m_objGoods.Get())) chest->bAvailable = false;
    BuildOverMovie();
    SetUpQuest();
    RegisterMonsters();
    m_cEmptyMovie = std::make_unique<Orvek_Movie>();
    // Play ignores a movie without frames, so this one carries a blank text frame. Played for 0
    // ms, it ends before the frame is reached.
    m_cEmptyMovie->InsertKeyFrame(0, Orvek_Movie::KFT_TEXT, Orvek_Movie::STextKeyFrameData{});

    Orvek_UITutor& tips = Orvek_UITutor::GetInstance();
    // The tips live on the HUD's own board, so that its camera draws them and its units place them.
    if (Orvek_UI_V_Main* hud = Hud()) {
        for (engine::Object* o : {m_objArrow.Get(), m_objDlgBox.Get()})
            if (o) o->SetParent(&hud->Object(), false);
    }
    tips.SetArrowObj(m_objArrow.Get());
    tips.SetDlgBoxObj(m_objDlgBox.Get());

    if (Orvek_TutorArrow* arrow = m_tutorArrow.Get()) {
        arrow->SetDestTrans(m_objNPC.Get());
        arrow->Active(false);
    }
    // The HUD gets only a raw pointer while m_uiCallback keeps ownership, which is why OnDestroy
    // has to unhook it.
    m_uiCallback = std::make_unique<UIMain_Callback>(m_tutorArrow);
    if (Orvek_UI_V_Main* hud = Hud()) hud->callback_handler = m_uiCallback.get();
    if (engine::Object* goods = m_objGoods.Get())
        if (engine::Object* zone = goods->Find("PortBlock")) zone->SetActive(false);

    Orvek_Sys::bUndead = true;
    std::vector<engine::Object*> sounds;
    // Empty handles are dropped here, so the audio manager receives only objects that exist.
    for (auto& a : environmentAudios)
        if (a.Get()) sounds.push_back(a.Get());
    Orvek_S_AudioManager::SetEnvironmentSound(sounds);
    AskSkip();
    // Holds the hero still while the question is open; both answers clear this and m_bModal.
    Orvek_Sys::bFixed = true;
    m_bModal = true;
}

void Orvek_Entry::AskSkip() {
    Orvek_UI_Dialog_Confirm* dlg = Orvek_UI_Dialog_Confirm::Open(Orvek_UI_Dialog_Confirm::kQuestion);
    if (!dlg) return;
    dlg->SetDialog(
        "", -1, -1, [this] { OnSkipTutor(); }, [this] { OnDontSkipTutor(); });
    skipConfirm = &dlg->Object();
    // The question takes two lines under the dialog's own content line.
    engine::Object* content = dlg->contentObj.Get();
    engine::Object* parent = content ? content->Parent() : &dlg->Object();
    const glm::vec3 at = content ? content->LocalPosition() : glm::vec3(0, 0.1f, -0.65f);
    const char* lines[] = {"Are you sure you want", "to skip the tutorial?"};
    for (int i = 0; i < 2; ++i) {
        engine::Object* line = GetWorld().CreateObject(i == 0 ? "SkipLine1" : "SkipLine2", parent);
        line->SetLayer(parent->Layer());
        // The lines lie 0.5 apart around the content's position: from the fallback depth -0.65
        // they land at -0.9 and -0.4.
        line->SetLocalPosition(at + glm::vec3(0, 0, -0.25f + 0.5f * static_cast<float>(i)));
        flow::WriteText(line, "OrvekFont_C_UI", lines[i], 0.02f, 0.4f, {270, 0, 0}, 1);
        (i == 0 ? firstContent : secondContent) = line;
    }
}

void Orvek_Entry::OnUpdate() {
    // Neither movies nor tips advance while the skip question waits for its answer.
    if (m_bModal) return;
    for (Orvek_Movie* m : {m_cStartMovie.get(), m_cFirstMovie.get(), m_cRefreshEnemyMovie.get(), m_cMainChaMovie.get(),
                           m_cNPCMovie.get(), m_cOverMovie.get(), m_cEmptyMovie.get()})
        if (m) m->Update();
    // Tested after the movies were stepped, so an ending is noticed in the same update. The flag
    // is cleared first, so the scene switch is asked for once.
    if (m_bEnd && m_cOverMovie && !m_cOverMovie->IsPlaying()) {
        m_bEnd = false;
        engine::Object* root = m_objMainChaRoot.Get();
        if (auto* hero = root ? root->GetComponent<Orvek_PlayerCom>() : nullptr)
            hero->SwitchSceneWithBlackCover("0|Orvek_Scene_Jungle13|port1");
    }
    // The same pattern for the wares: the chest opens, and the goods zone learns of it, only when
    // its movie has run out.
    if (m_bMainChaMoviePlayed && m_cMainChaMovie && !m_cMainChaMovie->IsPlaying()) {
        m_bMainChaMoviePlayed = false;
        if (TreasureChest* chest = Chest(m_objGoods.Get())) chest->bAvailable = true;
        Orvek_Goods::m_bEnd = true;
    }
    // DeltaTime is in seconds, while the tips count in milliseconds.
    Orvek_UITutor::GetInstance().Update(engine::Time::DeltaTime() * 1000.0f);
}

void Orvek_Entry::OnDestroy() {
    Orvek_Sys::bUndead = false;
    // Cleared only if the HUD still holds this level's handler, so one installed by someone else
    // stays.
    if (Orvek_UI_V_Main* hud = Hud(); hud && hud->callback_handler == m_uiCallback.get())
        hud->callback_handler = nullptr;
    // The overlays' close callbacks and the movies' frames point into this level; they must not outlive it.
    Orvek_TutorUI_Equip::closeCallback = nullptr;
    Orvek_TutorUI_PassiveSkill::closeCallback = nullptr;
    // These movies are static and would survive the component; m_cStartMovie is a plain member and
    // goes with it.
    for (auto* movie :
         {&m_cFirstMovie, &m_cRefreshEnemyMovie, &m_cMainChaMovie, &m_cNPCMovie, &m_cOverMovie, &m_cEmptyMovie})
        movie->reset();
}

void Orvek_Entry::SetUpQuest() {
    MapPortNode link;
    link.mapKey = "0";
    link.mapName = "Orvek_Tutor_Village";
    link.portName = "port1";
    link.dispose = "D1";
    // OnUpdate passes this same text to SwitchSceneWithBlackCover when the over movie ends, so the
    // two must change together.
    Orvek_S_QuestParse::mapLinkList["0|Orvek_Scene_Jungle13|port1"] = link;
    Orvek_S_LevelManager::mapName = "Orvek_Scene_Jungle13";
    QuestNode quest;
    quest.name = "Tutor";
    quest.kind = QuestKind::None;
    Orvek_S_QuestParse::currentQuest = quest;
}

void Orvek_Entry::RegisterMonsters() {
    OrvekDropItems exp;
    exp.itemPathName = "Exp";
    exp.itemFileName = "Exp";
    exp.itemDropProb = 1;
    exp.itemExpNum = 100;
    int nextId = 0;
    for (auto& e : m_arrEnemy) {
        engine::Object* o = e.Get();
        auto* monster = o ? o->GetComponent<EnemyController>() : nullptr;
        if (!monster) continue;
        monster->dropList.push_back(exp);
        monster->SetPlayerCom(m_objMainChaRoot.Get());
        // Unit ids of the level's own goblins, clear of the spawner's.
        monster->currentKey = 900001 + nextId++;
        monsters::RegistryAdd(monster->currentKey, o);
    }
}

void Orvek_Entry::OnDontSkipTutor() {
    m_bModal = false;
    Orvek_Sys::bFixed = false;
    m_bSkip = false;
    // The last frames lie at 20000 ms. A movie tests its end before it runs frames, so the total
    // has to stay above them; here one second is left over.
    if (m_cStartMovie) m_cStartMovie->Play(21000);
}

void Orvek_Entry::GiveStarterKitAndSave() {
    auto& package = Orvek_PlayerPref::packageItemList;
    for (int slot = 0; slot < static_cast<int>(std::size(kStarterWeapons)); ++slot) {
        const StarterWeapon& w = kStarterWeapons[slot];
        ItemRef weapon = Orvek_PlayerPref::CreateAnItem(w.serial, -1, 0);
        // An item that can't be created leaves its slot as it was, and the loop goes on with the
        // next weapon.
        if (!weapon) continue;
        weapon->lv = w.lv;
        weapon->gold = w.gold;
        weapon->name = w.name;
        weapon->apMin = w.apMin;
        weapon->apMax = w.apMax;
        weapon->skillName = w.skillName;
        weapon->skill = w.skill;
        weapon->skillLevel = 1;
        Orvek_PlayerPref::SetSkillDescription(*weapon);
        package[slot] = weapon;
    }
    if (ItemRef token = Orvek_PlayerPref::CreateAnItem("coin_slot_0001", 11, 3)) {
        token->name = "Token";
        token->bEquipable = false;
        package[2] = token;
    }
    // Status and index are stamped in one pass over slots 0 to 2, so that each item agrees with
    // the slot it lies in; empty slots are passed over.
    for (int slot = 0; slot < 3; ++slot)
        if (auto it = package.find(slot); it != package.end() && it->second) {
            it->second->currentStatus = EquipmentStoreStatus::Package;
            it->second->currentIndex = slot;
        }
    // The skip marks the guided equipping done, so the hero leaves with the sword in his hand, as the level itself
    // would have left him; with it still in the backpack and no one to say so, he would go out to fight bare-handed.
    auto& worn = Orvek_PlayerPref::equipmentItemList;
    // contains comes first because worn[6] alone would add an empty entry for the hand slot.
    const bool handFree = !worn.contains(6) || !worn[6];
    if (auto it = package.find(0); handFree && it != package.end() && it->second) {
        // The item is copied out before the erase, which ends the life of the entry that `it`
        // points to.
        ItemRef sword = it->second;
        package.erase(it);
        sword->currentStatus = EquipmentStoreStatus::Equip;
        sword->currentIndex = 6;
        sword->usingEnable = true;
        worn[6] = sword;
        Orvek_PlayerPref::handWeaponIndex = 6;
        // Called once the sword is in slot 6 and handWeaponIndex points there, so the abilities
        // are worked out with it in hand.
        Orvek_PlayerPref::ResetAbility();
    }
    // Only the first completion raises the crystal dialog; a player who skips a replay does not
    // get it again.
    if (!Orvek_PlayerPref::bHasFinishedTutor) {
        Orvek_Pick_Coin::bNeedShowCrystalDialog = true;
        Orvek_PlayerPref::bHasFinishedTutor = true;
    }
    Orvek_TutorCenter::bEquip = Orvek_TutorCenter::bSkill = true;
    Orvek_TutorCenter::bShopArmor = Orvek_TutorCenter::bShopItem = true;
    Orvek_PlayerPref::bFinishedTQ1 = Orvek_PlayerPref::bFinishedTQ2 = Orvek_PlayerPref::bFinishedTQAll = true;
    Orvek_GameData::SavePlayerData("PlayerBase");
    Orvek_TutorCenter::bOperation = true;
    Orvek_GameData::SavePlayerData("Tutor");
    // The starter kit and the herbs in the potion slot are saved too: a skip that left them in memory only would
    // lose them for good at the next start.
    Orvek_GameData::SavePlayerData("Package");
    Orvek_GameData::SavePlayerData("Equip");
}

void Orvek_Entry::OnSkipTutor() {
    m_bModal = false;
    Orvek_Sys::bFixed = false;
    m_bSkip = true;
    if (MonsterRegistryLink::Clear) MonsterRegistryLink::Clear();
    // OnStart has already set up the tutorial's link and quest, so a skip has to take both back
    // before the village loads.
    Orvek_S_QuestParse::mapLinkList.clear();
    Orvek_S_QuestParse::ResetQuest();
    GiveStarterKitAndSave();
    Orvek_S_LevelManager::playerPosition = {0, 0, 2.5f};
    Orvek_S_LevelManager::playerForward = {0, 0, 1};
    // Comes last, after the kit is saved and the arrival position and direction are set.
    Orvek_S_LevelManager::LoadLevel("Orvek_Scene_Village", false, true);
}

void Orvek_Entry::NPCMovieEnd() {
    if (Orvek_TutorArrow* arrow = m_tutorArrow.Get()) {
        arrow->SetDestTrans(m_objNPC.Get());
        arrow->Active(true);
    }
}

// The camera's place is read at the moment of play, so the cut-scene ends where the player left
// the view. The glide of 0.1 ms is in effect a jump. It must fall before the movie's total time,
// or the camera would not be brought back.
void Orvek_Entry::AppendCameraReturn(Orvek_Movie& movie, float time) {
    engine::Object* cam = MainCamera();
    if (!cam) return;
    movie.InsertKeyFrame(time, Orvek_Movie::KFT_CAMERA, Orvek_Movie::SCameraKeyFrameData{0.1f, cam->Position(), cam});
}

void Orvek_Entry::PlayFirstMovie() {
    if (!m_cFirstMovie) return;
    if (Orvek_UITutor::GetInstance().IsPlaying()) Orvek_UITutor::GetInstance().Skip();
    // The return frame is added before Play, because Play sorts the list; it then lies at 11500
    // ms, a second before the end.
    AppendCameraReturn(*m_cFirstMovie, 11500);
    m_cFirstMovie->Play(12500);
}

void Orvek_Entry::PlayRefreshMovie() {
    if (!m_cRefreshEnemyMovie) return;
    if (Orvek_UITutor::GetInstance().IsPlaying()) Orvek_UITutor::GetInstance().Skip();
    AppendCameraReturn(*m_cRefreshEnemyMovie, 17500);
    m_cRefreshEnemyMovie->Play(18500);
}

void Orvek_Entry::PlayMainChaMovie() {
    if (!m_cMainChaMovie) return;
    AppendCameraReturn(*m_cMainChaMovie, 9500);
    m_cMainChaMovie->Play(10500);
    m_bMainChaMoviePlayed = true;
}

void Orvek_Entry::PlayNPCMovie() {
    // After a skip the level is being left, so a zone that still calls this starts nothing.
    if (m_bSkip) return;
    if (m_cNPCMovie) m_cNPCMovie->Play(0);
}

void Orvek_Entry::PlayOverMovie() {
    if (!m_cOverMovie) return;
    // The script's last frame is at 8000 ms, which leaves a second before OnUpdate sees the end
    // and changes the scene.
    m_cOverMovie->Play(9000);
    m_bEnd = true;
}

// Locks the hero and lets him go again at the next Update, which ends the play and clears the
// fixed and NPC states.
void Orvek_Entry::PlayEmptyMovie() {
    if (m_cEmptyMovie) m_cEmptyMovie->Play(0);
}

void Orvek_Entry::UIMain_Callback::CallBack_OnEquipOpenFirstTime() {
    Orvek_UITutor::GetInstance().Skip();
    // The lambda points into this handler, which the director owns, so OnDestroy clears the
    // callback before the handler goes.
    Orvek_TutorUI_Equip::closeCallback = [this] { CloseEquipUICallback(); };
}

void Orvek_Entry::UIMain_Callback::CallBack_OnPassiveSkillOpenFirstTime() {
    Orvek_UITutor::GetInstance().Skip();
    Orvek_TutorUI_PassiveSkill::closeCallback = [this] { CloseSkillUICallback(); };
}

void Orvek_Entry::UIMain_Callback::CloseEquipUICallback() {
    engine::Object* block = engine::World::Current().Find("PortBlock");
    if (Orvek_TutorArrow* arrow = tutorArrow.Get()) {
        arrow->SetDestTrans(block);
        arrow->Active(true);
    }
}

void Orvek_Entry::UIMain_Callback::CloseSkillUICallback() {
    // Turns on a zone of the same name as the one OnStart switched off under the wares chest;
    // nothing happens if either object is missing.
    if (engine::Object* chest = engine::World::Current().Find("QI_Box_pfb"))
        if (engine::Object* zone = chest->Find("PortBlock")) zone->SetActive(true);
    // The director's static operation, which a nested class can call without naming the outer one.
    PlayMainChaMovie();
}
