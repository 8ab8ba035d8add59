/*
 * Puts the hero into the scene: the warrior in dungeons, the hero in the village and on the title,
 * the receiver of the model's clip events, and the reward chest. The two playable heroes start
 * alike: keep the model's template, let Attach bind references, scene seams and HUD, check the
 * references, reset the model's meshes, rebind the clips, then hand over to the controller's
 * Start. After that each frame only calls the controller's Update. The receiver serves as the
 * controller's sound bank and keeps its sounds under an "Audio" child. The chest is stepped by
 * events in its clips, ending with the drops and its own removal.
 */
#include "game/hero/components/hero_components.h"

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "engine/input/touch.h"
#include "engine/render/material.h"
#include "engine/render/particles.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/random.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene_document.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/drops/common_operation.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/game_data.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/system/scene_ops.h"
#include "game/core/world/level_manager.h"
#include "game/core/world/quest_parse.h"
#include "game/hero/components/camera_components.h"
#include "game/hero/effects/reward_chest.h"
#include "game/hero/profile_link.h"

namespace {

// Registers a component under a scene name that differs from its class name. The registrar holds a
// factory for a new T and the type's id, and the constants below run it while the program's
// statics are initialised.
template <class T>
const ::engine::detail::ComponentRegistrar Register(const char* name) {
    return {name, [] { return std::unique_ptr<::engine::Component>(new T()); }, typeid(T)};
}
const auto registerWarrior = Register<WarriorComponent>("Orvek_PlayerCom_Warrior");
const auto registerVillage = Register<VillageComponent>("Orvek_PlayerComInVillage");
const auto registerReceiver = Register<ReceiverComponent>("Orvek_PlayerAnimationReceiver");

glm::ivec2 ScreenSize() { return engine::Input::ScreenSize(); }

// The warrior's models, the dungeons' and the village's, stay loaded for the rest of the game once made: every
// mission goes from one to the other, and reading the dungeons' again took each of their loads some 12 ms.
void KeepModelLoaded(const engine::Object* model, std::shared_ptr<const engine::Template>& kept) {
    // Fills the holder once. A model whose MadeFrom answers null leaves it empty, so the next
    // start tries again; later models do not replace the first one kept.
    if (model && !kept) kept = model->MadeFrom();
}

// The HUD that the hero makes in his start is named with the scene's templates, so that after a scene without one
// (a board, the compendium) its models are parsed side by side with the scene's own rather than one by one.
void NameTheHud(const nlohmann::json& document, std::vector<std::string>& templates) {
    // The HUD template is chosen by screen size with the same call as in the two OnStart methods,
    // so the name given here is the one Attach asks for while the size stays the same.
    const glm::ivec2 screen = ScreenSize();
    if (engine::FindComponentFields(document, "Orvek_PlayerCom_Warrior"))
        templates.emplace_back(WarriorComponent::HudTemplate(screen.x, screen.y));
    if (engine::FindComponentFields(document, "Orvek_PlayerComInVillage"))
        templates.emplace_back(VillageComponent::HudTemplate(screen.x, screen.y));
}

// The comma expression exists for its side effect: the preparer is added during static
// initialisation, and the constant merely holds true.
const bool hudNamed = (engine::AddScenePreparer(NameTheHud), true);

}  // namespace

ENGINE_COMPONENT(Orvek_PlayerComInSelect);
ENGINE_COMPONENT(Orvek_S_AutoQuestReward);

// Shared by both heroes' Describe. The order within the three effect lists matters: HeroScene
// picks weapon lights and hit particles by index, and takes the tilt of all shield particles from
// the first defense entry.
void HeroComponentParts::DescribeParts(engine::Schema& s) {
    s.Field("characterObj", characterObj);
    s.Field("cameraParentObj", cameraParentObj);
    s.Field("shadowObject", shadowObject);
    s.Field("effect_weaponLight", effect_weaponLight);
    s.Field("effect_attackObj", effect_attackObj);
    s.Field("effect_defenseObj", effect_defenseObj);
}

