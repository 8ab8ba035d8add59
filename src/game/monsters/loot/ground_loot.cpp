/*
 * Lets the hero collect what lies on the ground by testing a box around each object every frame.
 * Gold coins are set flying, items go into the package, and chests offer themselves to the hero's
 * component for unlocking. Quest materials and quest chests release a ball through
 * Orvek_S_AutoCollect::Release; on arrival it adds its item to Orvek_S_QuestParse::hasQuestItems
 * and, once the aim is reached, completes the level. Orvek_Sys::bClear keeps that completion from
 * running again after a living hero's success.
 */
#include "game/monsters/loot/ground_loot.h"

#include <cmath>

#include "engine/assets/log.h"
#include "engine/render/particles.h"
#include "engine/scene/random.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/drops/common_operation.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/game_data.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/system/scene_ops.h"
#include "game/core/world/level_manager.h"
#include "game/core/world/neighbours.h"
#include "game/core/world/quest_parse.h"
#include "game/core/world/timer.h"
#include "game/hero/components/hero_components.h"
#include "game/hero/components/loot_components.h"
#include "game/hero/controller/player_com.h"
#include "game/monsters/controller/enemy_controller.h"

ENGINE_COMPONENT(Orvek_S_AutoDetectionGold);
ENGINE_COMPONENT(Orvek_S_AutoDetectionItem);
ENGINE_COMPONENT(Orvek_S_AutoDetectionTreasureForAward);
ENGINE_COMPONENT(Orvek_S_AutoDetectionTreasureForQuest);
ENGINE_COMPONENT(Orvek_S_AutoCollect);
// Registered by hand because the registered name differs from the name of the type.
static const engine::detail::ComponentRegistrar chestBaseRegistrar{
    "Orvek_S_AutoDetectionTreasure", [] { return std::unique_ptr<engine::Component>(new TreasureChest()); },
    typeid(TreasureChest)};

namespace {
constexpr const char* kQuestBall = "Prefabs/magic ball/magic ball_pfb";
constexpr const char* kBoxLight = "Prefabs/boxLight/boxlight_pfb";

// A box test with strict limits, not a distance. With halfEdge 1, a hero 0.9 away on both x and z
// is inside although about 1.27 away in a straight line, while exactly 1 on either axis is
// outside.
bool Near(const glm::vec3& a, const glm::vec3& b, float halfEdge, float height) {
    return std::abs(a.x - b.x) < halfEdge && std::abs(a.z - b.z) < halfEdge && std::abs(a.y - b.y) < height;
}

void ReleaseBonus(engine::Object& obj) {
    engine::Object* bonus = obj.Find("add bonus");
    if (!bonus) return;
    // Detached first, so that the bonus outlives the pick-up, which callers destroy right after
    // this call, and its particles get their two seconds.
    bonus->SetParent(nullptr);
    for (auto* e : bonus->GetComponentsInChildren<engine::ParticleEmitter>(true)) e->Emit();
    bonus->Destroy(2);
}

void LightAt(engine::World&, const glm::vec3& position) {
    if (engine::Object* light = sceneops::Instantiate(kBoxLight)) {
        light->SetPosition(position);
        light->Destroy(2);
    }
}

// The drops hand their heaps and pick-ups to this folder.
struct LinkLoot {
    // Runs during static initialisation through the linkLoot object below, which exists only for
    // this constructor. Both hooks ignore a null heap or pick-up.
    LinkLoot() {
        LootLink::AddGoldPickUp = [](engine::Object* heap, engine::Object* hero) {
            if (heap) heap->AddComponent<Orvek_S_AutoDetectionGold>()->playerObj = hero;
        };
        LootLink::AddItemPickUp = [](engine::Object* pickUp, engine::Object* hero, const OrvekDropItems& item) {
            if (!pickUp) return;
            auto* c = pickUp->AddComponent<Orvek_S_AutoDetectionItem>();
            c->playerObj = hero;
            c->itemInfo = item;
        };
    }
} linkLoot;
}  // namespace

