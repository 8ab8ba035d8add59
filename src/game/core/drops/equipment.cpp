// The hero's worn equipment as skinned meshes bound to the body's skeleton, the weapon cycle, and the effects
// that depend on what is worn: trail lights, the rune glow and the particles of six special pieces. Changes to the
// local player's own body are announced to the other members of a co-op room.

#include <fmt/format.h>

#include "engine/animation/animation.h"
#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/registry.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/drops/common_operation.h"
#include "game/core/items/item_tables.h"
#include "game/core/profile/player_pref.h"
#include "game/core/system/scene_ops.h"
#include "game/core/world/neighbours.h"

ENGINE_COMPONENT(Orvek_CommonOperation);

using P = Orvek_PlayerPref;

namespace {

// These paths are looked up from the body object and must match the skeleton's names exactly. A
// bone that isn't found costs the piece its effect there, without a log.
constexpr const char* kHead = "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 Head";
constexpr const char* kLeftForearm =
    "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 L Clavicle/Bip01 L UpperArm/Bip01 L Forearm";
constexpr const char* kRightForearm =
    "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 R Clavicle/Bip01 R UpperArm/Bip01 R Forearm";
constexpr const char* kLeftFoot = "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 L Thigh/Bip01 L Calf/Bip01 L Foot";
constexpr const char* kRightFoot = "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 R Thigh/Bip01 R Calf/Bip01 R Foot";

// One special piece: the equipment slot it must sit in, the serial it must have, and each bone
// that gets an effect with the template to put there.
struct EffectRow {
    int slot;
    const char* serial;
    std::vector<std::pair<const char*, const char*>> bonesAndTemplates;
};

// The row order is part of the co-op message. CheckEquipEffect sends one string per row and
// CheckEquipEffectForNetwork compares by the same index, so all players in a room need the same
// order and count.
const std::vector<EffectRow>& EffectRows() {
    static const std::vector<EffectRow> rows{
        {4,
         "offhand_warrior_0110",
         {{"Bip01/Bip01 Prop2", "Prefabs/blink/offhand/offhand_warrior_0110/offhand_warrior_0110"}}},
        {0, "helmet_warrior_0008", {{kHead, "Prefabs/blink/helmet/helmet_warrior_0008/helmet_warrior_0008"}}},
        {0, "helmet_warrior_0024", {{kHead, "Prefabs/blink/helmet/helmet_warrior_0024/helmet_warrior_0024"}}},
        {2,
         "plastron_warrior_0024",
         {{"Bip01/Bip01 Pelvis/Bip01 Spine", "Prefabs/blink/plastron/plastron_warrior_0024/plastron_warrior_0024"}}},
        {3,
         "gloves_warrior_0010",
         {{kLeftForearm, "Prefabs/blink/gloves/gloves_warrior_0010/gloves_warrior_0010_l/gloves_warrior_0010_l"},
          {kRightForearm, "Prefabs/blink/gloves/gloves_warrior_0010/gloves_warrior_0010_l/gloves_warrior_0010_l"}}},
        {5,
         "boots_warrior_0007",
         {{kLeftFoot, "Prefabs/blink/boots/boots_warrior_0007/boots_warrior_0007_l/boots_warrior_0007_l"},
          {kRightFoot, "Prefabs/blink/boots/boots_warrior_0007/boots_warrior_0007_r/boots_warrior_0007_r"}}},
    };
    return rows;
}

// An absent slot and a slot holding a null item look the same to callers: both give null.
ItemRef Held(int slot) {
    auto found = P::equipmentItemList.find(slot);
    return found == P::equipmentItemList.end() ? nullptr : found->second;
}

// Replaces the first match only, and returns the text unchanged when there is none.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The result is a separate list, so callers can destroy pieces while they walk it.
std::vector<engine::SkinnedMeshRenderer*> Skins(engine::Object* body) {
    return body->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true);
}

// The next weapon slot after `slot` in the cycle 6, 7, 8, 6 (a slot of 8 or more continues at 6).
int NextWeaponSlot(int slot) { return slot >= 8 || slot < 6 ? 6 : slot + 1; }

