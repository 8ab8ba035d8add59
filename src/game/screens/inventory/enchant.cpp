/*
 * Runs the forge as a chain of input handlers. A press picks a weapon or lifts a rune, a move
 * drags the rune, and a release over the forge locks kind, level, price and rate before the player
 * is asked. Agreeing takes the gold and starts a countdown, which the update runs down to one
 * random draw that raises the weapon or leaves it as it is. Between these steps the weapon is
 * known by pickedIconIndex, its slot in the backpack, and the locked values are reset after the
 * draw.
 */
#include "game/screens/inventory/enchant.h"

#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "engine/render/material.h"
#include "engine/render/renderable.h"
#include "engine/scene/random.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/drops/common_operation.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/data_collection.h"
#include "game/core/system/scene_ops.h"
#include "game/screens/flow/links.h"

ENGINE_COMPONENT(Orvek_UI_V_Enchant);

using C = Orvek_UI_V_Common;
using P = Orvek_PlayerPref;
using S = EquipmentStoreStatus;

namespace {
// Detached before it is destroyed, so that a search under the old parent no longer meets it. Null
// is ignored.
void Gone(engine::Object* o) {
    if (!o) return;
    o->SetParent(nullptr, true);
    o->SetActive(false);
    o->Destroy();
}
}  // namespace

// The effect hangs under the root of the object passed as near and takes that root's layer. With
// near null it is created without a parent, and its position and layer are left as they come.
void EnchantEffect(const char* path, engine::Object* near, float seconds) {
    engine::Object* parent = near ? near->Root() : nullptr;
    if (engine::Object* fx = sceneops::Instantiate(path, parent)) {
        if (parent) {
            // Over the middle of the forge, where the weapon lies.
            engine::Object* spot = parent->Find("EnchantCenterCover");
            fx->SetPosition((spot ? spot : near)->Position());
            std::vector<engine::Object*> all{fx};
            // Walks the whole subtree level by level. The vector grows during the loop, so it is
            // indexed; iterators could be left dangling when it reallocates.
            for (size_t i = 0; i < all.size(); ++i) {
                all[i]->SetLayer(parent->Layer());
                for (engine::Object* c : all[i]->Children()) all.push_back(c);
            }
        }
        fx->Destroy(seconds);
    }
}

void Orvek_UI_V_Enchant::Describe(engine::Schema& s) {
    DescribeCommon(s);
    s.Field("enchantStoneTrs", enchantStoneTrs);
    s.Field("rotateNodeTrs", rotateNodeTrs);
    s.Field("hintObj", hintObj);
    s.Event("ShowEquipment3D", &Orvek_UI_V_Enchant::ShowEquipment3D);
    // The method has two overloads, and the cast picks the one that takes a rune index.
    s.Event("ShowEnchantStonePtl",
            static_cast<void (Orvek_UI_V_Enchant::*)(int)>(&Orvek_UI_V_Enchant::ShowEnchantStonePtl));
}

void Orvek_UI_V_Enchant::OnCreate() {
    if (!P::tempInited) P::InitOrvek_PlayerPref();
}

void Orvek_UI_V_Enchant::StartAfter() {
    BuildPackage(true);
    // With all four runes off, none can be dragged before a weapon is chosen, because OnPress
    // takes only an active rune. ShowEquipment3D turns them on.
    ShowEnchantStonePtl(false, false, false, false);
    ShowHint();
    DestroyTemplates(true);
    PlatformBridges::LogEvent("Store_Enter", std::to_string(P::lv), "Hero_Level");
}

uint32_t Orvek_UI_V_Enchant::RayMask() const { return engine::LayerMask::GetMask({"UI1", "UI5"}); }

// The order of the flags has to match the order of enchantStoneTrs. The rune is the first child of
// its holder; it and its direct children are switched, while the holder stays as it is.
void Orvek_UI_V_Enchant::ShowEnchantStonePtl(bool fire, bool ice, bool light, bool poison) {
    const bool show[4] = {fire, ice, light, poison};
    for (size_t i = 0; i < 4 && i < enchantStoneTrs.size(); ++i) {
        engine::Object* holder = enchantStoneTrs[i].Get();
        engine::Object* rune = holder && holder->ChildCount() > 0 ? holder->Child(0) : nullptr;
        if (!rune) continue;
        rune->SetActive(show[i]);
        for (engine::Object* c : rune->Children()) c->SetActive(show[i]);
    }
}

// An index from 0 to 3 leaves only that rune on show, so a weapon with rune 2 offers only rune 2
// for the next level. Anything else, such as -1, shows all four.
void Orvek_UI_V_Enchant::ShowEnchantStonePtl(int stoneIndex) {
    if (stoneIndex >= 0 && stoneIndex < 4)
        ShowEnchantStonePtl(stoneIndex == 0, stoneIndex == 1, stoneIndex == 2, stoneIndex == 3);
    else
        ShowEnchantStonePtl(true, true, true, true);
}