namespace monsters {
bool IsQuestTarget(const std::string& name) {
    if (!Orvek_S_QuestParse::currentQuest) return false;
    for (const std::string& t : Orvek_S_QuestParse::currentQuest->collection_targetName)
        if (t == name) return true;
    return false;
}
}  // namespace monsters

void Orvek_S_AutoDetectionGold::Describe(engine::Schema& s) {
    s.Field("playerObj", playerObj);
    s.Field("halfEdge", halfEdge);
}

void Orvek_S_AutoDetectionGold::OnUpdate() {
    engine::Object* hero = playerObj.Get();
    // A hero with less than 1 hit point collects nothing; the heap stays and tests again in the
    // next frame.
    if (!hero || Orvek_PlayerPref::hp < 1) return;
    if (!Near(hero->Position(), Object().Position(), halfEdge, 0.5f)) return;
    // Works on a copy of the list, because SetParent(nullptr) takes each coin out of the heap's
    // children during the loop.
    std::vector<engine::Object*> coins(Object().Children().begin(), Object().Children().end());
    for (engine::Object* coin : coins) {
        // A coin still attached would be destroyed together with the heap at the end.
        coin->SetParent(nullptr);
        if (auto* fly = coin->GetComponent<Orvek_S_AutoFly>()) {
            fly->playerObj = hero;
            fly->bFlying = true;
        }
        // The engine keeps components for their object's life: a disabled pop-out is a removed one.
        if (auto* blast = coin->GetComponent<Orvek_S_AutoBlast>())
            blast->SetEnabled(false);
        else
            engine::log::Error("ff");
    }
    Object().Destroy();
}

void Orvek_S_AutoDetectionItem::Describe(engine::Schema& s) {
    s.Field("playerObj", playerObj);
    s.Field("halfEdge", halfEdge);
}

void Orvek_S_AutoDetectionItem::OnUpdate() {
    engine::Object* hero = playerObj.Get();
    if (!hero || Orvek_PlayerPref::hp < 1) return;
    if (!Near(hero->Position(), Object().Position(), halfEdge, 0.5f)) return;
    const std::string& name = Object().Name();
    // Materials never enter the package. They vanish on touch whether or not the quest wants them,
    // and only a quest target sends out a ball.
    if (name.starts_with("MAT_")) {
        if (monsters::IsQuestTarget(name)) Orvek_S_AutoCollect::Release(GetWorld(), Object().Position(), hero, name);
        ReleaseBonus(Object());
        Object().Destroy();
        return;
    }
    // When the package cannot take the item, it stays on the ground and is tried again in each
    // frame the hero stands in reach.
    if (TakeIntoPackage()) Finish(name.starts_with("bottle_"));
}