// The parent is set first because the position and angles that follow are relative to it. The
// effect takes the body's layer so that it is treated like the body it hangs on.
void AttachEffect(engine::Object* effect, engine::Object* holder, engine::Object* body, bool adjust,
                  const glm::vec3& euler = glm::vec3(0)) {
    effect->SetParent(holder, false);
    effect->SetLocalPosition({0, 0, 0});
    effect->SetLocalEulerAngles(euler);
    Orvek_CommonOperation::SetLayer(effect, body->Layer());
    if (adjust) Orvek_CommonOperation::SetParticleTimeScale(effect);
}

// One pass of the six effect rows; `wanted` decides whether a row gets its effect, `keep` records it.
std::vector<std::string> ApplyEffects(engine::Object* body, bool adjust, const std::function<bool(size_t)>& wanted,
                                      const std::function<GameItemsNode*(size_t)>& keeper) {
    std::vector<std::string> serials;
    const auto& rows = EffectRows();
    for (size_t r = 0; r < rows.size(); ++r) {
        const EffectRow& row = rows[r];
        const std::string name = std::string("PTL_") + row.serial;
        // Old effects go before the row is tested. A piece that was taken off loses its effect
        // this way, and a repeated call doesn't stack a second one on the same bone.
        for (const auto& [bonePath, templatePath] : row.bonesAndTemplates)
            if (engine::Object* bone = body->Find(bonePath))
                if (engine::Object* old = bone->Find(name)) old->Destroy();
        if (!wanted(r)) {
            // The empty string holds the row's place, so the returned list always has one entry
            // per row and its indexes stay aligned with EffectRows.
            serials.emplace_back();
            continue;
        }
        GameItemsNode* item = keeper(r);
        for (const auto& [bonePath, templatePath] : row.bonesAndTemplates) {
            engine::Object* bone = body->Find(bonePath);
            engine::Object* effect = sceneops::Instantiate(templatePath);
            if (!effect) continue;
            // The name is what the next pass searches for under the bone, so it must stay equal to
            // the one used in the removal above.
            effect->SetName(name);
            if (item) item->stoneParticle = effect;
            if (bone)
                AttachEffect(effect, bone, body, adjust);
            else
                effect->Destroy();
        }
        serials.emplace_back(row.serial);
    }
    return serials;
}

}  // namespace

// Builds the mesh path for a slot, with the suit number padded to four digits. Slots 6 to 8 are
// the three weapon slots and share one kind: slot 7 with suit 110 gives
// "FBX/Equipment/mainhand/SM_mainhand_warrior_0110". A slot outside 0 to 8 gives an empty path,
// which PutOnEquip takes as "do nothing".
std::string Orvek_CommonOperation::EquipMeshPath(int partIndex, int suitIndex) {
    static const char* const kKinds[] = {"helmet", "epaulet", "plastron", "gloves", "offhand", "boots"};
    if (partIndex < 0 || partIndex > 8) return "";
    const char* kind = partIndex >= 6 ? "mainhand" : kKinds[partIndex];
    return fmt::format("FBX/Equipment/{0}/SM_{0}_warrior_{1:04d}", kind, suitIndex);
}

int Orvek_CommonOperation::GetSuitInfo(const std::string& equipName) {
    return static_cast<int>(items::SuitOfSerial(equipName));
}