// Fills refs before the HeroScene is built, because its constructor looks up the model's clips
// through them. The callers pass themselves twice, once as the scene component and once as the
// controller. The answer is null when no HUD was found.
HeroHud* HeroComponentParts::Attach(engine::Component& self, Orvek_PlayerCom& hero, std::string_view hudTemplate) {
    refs.root = &self.Object();
    refs.characterObj = characterObj;
    refs.shadowObject = shadowObject;
    refs.effect_weaponLight = effect_weaponLight;
    refs.effect_attackObj = effect_attackObj;
    refs.effect_defenseObj = effect_defenseObj;
    // The rig is given as an object, but the seams need its camera component; without a rig this
    // handle stays as it was and camera calls through HeroScene do nothing.
    if (engine::Object* rig = cameraParentObj.Get()) refs.cameraParentCom = rig->GetComponent<Orvek_S_Camera>();
    scene = std::make_unique<hero::HeroScene>(refs);
    hero.world = scene.get();
    hero.profile = &hero::ProfileLink();
    hero.selfObj = &self.Object();
    // Looks the model up at the moment of the weapon change instead of holding a pointer to it.
    // The lambda captures this, so the parts must live as long as the controller may call it.
    hero.changeWeapon = [this] { Orvek_CommonOperation::ChangeWeapon(characterObj.Get()); };
    HeroHud* hud = nullptr;
    // A scene may carry its HUD on the hero itself (the 2D HUD does); otherwise the HUD comes from its template.
    for (auto& c : self.Object().Components())
        if ((hud = dynamic_cast<HeroHud*>(c.get()))) {
            // Kept as a plain component handle, since HeroHud is reached by a cast across from the
            // component; hudLink below repeats that cast.
            hudCom = c.get();
            break;
        }
    // The template is made only when the hero carries no HUD of its own. In the other case hudObj
    // is not set, while hudCom is set either way.
    if (engine::Object* made = hud ? nullptr : sceneops::Instantiate(hudTemplate)) {
        hudObj = made;
        for (auto& c : made->Components())
            if ((hud = dynamic_cast<HeroHud*>(c.get()))) {
                hudCom = c.get();
                break;
            }
    }
    hero.uiVMainCom = nullptr;
    // Resolves the handle again on each call, so the controller gets null rather than a stale
    // pointer once the HUD is gone.
    hero.hudLink = [this] { return dynamic_cast<HeroHud*>(hudCom.Get()); };
    if (hud) hud->SetPlayerCom(&self);
    return hud;
}

// Takes the rig out from under its parent before placing it, so that from then on it no longer
// moves and turns with that parent but has to be moved by itself.
void HeroComponentParts::PlaceRig(engine::Object& hero) {
    if (engine::Object* rig = cameraParentObj.Get()) {
        rig->SetParent(nullptr);
        rig->SetPosition(hero.Position());
    }
}

void WarriorComponent::Describe(engine::Schema& s) { DescribeParts(s); }

void WarriorComponent::OnCreate() {
    // Initialises the profile only if nothing has done so yet. It happens at creation because
    // OnStart already works with the hero's equipment and state.
    if (!Orvek_PlayerPref::tempInited) Orvek_PlayerPref::InitOrvek_PlayerPref();
}

void WarriorComponent::OnStart() {
    static std::shared_ptr<const engine::Template> keptModel;
    KeepModelLoaded(characterObj.Get(), keptModel);
    glm::ivec2 screen = ScreenSize();
    engine::log::Warning("{}  {}", screen.x, screen.y);
    // Comes before the reference check, so the scene seams and the HUD are set up even when a
    // missing reference ends the start early.
    Attach(*this, *this, HudTemplate(screen.x, screen.y));
    if (!ReferencesPresent()) {
        engine::log::Error("Some Attribute is Null!!");
        return;
    }
    Orvek_CommonOperation::ResetPlayerSkinnedMesh(characterObj.Get());
    // Attach looked up the clips before the model's meshes were reset; this looks them up again on
    // the model as it now stands.
    scene->Rebind();
    PlaceRig(Object());
    // The flag is copied and then cleared, so one request shows the mission start once, while
    // Start below still learns of it through the copy.
    bool tip = Orvek_S_LevelManager::bMissionStartTip;
    if (tip) {
        Orvek_S_LevelManager::bMissionStartTip = false;
        if (Orvek_S_Camera* rig = refs.cameraParentCom.Get()) rig->ShowMissionStart();
    }
    Start(true, tip, Orvek_S_LevelManager::playerPosition, Orvek_S_LevelManager::playerForward);
}