bool Orvek_S_AutoDetectionItem::TakeIntoPackage() {
    const std::string& name = Object().Name();
    auto& package = Orvek_PlayerPref::packageItemList;
    bool stackable = name.starts_with("bottle_") || name.starts_with("ankh_") || name.starts_with("coin_");
    if (stackable) {
        // Set before the search, so a stackable item that finds no stack is created below with
        // this same text.
        itemInfo.stoneKindAndLevel = "bottle_blood_lv1_M";
        for (int slot = 0; slot < Orvek_PlayerPref::packageItemNumber; ++slot) {
            auto it = package.find(slot);
            // stoneLevel serves as the count of a stack: picking up a bottle that matches a stack
            // of 3 makes it 4. As this comes before the test for a full package, a full package
            // still accepts items that have a stack.
            if (it != package.end() && it->second && it->second->serial == name && it->second->stoneIndex == 11) {
                it->second->stoneLevel += 1;
                Orvek_GameData::SavePlayerData("Package");
                return true;
            }
        }
    }
    if (static_cast<int>(package.size()) >= Orvek_PlayerPref::packageItemNumber) return false;
    // Takes the lowest free slot: with 0, 1 and 3 in use, that is 2. The size test above
    // guarantees that the slot found is below packageItemNumber.
    int slot = 0;
    while (package.contains(slot)) ++slot;
    ItemRef item = Orvek_PlayerPref::CreateAnItem(name, itemInfo.stoneKindAndLevel);
    // Nothing has been stored yet, so a failed creation leaves the package unchanged and the item
    // on the ground.
    if (!item) return false;
    item->currentStatus = EquipmentStoreStatus::Package;
    item->currentIndex = slot;
    item->bEquipable = itemInfo.bEquipable;
    item->gold = itemInfo.gold;
    item->name = itemInfo.name;
    item->lv = itemInfo.lv;
    // The same source value lands in a different field for bottles than for other items.
    if (name.starts_with("bottle_"))
        item->bloodHP = itemInfo.hp;
    else
        item->hp = itemInfo.hp;
    item->apMin = itemInfo.apMin;
    item->apMax = itemInfo.apMax;
    item->dp = itemInfo.dp;
    item->stg = itemInfo.stg;
    item->agi = itemInfo.agi;
    item->ntl = itemInfo.ntl;
    item->fd = itemInfo.fd;
    item->id = itemInfo.id;
    item->ld = itemInfo.ld;
    item->pd = itemInfo.pd;
    if (!itemInfo.skillNameAndLevel.empty()) {
        const std::string& text = itemInfo.skillNameAndLevel;
        // Expects a name, a blank and a level range, such as "Ice_Bolt 2_4". The bar is searched
        // for from the blank on, so an underscore in the name does no harm: low is 2, high is 4
        // and the name is "Ice_Bolt". Text without a blank, or without a bar after it, gives the
        // item no skill.
        size_t blank = text.find(' '), bar = text.find('_', blank == std::string::npos ? 0 : blank);
        if (blank != std::string::npos && bar != std::string::npos) {
            int low = std::atoi(text.substr(blank + 1, bar - blank - 1).c_str());
            int high = std::atoi(text.substr(bar + 1).c_str());
            item->skillName = text.substr(0, blank);
            // The + 1 lets the high level itself be drawn. A reversed range such as 5_3 collapses
            // to its low value, because max keeps the upper end from falling below it.
            item->skillLevel = engine::Random::Range(low, std::max(low, high) + 1);
            Orvek_PlayerPref::SetSkillDescription(*item);
        }
    }
    package[slot] = item;
    // Saved only after the item is complete and in its slot, so the stored package includes it.
    Orvek_GameData::SavePlayerData("Package");
    return true;
}

void Orvek_S_AutoDetectionItem::Finish(bool potion) {
    Orvek_S_AudioManager::SoundPlay(potion ? SoundKind::Action_GetItem_Drug : SoundKind::Action_GetItem_Equip);
    ReleaseBonus(Object());
    Object().Destroy();
}

void TreasureChest::Describe(engine::Schema& s) {
    s.Field("itemKey", itemKey);
    s.Field("lockObj", lockObj);
    s.Field("playerObj", playerObj);
    s.Field("UnlockTime", UnlockTime);
    s.Field("halfEdge", halfEdge);
}

glm::vec3 TreasureChest::Position() const { return Object().Position(); }

void TreasureChest::ShowTreasureLock(bool bShow) {
    if (engine::Object* lock = lockObj.Get())
        for (engine::Object* child : lock->Children()) child->SetActive(bShow);
}

void TreasureChest::OpenStart() {
    ShowTreasureLock(true);
    if (engine::Object* lock = lockObj.Get()) sceneops::PlayClip(lock, "Shake");
}

void TreasureChest::OnStart() {
    if (!lockObj) engine::log::Error("lockObj is null!!");
    if (!playerObj) engine::log::Error("playerObj is null!!");
    ShowTreasureLock(false);
    // Looked up once, so playerObj must be set before the start. Without it playerCom stays null
    // and OnUpdate returns at once, which leaves the chest inert.
    playerCom = playerObj ? playerObj->GetComponent<Orvek_PlayerCom>() : nullptr;
}