// Puts one piece on the body, replacing any piece of the same kind. The template is instantiated
// only to read its mesh, bone names and materials; a new child of the player carries them and is
// bound to the player's own bones. A null player, an empty path or a template that can't be loaded
// changes nothing and announces nothing.
void Orvek_CommonOperation::AddAnEquipToPlayer(engine::Object* player, const std::string& equipPath) {
    if (!player || equipPath.empty()) return;
    engine::Object* source = sceneops::Instantiate(equipPath);
    if (!source) {
        engine::log::Error("Wrong path of the equip to add!!");
        return;
    }
    // The kind is the text between the first two underscores of the file name:
    // "SM_helmet_warrior_0024" gives "helmet". Template names must keep this form, or the old
    // piece isn't recognised.
    const std::string name = equipPath.substr(equipPath.find_last_of('/') + 1);
    const size_t first = name.find('_'), second = name.find('_', first + 1);
    const std::string kind = first == std::string::npos ? "" : name.substr(first + 1, second - first - 1);
    bool worn = false;
    for (engine::SkinnedMeshRenderer* skin : Skins(player))
        if (skin->Object().Name() == name) worn = true;
    // A piece already worn under the same name is left as it is, but the message at the end is
    // still sent.
    if (!worn) {
        // This must run before the new piece is created, since its name starts with the same
        // prefix and it would be removed as well.
        for (engine::SkinnedMeshRenderer* skin : Skins(player))
            if (skin->Object().Name().starts_with("SM_" + kind)) skin->Object().Destroy();
        if (auto* pieceSkin = source->GetComponentInChildren<engine::SkinnedMeshRenderer>(true)) {
            engine::Object* piece = engine::World::Current().CreateObject(name, player);
            piece->SetLayer(player->Layer());
            auto* skin = piece->AddComponent<engine::SkinnedMeshRenderer>();
            skin->mesh = pieceSkin->mesh;
            skin->boneNames = pieceSkin->boneNames;
            // The material sits beside the mesh under a parallel name:
            // ".../helmet/SM_helmet_warrior_0024" looks for ".../helmet/MAT_helmet_warrior_0024".
            // When there is none, the template's own materials are used.
            const std::string materialPath = Replace(equipPath, "/SM_", "/MAT_");
            if (engine::Resources::Exists<engine::Material>(materialPath))
                skin->SetSharedMaterial(engine::Resources::Load<engine::Material>(materialPath));
            else
                skin->materials = pieceSkin->materials;
            // The result is used as an index into boneNames, and one within range names a bone the
            // skeleton lacks. That is logged, and the piece stays on the body.
            const int missing = skin->RebindByName(*player);
            if (missing >= 0 && missing < static_cast<int>(skin->boneNames.size()))
                engine::log::Error("Unable to map bone \"{}\" to player skeleton.",
                                   skin->boneNames[static_cast<size_t>(missing)]);
        }
    }
    source->Destroy();
    SendPutOnEquipMessage(player, equipPath);
}

// Ownership is asked of the body's parent, not of the body. Bodies that belong to other members
// fail the test, so dressing them here doesn't send the change back into the room.
void Orvek_CommonOperation::SendPutOnEquipMessage(engine::Object* player, const std::string& equipPath) {
    if (player && CoopLink::Mine(player->Parent())) CoopLink::Broadcast(CoopLink::PUT_ON_EQUIP, {equipPath});
}

void Orvek_CommonOperation::PutOnEquip(engine::Object* body, const GameItemsNode& node, int partIndex) {
    PutOnEquip(body, node.itemSuitIndex, partIndex);
}

void Orvek_CommonOperation::PutOnEquip(engine::Object* body, int suitIndex, int partIndex) {
    const std::string path = EquipMeshPath(partIndex, suitIndex);
    if (!path.empty()) AddAnEquipToPlayer(body, path);
}

// Each kind of slot empties in its own way. Helmet, plastron and boots fall back to the plain 0000
// piece, so the body is never left without them; epaulet, gloves and offhand are just removed; a
// weapon slot hands over to another weapon if there is one. Other indexes are ignored.
void Orvek_CommonOperation::TakeOffEquip(engine::Object* body, int partIndex) {
    switch (partIndex) {
        case 0:
            AddAnEquipToPlayer(body, "FBX/Equipment/helmet/SM_helmet_warrior_0000");
            return;
        case 2:
            AddAnEquipToPlayer(body, "FBX/Equipment/plastron/SM_plastron_warrior_0000");
            return;
        case 5:
            AddAnEquipToPlayer(body, "FBX/Equipment/boots/SM_boots_warrior_0000");
            return;
        case 1:
            DestroyEquip(body, "SM_epaulet");
            return;
        case 3:
            DestroyEquip(body, "SM_gloves");
            return;
        case 4:
            DestroyEquip(body, "SM_offhand");
            return;
        case 6:
        case 7:
        case 8:
            break;
        default:
            return;
    }
    // Only the weapon in hand has a mesh on the body, so emptying another weapon slot changes
    // nothing visible. The search covers the other two slots and never the one being emptied: from
    // 7 it tries 8, then 6. The item may therefore still be in the list when this is called.
    if (partIndex == P::handWeaponIndex) {
        for (int slot = NextWeaponSlot(partIndex), tries = 0; tries < 2; slot = NextWeaponSlot(slot), ++tries) {
            if (ItemRef weapon = Held(slot)) {
                P::handWeaponIndex = slot;
                PutOnEquip(body, weapon->itemSuitIndex, slot);
                return;
            }
        }
        // No other weapon is held. -1 is the mark for an empty hand that the enchant and light
        // checks rely on.
        P::handWeaponIndex = -1;
        DestroyEquip(body, "SM_mainhand");
    } else if (P::handWeaponIndex < 0) {
        P::handWeaponIndex = -1;
        DestroyEquip(body, "SM_mainhand");
    }
}