// Does nothing while a particle is already there, so a caller that changes the weapon has to clear
// particleNodeObj first. The weapon model should be in place by then, since the particle copies
// its rotation.
void Orvek_UI_V_Enchant::ShowEquipmentEnchant3D(const GameItemsNode& node) {
    if (particleNodeObj.Get()) return;
    engine::Object* fx = P::CreateEnchantParticle(node);
    if (!fx) {
        engine::log::Error("particleNodeObj is Null!!");
        return;
    }
    Orvek_CommonOperation::SetLayer(fx, "Items");
    if (engine::Object* node3d = rotateNodeTrs.Get()) fx->SetParent(node3d, false);
    if (engine::Object* weapon = weaponNodeObj.Get()) fx->SetLocalRotation(weapon->LocalRotation());
    particleNodeObj = fx;
}

void Orvek_UI_V_Enchant::ShowHint() {
    const auto lines = EnchantHint();
    // Decided by the weapon handle alone, so ShowEquipment3D calls this after replacing the model.
    // If no model could be made, the hint stays visible.
    const bool shown = !weaponNodeObj.Get();
    // At this size the longer line fills the panel to within a margin of its dashed edge.
    for (size_t i = 0; i < hintObj.size() && i < 2; ++i) {
        engine::Object* line = hintObj[i].Get();
        if (!line) continue;
        line->SetActive(shown);
        if (shown) flow::WriteText(line, "OrvekFont_C_UI", lines[i], 0, 0.38f, {270, 0, 0}, 1);
    }
}

// Replaces the model on the forge with the weapon in that slot. The node is looked up first, so an
// empty slot leaves the present model standing.
void Orvek_UI_V_Enchant::ShowEquipment3D(int slot) {
    ItemRef node = C::GetNodeFromList(S::Package, slot, false);
    if (!node) {
        engine::log::Error("node is Null whit pickedIconIndex : {}", slot);
        return;
    }
    Gone(weaponNodeObj.Get());
    Gone(particleNodeObj.Get());
    // Both handles are cleared at once, as ShowEquipmentEnchant3D returns early while
    // particleNodeObj still resolves.
    weaponNodeObj = nullptr;
    particleNodeObj = nullptr;
    engine::Object* turn = rotateNodeTrs.Get();
    engine::Object* model = sceneops::Instantiate("FBX/Equipment/mainhand/SM_" + node->serial, turn);
    if (model) {
        // Model and material names are built from the serial: "mainhand_01" gives "SM_mainhand_01"
        // and "MAT_mainhand_01". Without such a material the model keeps its own.
        const std::string mat = "FBX/Equipment/mainhand/MAT_" + node->serial;
        if (engine::Resources::Exists<engine::Material>(mat))
            for (auto* r : model->GetComponentsInChildren<engine::Renderable>(true))
                r->SetSharedMaterial(engine::Resources::Load<engine::Material>(mat));
        if (turn) {
            std::vector<engine::Object*> all{model};
            for (size_t i = 0; i < all.size(); ++i) {
                all[i]->SetLayer(turn->Layer());
                for (engine::Object* c : all[i]->Children()) all.push_back(c);
            }
        }
        weaponNodeObj = model;
    }
    ShowHint();
    // Index 11 gets no particle here. It still goes to the call below, where it lies outside 0 to
    // 3 and so shows all four runes.
    if (node->stoneIndex >= 0 && node->stoneIndex != 11) ShowEquipmentEnchant3D(*node);
    ShowEnchantStonePtl(node->stoneIndex);
}

// The rune stays a child of its holder during the drag, so resetting its local position is enough
// to bring it home.
void Orvek_UI_V_Enchant::PutEnchantParticleBack() {
    if (engine::Object* rune = enchantPtlTrs.Get()) rune->SetLocalPosition({0, 0.2f, 0});
    enchantPtlTrs = nullptr;
}

// Fixes the terms before the question is put, so that the price shown, the gold taken and the odds
// rolled agree. A weapon at level 2 aims for level 3 and reads entry 2 of both tables; the clamp
// keeps the index within 0 to enchantLevelMax - 1.
void Orvek_UI_V_Enchant::LockCurrentEnchantInfo(int stoneIndex, int stoneLevel) {
    enchantingKind = stoneIndex;
    enchantingLevel = std::clamp(stoneLevel + 1, 1, P::enchantLevelMax);
    enchantingPrice = P::enchantItemPrice[static_cast<size_t>(enchantingLevel - 1)];
    enchantingSuccessRate = P::enchantSuccessRate[static_cast<size_t>(enchantingLevel - 1)];
}