void TreasureChest::OnUpdate() {
    if (Busy() || !playerCom || !playerObj) return;
    bool near = Near(playerObj->Position(), Object().Position(), halfEdge, 1);
    // The hero has one prompt for all chests. A chest claims it only while none is shown, and the
    // time and the target are written before the prompt appears.
    if (near && !playerCom->GetUIKey()) {
        playerCom->UnlockTime = UnlockTime;
        playerCom->unlockingTreasureObj = &Object();
        playerCom->ShowUIKey(true);
    } else if (!near && playerCom->unlockingTreasureObj.Get() == &Object()) {
        playerCom->UnlockTime = 0;
        playerCom->unlockingTreasureObj = nullptr;
        playerCom->ShowUIKey(false);
    }
}

void Orvek_S_AutoDetectionTreasureForAward::Describe(engine::Schema& s) {
    TreasureChest::Describe(s);
    s.Event("OnOpenMidLight", &Orvek_S_AutoDetectionTreasureForAward::OnOpenMidLight);
    s.Event("OnOpenEnd", &Orvek_S_AutoDetectionTreasureForAward::OnOpenEnd);
    s.Event("PlayAudio", &Orvek_S_AutoDetectionTreasureForAward::PlayAudio);
}

bool Orvek_S_AutoDetectionTreasureForAward::Busy() const {
    return !bAvailable || sceneops::PlayingClip(&Object()) == "Open01";
}

// Opening only starts the clip. The reward waits for OnOpenEnd, which is bound as an event, and
// clearing bAvailable keeps Busy true from here on.
void Orvek_S_AutoDetectionTreasureForAward::OpenEnd() {
    bAvailable = false;
    sceneops::PlayClip(&Object(), "Open01");
    if (engine::Object* lock = lockObj.Get()) {
        sceneops::PlayClip(lock, "Open");
        lock->Destroy();
    }
}

void Orvek_S_AutoDetectionTreasureForAward::OnOpenMidLight() { LightAt(GetWorld(), Object().Position()); }

void Orvek_S_AutoDetectionTreasureForAward::OnOpenEnd() {
    // The map key and the chest's key are joined, so "room3" and "box1" are recorded as
    // "room3|box1" and equal chest keys on different maps stay apart.
    Orvek_S_LevelManager::sthOnlyOnceInRoom.push_back(Orvek_S_LevelManager::mapKey + "|" + itemKey);
    if (!dropList.empty()) Orvek_CommonOperation::DropItems(dropList, Object().Position(), playerObj.Get());
    Object().Destroy();
}

void Orvek_S_AutoDetectionTreasureForQuest::OpenEnd() {
    Orvek_S_LevelManager::sthOnlyOnceInRoom.push_back(Orvek_S_LevelManager::mapKey + "|" + itemKey);
    // The chest's own object name is the quest item's name. The ball is a separate object, so it
    // flies on after the chest is gone.
    if (monsters::IsQuestTarget(Object().Name()))
        Orvek_S_AutoCollect::Release(GetWorld(), Object().Position(), playerObj.Get(), Object().Name());
    LightAt(GetWorld(), Object().Position());
    Object().Destroy(0.7f);
    // The chest remains for 0.7 seconds after opening; this keeps it from offering itself again in
    // that time.
    bAvailable = false;
}

void Orvek_S_AutoCollect::Describe(engine::Schema& s) {
    s.Field("bFlying", bFlying);
    s.Field("velocity", velocity);
    s.Field("acceleration", acceleration);
    s.Field("playerObj", playerObj);
    s.Field("itemName", itemName);
}

Orvek_S_AutoCollect* Orvek_S_AutoCollect::Release(engine::World&, const glm::vec3& position, engine::Object* player,
                                                  const std::string& itemName) {
    engine::Object* ball = sceneops::Instantiate(kQuestBall);
    if (!ball) return nullptr;
    ball->SetPosition(position);
    auto* c = ball->AddComponent<Orvek_S_AutoCollect>();
    c->playerObj = player;
    c->itemName = itemName;
    // OnUpdate does nothing until this is set, so the hero and the item name are in place before
    // the first move.
    c->bFlying = true;
    return c;
}