// Removes every skinned piece whose name starts with the given text, so "SM_gloves" matches any
// suit number. The message goes out for the local player's body even when nothing matched.
void Orvek_CommonOperation::DestroyEquip(engine::Object* body, const std::string& subTrsName) {
    if (!body) return;
    for (engine::SkinnedMeshRenderer* skin : Skins(body))
        if (skin->Object().Name().starts_with(subTrsName)) skin->Object().Destroy();
    if (CoopLink::Mine(body->Parent())) CoopLink::Broadcast(CoopLink::TAKE_OFF_EQUIP, {subTrsName});
}

// Moves to the next filled weapon slot in the cycle, trying the two others once each. With 8 in
// hand it tries 6, then 7. If neither holds a weapon, the current one stays and only a log line is
// written. An empty hand returns at once, so this can't draw a first weapon.
void Orvek_CommonOperation::ChangeWeapon(engine::Object* body) {
    if (P::handWeaponIndex < 1) return;
    for (int slot = NextWeaponSlot(P::handWeaponIndex), tries = 0; tries < 2; slot = NextWeaponSlot(slot), ++tries) {
        if (ItemRef weapon = Held(slot)) {
            PutOnEquip(body, weapon->itemSuitIndex, slot);
            // The index must be set before the checks below, because both find the weapon through
            // it; otherwise they would rebuild the glow and the lights of the old one.
            P::handWeaponIndex = slot;
            CheckEnchant(body, false);
            CheckWeaponLight(body);
            P::ResetAbility();
            return;
        }
    }
    engine::log::Info("No other weapon to change to.");
}

// Looks at the meshes on the body, not at the equipment list, and fills in the plain piece for
// helmet, plastron or boots where none is present. Pieces already there are not replaced.
void Orvek_CommonOperation::CheckBaseEquip(engine::Object* body) {
    if (!body) return;
    auto wears = [body](const std::string& prefix) {
        for (engine::SkinnedMeshRenderer* skin : Skins(body))
            if (skin->Object().Name().starts_with(prefix)) return true;
        return false;
    };
    const bool helmet = wears("SM_helmet"), plastron = wears("SM_plastron"), boots = wears("SM_boots");
    if (!helmet) AddAnEquipToPlayer(body, "FBX/Equipment/helmet/SM_helmet_warrior_0000");
    if (!plastron) AddAnEquipToPlayer(body, "FBX/Equipment/plastron/SM_plastron_warrior_0000");
    if (!boots) AddAnEquipToPlayer(body, "FBX/Equipment/boots/SM_boots_warrior_0000");
}

// Rebuilds the whole look from the equipment list: slots 0 to 5 first, then the weapon in hand,
// then what depends on them. Each filled slot is put on and each empty one taken off, so the
// result doesn't depend on what the body wore before.
void Orvek_CommonOperation::ResetPlayerSkinnedMesh(engine::Object* characterObj, bool bAdjustToTimeScale) {
    if (!characterObj) return;
    for (int slot = 0; slot <= 5; ++slot) {
        if (ItemRef item = Held(slot))
            PutOnEquip(characterObj, item->itemSuitIndex, slot);
        else
            TakeOffEquip(characterObj, slot);
    }
    if (P::handWeaponIndex <= 0) {
        // With a negative hand index, slot 6 stands for any weapon slot: TakeOffEquip then reaches
        // the branch that removes the main-hand mesh.
        TakeOffEquip(characterObj, 6);
        CheckWeaponLight(characterObj);
    } else if (ItemRef weapon = Held(P::handWeaponIndex)) {
        PutOnEquip(characterObj, weapon->itemSuitIndex, P::handWeaponIndex);
    }
    // CheckEnchant also refreshes the shared rune index and level, so it has to run after the hand
    // index has settled.
    CheckEnchant(characterObj, bAdjustToTimeScale);
    CheckWeaponLight(characterObj);
    CheckEquipEffect(characterObj, bAdjustToTimeScale);
}