void WarriorComponent::OnUpdate() { Update(); }

void WarriorComponent::OnDestroy() { OnHeroDestroyed(); }

void VillageComponent::Describe(engine::Schema& s) {
    DescribeParts(s);
    s.Field("epilogueObj", epilogueObj);
}

void VillageComponent::OnCreate() {
    if (!Orvek_PlayerPref::tempInited) Orvek_PlayerPref::InitOrvek_PlayerPref();
}

// Follows the warrior's start with three differences: it sets the village seams, it also requires
// epilogueObj, and it places the rig after Start.
void VillageComponent::OnStart() {
    static std::shared_ptr<const engine::Template> keptModel;
    KeepModelLoaded(characterObj.Get(), keptModel);
    glm::ivec2 screen = ScreenSize();
    Attach(*this, *this, HudTemplate(screen.x, screen.y));
    // Hands the controller this object as its VillageSeams; it must be set before Start and Update
    // can reach the NPC, dust and tutorial calls below.
    village = this;
    if (!ReferencesPresent() || !epilogueObj) {
        engine::log::Error("Some Attribute is Null!!");
        return;
    }
    Orvek_CommonOperation::ResetPlayerSkinnedMesh(characterObj.Get());
    scene->Rebind();
    Start(true, Orvek_S_LevelManager::playerPosition, Orvek_S_LevelManager::playerForward);
    // Placed after Start, so the rig takes the position the hero has once Start has returned.
    PlaceRig(Object());
}

void VillageComponent::OnUpdate() { Update(); }
void VillageComponent::OnDestroy() { OnHeroDestroyed(); }

// The hit names its collider by string, so the object is looked up in the world first and null is
// answered if it is not there. Storage boxes and billboards are asked for the NPC component on the
// very object hit; for others the search also covers the children.
Orvek_NPC* VillageComponent::NpcOn(const hero::RayHit& hit) {
    engine::Object* obj = GetWorld().Find(hit.collider);
    if (!obj) return nullptr;
    if (hit.collider.find("StorageBox_pfb") != std::string::npos ||
        hit.collider.find("Billboard_pfb") != std::string::npos)
        return obj->GetComponent<Orvek_NPC>();
    return obj->GetComponentInChildren<Orvek_NPC>();
}

// Switches the emitters on the direct children of epilogueObj; children without an emitter are
// passed over and deeper levels are not visited.
void VillageComponent::SetWalkingDust(bool on) {
    if (engine::Object* dust = epilogueObj.Get())
        for (engine::Object* child : dust->Children())
            if (auto* emitter = child->GetComponent<engine::ParticleEmitter>()) emitter->emit = on;
}

bool VillageComponent::InNPC() const { return Orvek_Sys::InNPC(); }
bool VillageComponent::ShopEnchantDone() const { return Orvek_TutorCenter::bShopEnchant; }

bool hero::MakeRoomInPackageSlot0() {
    auto& package = Orvek_PlayerPref::packageItemList;
    auto it = package.find(0);
    // A missing key and a key with a null item both count as an empty slot, so there is nothing to
    // move.
    if (it == package.end() || !it->second) return true;
    // Gives the lowest slot from 0 to slots - 1 that is absent or null, or -1 when all are taken.
    auto firstFree = [](const ItemList& list, int slots) -> int {
        for (int i = 0; i < slots; ++i)
            if (!list.count(i) || !list.at(i)) return i;
        return -1;
    };
    // Copied out first, because erasing key 0 below invalidates the iterator that leads to the
    // item.
    ItemRef item = it->second;
    // With 20 slots and items in 0 to 4, the size 5 is below 20 and the first free slot is 5: the
    // item leaves 0, gets currentIndex 5 and is stored under key 5. Slot 0 is still occupied
    // during the search, so it cannot be the answer.
    if (static_cast<int>(package.size()) < Orvek_PlayerPref::packageItemNumber) {
        int slot = firstFree(package, Orvek_PlayerPref::packageItemNumber);
        if (slot < 0) return false;
        package.erase(0);
        // The map key and the item's own index must agree, so both change together; the status
        // stays as it is because the item remains in the package.
        item->currentIndex = slot;
        package[slot] = item;
        return true;
    }
    // The search is done before anything is erased, so a full storage leaves the package
    // untouched. Unlike in the package, slot 0 is a possible answer here.
    int slot = firstFree(Orvek_PlayerPref::storageItemList, Orvek_PlayerPref::storageItemNumber);
    if (slot < 0) return false;
    package.erase(0);
    // The item changes lists, so its status has to change along with its index.
    item->currentStatus = EquipmentStoreStatus::Storage;
    item->currentIndex = slot;
    Orvek_PlayerPref::storageItemList[slot] = item;
    return true;
}