// A method of EnemyController, defined beside the ball it releases. True means that the ball was
// made, not that it has arrived.
bool EnemyController::PlayQuestEffect(const glm::vec3& position, engine::Object* player, const std::string& itemName) {
    return Orvek_S_AutoCollect::Release(GetWorld(), position, player, itemName) != nullptr;
}

void Orvek_S_AutoCollect::OnUpdate() {
    if (!bFlying) return;
    engine::Object* hero = playerObj.Get();
    if (!hero) {
        engine::log::Error("playerObj is null!!");
        return;
    }
    if (itemName.empty()) {
        engine::log::Error("itemName is null!!");
        return;
    }
    // The ball aims at a point 2.7 above the hero's position, and the aim is taken anew each
    // frame, so it follows a moving hero.
    glm::vec3 d = hero->Position() + glm::vec3(0, 2.7f, 0) - Object().Position();
    if (std::abs(d.x) < 0.2f && std::abs(d.y) < 0.1f) {
        Arrive();
        return;
    }
    float t = engine::Time::DeltaTime();
    velocity += acceleration * t;
    float left = glm::length(d);
    // A fast ball lands on the hero rather than stepping past it.
    float step = std::min(velocity * t, left);
    // Dividing by left gives the direction; left is above zero here, since a zero offset has
    // already counted as an arrival. At velocity 2 with a frame of 0.5 the step would be 1, but
    // with 0.6 left it is cut to 0.6.
    Object().Translate(d / left * step);
}

void Orvek_S_AutoCollect::Arrive() {
    auto& items = Orvek_S_QuestParse::hasQuestItems;
    items.push_back(itemName);
    int n = static_cast<int>(items.size());
    int aim = Orvek_S_QuestParse::currentQuest ? Orvek_S_QuestParse::currentQuest->collection_aimNumber : 0;
    engine::Object* hero = playerObj.Get();
    auto* heroCom = hero ? hero->GetComponent<Orvek_PlayerCom>() : nullptr;
    // The number shown never passes the aim. With an aim of 3, the third item updates it and
    // completes the quest, while a fourth changes neither the number nor, once bClear is set, the
    // level.
    if (aim >= n && heroCom) heroCom->ResetMissionNumber(n);
    if (n >= aim && !Orvek_Sys::bClear) {
        bool alive = Orvek_PlayerPref::hp >= 1;
        if (alive) {
            Orvek_S_LevelManager::LoadLevel("Orvek_UI_Complete", true, false);
            Orvek_Sys::Pause(true);
            // Set only for a living hero, so after a death a later ball can still bring about the
            // completion.
            Orvek_Sys::bClear = true;
        }
        if (heroCom) {
            heroCom->ChangePauseToBackHome();
            heroCom->StartContinousMove({0, 0});
        }
        // A dead hero's retry must not be cut short by a return home, nor rewarded with a chest.
        bool coop = Orvek_S_LevelManager::GetCurrentLevelName().starts_with("Orvek_Scene_Net_");
        if (alive && !coop) {
            if (engine::Object* chest = sceneops::Instantiate("FBX/Character/Treasurebox/Rewardbox_pfb")) {
                chest->SetPosition(hero->Position());
                if (engine::Object* first = chest->Child(0))
                    if (auto* reward = first->GetComponent<Orvek_S_AutoQuestReward>()) reward->playerObj = hero;
            }
            Orvek_Timer::GetInstance().Add(30, Orvek_Timer::Callback(Orvek_S_LevelManager::kReturnHome, [] {
                                               return Orvek_S_LevelManager::BackToVillage();
                                           }));
        }
        // Loops over a snapshot, since a dying monster may leave the registry during the loop.
        // This runs for a dead hero and in co-op levels too.
        for (auto& [id, obj] : monsters::RegistrySnapshot())
            if (auto* monster = obj->GetComponent<EnemyController>())
                if (monster->IsAlive()) monster->Suicide();
    }
    Object().Destroy();
}