// Recomputes the rune state of the weapon in hand and rebuilds its glow. The shared index and
// level are reset first, so every early return leaves them at "no rune", -1 and 0.
void Orvek_CommonOperation::CheckEnchant(engine::Object* body, bool bAdjustToTimeScale) {
    P::handWeaponStoneIndex = -1;
    P::handWeaponStoneLevel = 0;
    if (!body) return;
    engine::Object* prop = body->Find("Bip01/Bip01 Prop1");
    if (prop)
        for (int i = prop->ChildCount() - 1; i >= 0; --i) prop->Child(i)->Destroy();
    if (P::handWeaponIndex < 6 || P::handWeaponIndex > 8) return;
    ItemRef weapon = Held(P::handWeaponIndex);
    // A rune counts only while it has uses left; an index below 0 or equal to 11 is treated as no
    // rune.
    if (!weapon || weapon->stoneIndex < 0 || weapon->stoneIndex == 11 || weapon->stoneUsageCur <= 0) return;
    // Recorded before the glow is made, so a rune without a glow template, such as index 4, still
    // sets the index and level.
    P::handWeaponStoneIndex = weapon->stoneIndex;
    P::handWeaponStoneLevel = weapon->stoneLevel;
    engine::Object* glow = P::CreateEnchantParticle(*weapon);
    weapon->stoneParticle = glow;
    if (!glow) return;
    if (prop)
        AttachEffect(glow, prop, body, bAdjustToTimeScale, {0, 270, 270});
    else
        glow->Destroy();
}

// Maps a weapon serial to the letter of its trail lights, or to an empty string when it has none.
// The serial must be the prefix plus exactly four digits. The first two digits are the group and
// the last two the number within it: "mainhand_warrior_0306" gives group 3, number 6, and so "F".
std::string Orvek_CommonOperation::WeaponLightFamily(const std::string& serial) {
    constexpr std::string_view kPrefix = "mainhand_warrior_";
    if (!serial.starts_with(kPrefix) || serial.size() != kPrefix.size() + 4) return "";
    int number = 0;
    for (char c : serial.substr(kPrefix.size())) {
        if (c < '0' || c > '9') return "";
        number = number * 10 + (c - '0');
    }
    const int group = number / 100, n = number % 100;
    if (group == 1 && n >= 1 && n <= 11 && n != 5) return "A";
    if (group == 2 && n >= 1 && n <= 7) return "B";
    // Must stay ahead of the next test, whose range of 1 to 10 includes 6 and would answer "C".
    if (group == 3 && n == 6) return "F";
    if (group == 3 && n >= 1 && n <= 10) return "C";
    if (group == 4 && n >= 1 && n <= 11 && n != 7) return "D_E";
    if (group == 10 && (n == 1 || n == 2)) return "D_E";
    if (group == 11 && n == 1) return "G";
    return "";
}

// Replaces the three trail lights with those of the weapon in hand. The holders hang under the
// body's parent, beside the body. The three bodies named here are skipped before anything is
// touched.
void Orvek_CommonOperation::CheckWeaponLight(engine::Object* body) {
    if (!body) return;
    const std::string& name = body->Name();
    if (name == "MainCharacter_Torvan_Select_pfb" || name == "MainCharacter_Torvan_Avatar_pfb" ||
        name == "MainCharacter_Torvan_Village_pfb")
        return;
    // Old lights are removed before the weapon is examined, so an empty hand or a weapon without a
    // light family ends with no lights.
    if (engine::Object* parent = body->Parent())
        for (const char* holder : {"weapon_light_01", "weapon_light_02", "weapon_light_03"})
            if (engine::Object* h = parent->Find(holder); h && h->ChildCount() > 0) h->Child(0)->Destroy();
    if (P::handWeaponIndex < 0) return;
    ItemRef weapon = Held(P::handWeaponIndex);
    if (!weapon) return;
    const std::string family = WeaponLightFamily(weapon->serial);
    if (family.empty()) {
        engine::log::Error("No Weapon Light of {}", weapon->serial);
        return;
    }
    std::vector<std::string> lights;
    // Family "A" gives "Prefabs/sword light/attack_01/attack_01_A/attack_01_A_pfb" for the first
    // attack, and likewise for the other two. The order must match the holders in BindWeaponLight.
    for (const char* attack : {"attack_01", "attack_02", "attack_03"})
        lights.push_back(fmt::format("Prefabs/sword light/{0}/{0}_{1}/{0}_{1}_pfb", attack, family));
    BindWeaponLight(body, lights);
}