bool VillageComponent::ClearPackageSlot0() { return hero::MakeRoomInPackageSlot0(); }

// Writes straight into package slot 0 and replaces whatever is there, so ClearPackageSlot0 has to
// have succeeded beforehand.
void VillageComponent::GiveStarterSword() {
    ItemRef sword = Orvek_PlayerPref::CreateAnItem("mainhand_warrior_0101", std::string());
    // If no item could be made, the slot is left alone, but the tutorial step is still marked and
    // the data saved.
    if (sword) {
        sword->lv = 1;
        sword->gold = 1;
        sword->diamond = -1;
        sword->apMin = 17;
        sword->apMax = 26;
        sword->name = "Short Sword";
        sword->currentStatus = EquipmentStoreStatus::Package;
        sword->currentIndex = 0;
        Orvek_PlayerPref::packageItemList[0] = sword;
    }
    Orvek_TutorCenter::bShopEnchant = true;
    // Saved last, when the sword is already in the package list and the flag is set.
    Orvek_GameData::SavePlayerData("Tutor");
}

void Orvek_PlayerComInSelect::OnStart() {
    // Dressing comes first, so the clips are looked up and played on the model after its meshes
    // have been reset.
    SetAvatar();
    hero::ClipsOf(&Object())->Play("Idle02");
}

void Orvek_PlayerComInSelect::SetAvatar() {
    Orvek_CommonOperation::ResetPlayerSkinnedMesh(&Object());
    // The title has no sun: every skin shows its own painted colours, with the shading baked into them, unlit.
    for (auto* skin : Object().GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
        // Each skin gets a material of its own, so the shared one it had is not altered. Only the
        // main texture is carried over; a skin without a material ends up with none set.
        auto material = std::make_shared<engine::Material>();
        material->shader = "UnlitVertexColor";
        if (auto current = skin->SharedMaterial()) material->mainTexture = current->mainTexture;
        skin->SetSharedMaterial(material);
    }
}

void ReceiverComponent::OnStart() {
    // The receiver sits on the model and the controller one level above it. Without a parent,
    // playerCom is left unchanged.
    if (engine::Object* parent = Object().Parent()) playerCom = parent->GetComponent<Orvek_PlayerCom>();
    // Makes this object the SoundBank of its receiver base, which is how the sound calls below are
    // reached.
    sounds = this;
}

bool ReceiverComponent::SoundOn() const { return Orvek_S_AudioManager::bSound(); }

// Only Create passes true and so makes the "Audio" child on first need; asking, playing and
// stopping leave the model as it is.
engine::Object* ReceiverComponent::AudioObject(bool create) const {
    engine::Object* audio = Object().Find("Audio");
    if (!audio && create) audio = GetWorld().CreateObject("Audio", &Object());
    return audio;
}

bool ReceiverComponent::Has(std::string_view child) const {
    engine::Object* audio = AudioObject(false);
    return audio && audio->Find(child);
}

// The template is chosen by event name, but the object is renamed to the child name, under which
// Has, Play and Stop find it. For event "Kick" and child "Foot", SoundEvent/Kick is made and then
// called "Foot". False means that no such template could be made.
bool ReceiverComponent::Create(std::string_view child, std::string_view eventName) {
    engine::Object* audio = AudioObject(true);
    engine::Object* made = sceneops::Instantiate("SoundEvent/" + std::string(eventName), audio);
    if (!made) return false;
    made->SetName(std::string(child));
    made->SetLocalPosition({0, 0, 0});
    return true;
}