void Orvek_UI_V_Enchant::EnchantLevelUp(int stoneKind) {
    engine::log::Info("Stone Level Up : {}", enchantingLevel);
    ItemRef node = C::GetNodeFromList(S::Package, pickedIconIndex, false);
    if (!node) {
        engine::log::Error("node is Null whit pickedIconIndex : {}", pickedIconIndex);
        return;
    }
    node->stoneLevel += 1;
    engine::Object* icon = C::IconOf(PackageFrame(pickedIconIndex));
    // An icon that has a badge only needs it recoloured. Without one this is the weapon's first
    // rune: the badge is made, the kind is recorded and the particle appears on the model.
    if (engine::Object* badge = C::BadgeOf(icon)) {
        C::ColourEnchantBadge(badge, stoneKind, node->stoneLevel);
    } else {
        C::ShowEnchantLevel(icon, enchantObj.Get(), stoneKind, node->stoneLevel);
        // Set before the particle is created, because the whole node is handed to
        // CreateEnchantParticle.
        node->stoneIndex = stoneKind;
        ShowEquipmentEnchant3D(*node);
    }
    PlatformBridges::LogEvent("Enchanting_Buy", node->serial, "Equipment_Id");
    PlatformBridges::LogEvent("Enchanting_Buy", std::to_string(node->stoneLevel), "Enchanting_Lv");
}

void Orvek_UI_V_Enchant::Enchant_Yes() {
    engine::log::Warning("Enchant_Yes{}", enchantingLevel);
    // OnUpdate stands still while this is set, so it has to be cleared or the countdown started
    // below would not run.
    bInDialogBox = false;
    PutEnchantParticleBack();
    // A purse equal to the price is enough. When it falls short, nothing has been taken yet and no
    // roll starts.
    if (P::gold() < enchantingPrice) {
        Message("Insufficient Gold.", [this] { Btn_Ok(); });
        return;
    }
    totalGoldSpend += enchantingPrice;
    // Paid before the roll and not returned when it fails.
    P::gold(P::gold() - enchantingPrice);
    Orvek_DataCollection::Instance().dailyGDLost += enchantingPrice;
    C::ShowTreasure(treasureDiamondObj.Get(), treasureGoldObj.Get());
    enchanting = 3;
    EnchantEffect("Prefabs/add magic_ui/course/course_02_pfb", rotateNodeTrs.Get(), 3);
    Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Enchant_Start, nullptr, 3);
}

// Nothing has been charged at this point. The locked terms are left standing, and the next drop on
// the forge overwrites them.
void Orvek_UI_V_Enchant::Enchant_No() {
    engine::log::Warning("Enchant_No");
    bInDialogBox = false;
    PutEnchantParticleBack();
}

// Also returns true on the frame that settles the roll. With 0.01 left and a dt of 0.016 the
// counter drops below zero, the draw is made once, and the next call returns false at the top.
bool Orvek_UI_V_Enchant::UpdateRoll(float dt) {
    if (enchanting <= 0) return false;
    enchanting -= dt;
    if (enchanting > 0) return true;
    // A draw below the rate wins: at a rate of 0.6, 0.35 succeeds and 0.6 fails.
    if (engine::Random::Value() < enchantingSuccessRate) {
        Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Enchant_Success);
        engine::log::Info("Enchant Succeed!!");
        EnchantEffect("Prefabs/add magic_ui/ok/ok_pfb", rotateNodeTrs.Get(), 1);
        Message("Enchantment upgraded!", [this] { Btn_Ok(); });
        EnchantLevelUp(enchantingKind);
        ShowEnchantStonePtl(enchantingKind);
        if (totalGoldSpend > 0) {
            PlatformBridges::LogEvent("Enchanting_Buy", std::to_string(P::lv), "Hero_Level");
            PlatformBridges::LogEvent("Enchanting_Buy", std::to_string(totalGoldSpend), "Enchanting_Gold");
        }
    } else {
        Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Enchant_Fail);
        engine::log::Info("Enchant Fail!!");
        EnchantEffect("Prefabs/add magic_ui/fall/fall_pfb", rotateNodeTrs.Get(), 1);
        Message("Enchantment upgrade failed.", [this] { Btn_Ok(); });
    }
    // Reset only after the success branch has used the kind for the level-up and the rune display.
    enchantingKind = -1;
    enchantingLevel = 0;
    enchantingPrice = -1;
    enchantingSuccessRate = 0;
    return true;
}