// Puts one light into each holder by index and ignores a list shorter than three. It only adds, so
// the holders have to be emptied first, as CheckWeaponLight does. A missing holder is skipped and
// the others still get theirs.
void Orvek_CommonOperation::BindWeaponLight(engine::Object* body, const std::vector<std::string>& lightPaths) {
    if (!body || lightPaths.size() < 3) return;
    engine::Object* parent = body->Parent();
    const char* holders[] = {"weapon_light_01", "weapon_light_02", "weapon_light_03"};
    for (size_t i = 0; i < 3; ++i) {
        engine::Object* holder = parent ? parent->Find(holders[i]) : nullptr;
        if (!holder) continue;
        if (engine::Object* light = sceneops::Instantiate(lightPaths[i], holder)) {
            light->SetLocalPosition({0, 0, 0});
            light->SetLocalEulerAngles({0, 0, 0});
        }
    }
    if (CoopLink::Mine(parent)) CoopLink::Broadcast(CoopLink::BIND_WEAPON_LIGHT, lightPaths);
}

void Orvek_CommonOperation::CheckEquipEffect(engine::Object* body, bool bAdjustToTimeScale) {
    if (!body) return;
    const auto& rows = EffectRows();
    // The piece must be in the row's slot, have its exact serial and be enabled; the same serial
    // in another slot doesn't count.
    auto wornItem = [&rows](size_t r) -> GameItemsNode* {
        ItemRef item = Held(rows[r].slot);
        return item && item->serial == rows[r].serial && item->usingEnable ? item.get() : nullptr;
    };
    auto serials = ApplyEffects(
        body, bAdjustToTimeScale, [&](size_t r) { return wornItem(r) != nullptr; }, wornItem);
    // The list keeps its empty entries, which tell the receivers to remove effects for pieces no
    // longer worn.
    if (CoopLink::InRoom()) CoopLink::Broadcast(CoopLink::BIND_EQUIP_EFFECT, serials);
}

// Applies a serial list to a body without reading this player's equipment and without sending
// anything on. A list with fewer than six entries is ignored, since every row is read by index.
void Orvek_CommonOperation::CheckEquipEffectForNetwork(engine::Object* body, bool bAdjustToTimeScale,
                                                       const std::vector<std::string>& nodeSerials) {
    if (!body || nodeSerials.size() < 6) return;
    const auto& rows = EffectRows();
    // ApplyEffects stores each effect it makes in an item. This throwaway one takes them, so the
    // local player's own items keep their pointers.
    GameItemsNode scratch;
    ApplyEffects(
        body, bAdjustToTimeScale, [&](size_t r) { return nodeSerials[r] == rows[r].serial; },
        [&scratch](size_t) { return &scratch; });
}

// A negative layer number from the lookup is ignored by the overload below.
void Orvek_CommonOperation::SetLayer(engine::Object* obj, const std::string& layerName) {
    SetLayer(obj, engine::Layers::FromName(layerName));
}

// Reaches the object and its direct children only; anything deeper keeps its layer.
// Orvek_GlobalFunc::SetLayer is the one that can walk the whole tree.
void Orvek_CommonOperation::SetLayer(engine::Object* obj, int layer) {
    if (!obj || layer < 0) return;
    obj->SetLayer(layer);
    for (engine::Object* child : obj->Children()) child->SetLayer(layer);
}