void ReceiverComponent::Play(std::string_view child) {
    if (engine::Object* audio = AudioObject(false))
        if (engine::Object* sound = audio->Find(child))
            if (auto* m = sound->GetComponent<AudioManager>()) m->RandomPlaySound();
}

void ReceiverComponent::Stop(std::string_view child) {
    if (engine::Object* audio = AudioObject(false))
        if (engine::Object* sound = audio->Find(child))
            if (auto* m = sound->GetComponent<AudioManager>()) m->StopCurrent();
}

// Answers the speed set on the run clip, or 1, the normal rate, for a model without that clip.
float ReceiverComponent::RunSpeed() const {
    auto clips = hero::ClipsOf(&Object());
    return clips->HasClip("Run01") ? clips->Speed("Run01") : 1;
}

void ReceiverComponent::LogError(std::string_view text) { engine::log::Error(text); }
void ReceiverComponent::LogInfo(std::string_view text) { engine::log::Info(text); }

void Orvek_S_AutoQuestReward::Describe(engine::Schema& s) {
    s.Field("playerObj", playerObj);
    s.Event("OnFallOver", &Orvek_S_AutoQuestReward::OnFallOver);
    s.Event("OnOpenMidLight", &Orvek_S_AutoQuestReward::OnOpenMidLight);
    s.Event("OnOpenEnd", &Orvek_S_AutoQuestReward::OnOpenEnd);
    s.Event("PlayAudio", &Orvek_S_AutoQuestReward::PlayAudio);
}

void Orvek_S_AutoQuestReward::OnStart() {
    if (!playerObj) engine::log::Error("playerObj is Null!!");
}

// First step of the chest's sequence: the fall has ended, so the opening clip starts, and its
// events lead on to the light and the drops.
void Orvek_S_AutoQuestReward::OnFallOver() { hero::ClipsOf(&Object())->Play("Open01"); }

void Orvek_S_AutoQuestReward::OnOpenMidLight() {
    engine::Object* parent = Object().Parent();
    // Made without a parent, so the light is not taken away when OnOpenEnd destroys the chest.
    if (engine::Object* light = sceneops::Instantiate("Prefabs/boxLight/boxlight_pfb")) {
        light->SetPosition(parent ? parent->Position() : Object().Position());
        light->Destroy(2);
    }
}

// Matches the event's text exactly; other names play nothing.
void Orvek_S_AutoQuestReward::PlayAudio(const std::string& name) {
    if (name == "fx_rewardbox1") Orvek_S_AudioManager::SoundPlay(SoundKind::Effect_Reward1, &Object(), 3.2f);
    if (name == "fx_rewardbox2") Orvek_S_AudioManager::SoundPlay(SoundKind::Effect_Reward2, &Object(), 1.5f);
}