void Orvek_UI_V_Enchant::OnUpdate() {
    // An open dialog also holds the countdown. While a roll runs, the base class's update below is
    // skipped.
    if (!startDone || bInDialogBox) return;
    // Counted in real seconds, so that a paused game beneath does not stretch the three seconds.
    if (UpdateRoll(flow::RealDeltaTime())) return;
    Orvek_UI_V_ItemScreen::OnUpdate();
}

void Orvek_UI_V_Enchant::OnPress(engine::Object* hit, const std::string& name, glm::vec3 origin) {
    C::ShowSelectIcon(selectIconObj.Get(), nullptr);
    // Code after this call still reads pickedIconIndex, to log the weapon and to compare the
    // pressed slot with the last one. Pressing a rune comes through here too, and OnRelease then
    // finds the weapon by the same index.
    ClearPick();
    if (name == "SM_MINIMAP_CM_Cancel") {
        PressCommon(name, hit);
        // Counted first because operator[] would insert an empty entry for a missing slot, which
        // AddNodeToPackage would then take for an occupied one.
        if (ItemRef node = P::packageItemList.count(pickedIconIndex) ? P::packageItemList[pickedIconIndex] : nullptr) {
            PlatformBridges::LogEvent("Enchanting_Buy", std::to_string(P::lv), "Hero_Level");
            PlatformBridges::LogEvent("Enchanting_Buy", node->serial, "Equipment_Id");
            PlatformBridges::LogEvent("Enchanting_Buy", std::to_string(node->gold), "Enchanting_Gold");
        }
        return;
    }
    if (name == "SM_MINIMAP_CM_IAP_Button") return;
    if (PressCommon(name, hit)) return;
    if (flow::StartsWith(name, "SM_MINIMAP_CM_Frame_")) {
        touchMode = TouchMode::FramePush;
        engine::Object* icon = C::IconOf(hit);
        if (!InGrid(hit, "PackageFrames") || !icon) return;
        const int slot = C::SlotOfName(name);
        C::ShowSelectIcon(selectIconObj.Get(), hit);
        pickedIconStatus = S::Package;
        const int before = pickedIconIndex;
        pickedIconIndex = slot;
        pickedIconTrs = icon;
        Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Item_PickUp, icon);
        ShowInfo(S::Package, slot);
        // Pressing the weapon already on show does not rebuild its model, unless there is no
        // model.
        if (slot != before || !weaponNodeObj.Get()) ShowEquipment3D(slot);
    } else if (flow::StartsWith(name, "SM_MINIMAP_CM_IconEnchant_")) {
        touchMode = TouchMode::FramePush;
        engine::Object* rune = hit && hit->ChildCount() > 0 ? hit->Child(0) : nullptr;
        if (rune && rune->ActiveSelf()) {
            enchantPtlTrs = rune;
            C::IconMove(rune, origin);
        }
    } else if (!name.empty()) {
        engine::log::Info("{}", name);
    }
}

// Only a rune is dragged here; a pressed weapon's icon stays in its frame.
void Orvek_UI_V_Enchant::OnMove(glm::vec3 origin) {
    if (touchMode == TouchMode::FramePush && enchantPtlTrs.Get()) C::IconMove(enchantPtlTrs.Get(), origin);
}

void Orvek_UI_V_Enchant::OnRelease(engine::Object* hit, const std::string& name, glm::vec3) {
    if (ReleaseCommon(hit, name) || touchMode != TouchMode::FramePush) return;
    if (flow::EndsWith(name, "_Cancel")) {
        PutEnchantParticleBack();
        CloseAndSave({"PlayerBase", "Storage", "Package"});
        touchMode = TouchMode::None;
        return;
    }
    engine::Object* rune = enchantPtlTrs.Get();
    if (rune && name == "EnchantCenterCover") {
        ItemRef node = C::GetNodeFromList(S::Package, pickedIconIndex, false);
        if (!node) {
            engine::log::Error("node is Null whit pickedIconIndex : {}", pickedIconIndex);
            PutEnchantParticleBack();
            return;
        }
        // Checked before the terms are locked, as the clamp there would otherwise offer the top
        // level for sale again.
        if (node->stoneLevel < P::enchantLevelMax) {
            // The kind comes from the number that ends the holder's name. The rune is left over
            // the forge while the question is open, and either answer sends it back.
            LockCurrentEnchantInfo(C::SlotOfName(rune->Parent()->Name()), node->stoneLevel);
            Ask(
                "Socket a rune into this weapon?", -1, enchantingPrice, [this] { Enchant_Yes(); },
                [this] { Enchant_No(); });
        } else {
            PutEnchantParticleBack();
            Message("This rune is already at its max level.", [this] { Btn_Ok(); });
        }
        touchMode = TouchMode::None;
        return;
    }
    // Dropped anywhere else, the rune returns to its holder and nothing is spent.
    if (rune) PutEnchantParticleBack();
}