// Adapts an effect to the current time scale. At 0.5 a lifetime of 2 becomes 1 and a speed of 3
// becomes 6, so particles cover the same distance. The values are changed in place, so a second
// call on the same effect would scale them again; call it once for each new instance.
void Orvek_CommonOperation::SetParticleTimeScale(engine::Object* particleObj) {
    if (!particleObj) return;
    const float s = engine::Time::TimeScale();
    auto adapt = [s](engine::ParticleEmitter& e) {
        e.minLifetime *= s;
        e.maxLifetime *= s;
        e.worldVelocity /= s;
        e.localVelocity /= s;
        const float rate = s > 0.99f ? 1 : 200 / s;
        e.minEmission *= rate;
        e.maxEmission *= rate;
    };
    // An emitter on the object itself ends the work here, and emitters on its children are then
    // left unscaled.
    if (auto* own = particleObj->GetComponent<engine::ParticleEmitter>()) {
        adapt(*own);
        return;
    }
    for (engine::ParticleEmitter* e : particleObj->GetComponentsInChildren<engine::ParticleEmitter>(true)) adapt(*e);
}

std::string Orvek_CommonOperation::GetPlayingAnimationName(engine::Object* obj) { return sceneops::PlayingClip(obj); }

// Turns a skinned piece into a plain mesh object and uses up the original: on success smrObj is
// destroyed and the caller must go on with the returned object. Only the name, the mesh and the
// materials are carried over, so position, rotation, scale and layer are the caller's to set. On
// null the input is left alone.
engine::Object* Orvek_CommonOperation::ExchangeSkinnedMeshToMeshRenderer(engine::Object* smrObj) {
    auto* skin = smrObj ? smrObj->GetComponentInChildren<engine::SkinnedMeshRenderer>(true) : nullptr;
    if (!skin) {
        engine::log::Error("No SkinnedMeshRenderer component!!");
        return nullptr;
    }
    engine::Object* copy = engine::World::Current().CreateObject(smrObj->Name());
    auto* renderer = copy->AddComponent<engine::MeshRenderer>();
    renderer->mesh = skin->mesh;
    renderer->materials = skin->materials;
    smrObj->Destroy();
    return copy;
}

// Instantiates the rune glow for a weapon without a parent, so the caller must attach it or
// destroy it. Weapons in the table borrow another weapon's glow: serial mainhand_warrior_0106 with
// stoneIndex 1 loads from the folder mainhand_warrior_0101 and ends in "/ice/ice_pfb".
engine::Object* Orvek_PlayerPref::CreateEnchantParticle(const GameItemsNode& node) {
    static const std::pair<const char*, const char*> kShared[] = {
        {"mainhand_warrior_0106", "mainhand_warrior_0101"}, {"mainhand_warrior_0107", "mainhand_warrior_0102"},
        {"mainhand_warrior_0108", "mainhand_warrior_0103"}, {"mainhand_warrior_0109", "mainhand_warrior_0104"},
        {"mainhand_warrior_0110", "mainhand_warrior_0111"}, {"mainhand_warrior_0205", "mainhand_warrior_0201"},
        {"mainhand_warrior_0206", "mainhand_warrior_0201"}, {"mainhand_warrior_0207", "mainhand_warrior_0202"},
        {"mainhand_warrior_0307", "mainhand_warrior_0301"}, {"mainhand_warrior_0308", "mainhand_warrior_0301"},
        {"mainhand_warrior_0309", "mainhand_warrior_0302"}, {"mainhand_warrior_0310", "mainhand_warrior_0305"},
        {"mainhand_warrior_0408", "mainhand_warrior_0401"}, {"mainhand_warrior_0409", "mainhand_warrior_0403"},
        {"mainhand_warrior_0410", "mainhand_warrior_0403"}, {"mainhand_warrior_1002", "mainhand_warrior_1001"},
    };
    // Indexed by stoneIndex, so the order matters, and the guard below must follow the number of
    // entries.
    static const char* const kRunes[] = {"/fire/fire_pfb", "/ice/ice_pfb", "/light/light_pfb", "/poison/poison_pfb"};
    if (node.stoneIndex < 0 || node.stoneIndex > 3) return nullptr;
    std::string source = node.serial;
    // The loop runs on after a match, which works because no borrowed serial is itself listed on
    // the left. A new pair must keep to that, or one weapon could be replaced twice.
    for (const auto& [weapon, shared] : kShared)
        if (source == weapon) source = shared;
    return sceneops::Instantiate("Prefabs/blink/" + ItemKindIndexToName(node.itemKindIndex) + "/" + source +
                                 kRunes[node.stoneIndex]);
}