void Orvek_S_AutoQuestReward::OnOpenEnd() {
    // One roll serves the whole list: PickRewards gets this single value along with all the
    // entries.
    float r = engine::Random::Value();
    // Brought into the range of the list's index: a rating of -1 reads list 0 and a rating of 5
    // reads list 3.
    int stars = std::clamp(Orvek_PlayerPref::currentQuestGainAppraise, 0, 3);
    // A reference into the static table, not a copy, so changes to its items outlast this chest.
    OrvekDropList& list = Orvek_S_QuestParse::dropListWithStar[static_cast<size_t>(stars)];
    std::vector<hero::RewardEntry> entries;
    for (const OrvekDropItems& item : list)
        entries.push_back({item.itemPathName, item.bEquipable, item.itemDropProb, item.itemGoldNum});
    glm::vec3 at = Object().Position();
    for (const hero::RewardPick& pick : hero::PickRewards(entries, r)) {
        OrvekDropItems& item = list[pick.entry];
        if (pick.kind == hero::RewardDrop::Gold)
            Orvek_CommonOperation::DropItems_Gold(item, at, playerObj.Get());
        else
            Orvek_CommonOperation::DropItems_Equip(item, at, playerObj.Get());
    }
    // Gold amounts go back from the entries into the static list. Equipable items keep their own,
    // and the double bound keeps the index inside both lists.
    for (size_t i = 0; i < list.size() && i < entries.size(); ++i)
        if (!list[i].bEquipable) list[i].itemGoldNum = entries[i].itemGoldNum;
    // A chest under a parent is removed through it, taking the parent and everything beneath it;
    // this comes last because the drops need the chest's position.
    if (engine::Object* parent = Object().Parent())
        parent->Destroy();
    else
        Object().Destroy();
}
// Binds the event names in the model's clips to members of this class. Handlers that take an int
// or a string receive the event's argument, so a handler's parameters must suit what the clips
// send.
void ReceiverComponent::Describe(engine::Schema& s) {
    s.Event("OnPlayerAttack_ChangeWeapon", &ReceiverComponent::Ev_OnPlayerAttack_ChangeWeapon);
    s.Event("OnPlayerAttack_TakeMedicine", &ReceiverComponent::Ev_OnPlayerAttack_TakeMedicine);
    s.Event("OnAttackHit", &ReceiverComponent::Ev_OnAttackHit);
    s.Event("OnSkillNumbStart", &ReceiverComponent::Ev_OnSkillNumbStart);
    s.Event("OnSkillNumbEnd", &ReceiverComponent::Ev_OnSkillNumbEnd);
    s.Event("OnSkillHit", &ReceiverComponent::Ev_OnSkillHit);
    s.Event("OnAttack01MoveStart", &ReceiverComponent::Ev_OnAttack01MoveStart);
    s.Event("OnAttack02MoveStart", &ReceiverComponent::Ev_OnAttack02MoveStart);
    s.Event("OnAttack03MoveStart", &ReceiverComponent::Ev_OnAttack03MoveStart);
    s.Event("OnAttackTrail", &ReceiverComponent::Ev_OnAttackTrail);
    s.Event("OnKick", &ReceiverComponent::Ev_OnKick);
    s.Event("OnKickOver", &ReceiverComponent::Ev_OnKickOver);
    s.Event("OnSkillLerpStart", &ReceiverComponent::Ev_OnSkillLerpStart);
    s.Event("OnSkillMoveStart", &ReceiverComponent::Ev_OnSkillMoveStart);
    s.Event("OnSkillMoveEnd", &ReceiverComponent::Ev_OnSkillMoveEnd);
    s.Event("OnParticle_Charge", &ReceiverComponent::Ev_OnParticle_Charge);
    s.Event("OnParticle_DemonSlash", &ReceiverComponent::Ev_OnParticle_DemonSlash);
    s.Event("OnParticle_LeapAttack", &ReceiverComponent::Ev_OnParticle_LeapAttack);
    s.Event("OnParticle_ShieldBreak", &ReceiverComponent::Ev_OnParticle_ShieldBreak);
    s.Event("OnParticle_Slam", &ReceiverComponent::Ev_OnParticle_Slam);
    s.Event("OnParticle_WhirlWind", &ReceiverComponent::Ev_OnParticle_WhirlWind);
    s.Event("OnParticle_Charge_Axe", &ReceiverComponent::Ev_OnParticle_Charge_Axe);
    s.Event("OnParticle_Charge_Hammer", &ReceiverComponent::Ev_OnParticle_Charge_Hammer);
    s.Event("OnParticle_Charge_Sword", &ReceiverComponent::Ev_OnParticle_Charge_Sword);
    // Differs from OnParticle_WhirlWind only in the case of one letter. They are separate events
    // and are forwarded under their own spellings, so they must not be merged.
    s.Event("OnParticle_Whirlwind", &ReceiverComponent::Ev_OnParticle_Whirlwind);
    s.Event("OnSkillNumbProtected", &ReceiverComponent::Ev_OnSkillNumbProtected);
    s.Event("PlayAudio", &ReceiverComponent::Ev_PlayAudio);
    // A second name for the same handler: clips may ask for a sound by either one.
    s.Event("StartAudio", &ReceiverComponent::Ev_PlayAudio);
    s.Event("StopAudio", &ReceiverComponent::Ev_StopAudio);
}
