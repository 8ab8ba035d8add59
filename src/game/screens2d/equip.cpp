/*
 * Builds the hero equipment sheet and moves gear between the worn slots, the hero model and the
 * backpack. OnStart sets up a separate camera and model, lays out the panel, then fills the
 * attribute texts and slot icons from Orvek_PlayerPref. A press lifts an item through
 * PressSurface, and PutItemDown later decides where it lands. Moves that involve worn slots go
 * through the Grid from Worn, whose place callback ends in Wear, so icon, mesh and attributes
 * change together. uiMovingNode holds the carried item between press and drop, and closing through
 * HandleEvent passes the result on to the hero in the world.
 */
#include "game/screens2d/equip.h"

#include <cmath>

#include "engine/assets/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/drops/common_operation.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/game_data.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/system/scene_ops.h"
#include "game/core/world/level_manager.h"
#include "game/hero/controller/player_com.h"
#include "game/screens2d/dialog.h"
#include "game/screens2d/kit2d.h"

ENGINE_COMPONENT(Orvek_UI_Equip);

namespace {
// The model and its camera stand at a spot of their own, away from whatever scene lies beneath the sheet.
const glm::vec3 kSpot{0, -400, 0};
constexpr const char* kModel = "FBX/Character/Hero/MainCharacter_Torvan_Avatar_pfb";
// The position in this table is the slot number, and it is compared with an item's itemKindIndex.
// The rects are in design units; OnStart turns them into canvas pixels with Px.
const UIRect kSlotDesign[10] = {{18, 222, 37, 37},  {178, 222, 37, 37}, {18, 181, 37, 37}, {178, 181, 37, 37},
                                {18, 140, 37, 37},  {178, 140, 37, 37}, {38, 265, 37, 37}, {78, 265, 37, 37},
                                {118, 265, 37, 37}, {158, 265, 37, 37}};
// Slots 6, 7 and 8 are interchangeable for weapons, which carry kind 6. Slot 9 lies in the same
// row but is not one of them.
bool IsWeaponSlot(int slot) { return slot >= 6 && slot <= 8; }
}  // namespace

// The 480 by 320 design canvas is scaled and then moved by the screen offset: at size 2 with
// offset (10, 0) the result is {10, 0, 960, 640}.
UIRect Orvek_UI_Equip::ModelViewport() {
    const float s = s2d::Size();
    return {Orvek_Sys::screenOffset.x, Orvek_Sys::screenOffset.y, 480 * s, 320 * s};
}

void Orvek_UI_Equip::OnStart() {
    // The flag is raised before the save and the help page, so opening the sheet again does not
    // bring the help up a second time.
    if (!Orvek_TutorCenter::bEquip) {
        Orvek_TutorCenter::bEquip = true;
        Orvek_GameData::SavePlayerData("Tutor");
        s2d::LoadHelpOnTop("Orvek_Tutor_Equip");
    }
    AddBaseManager(this, false, true);
    AddPackageManager(this);
    AddMovingItemManager(this);
    AddDetailManager(this);
    AddDialogManager(this);
    uiMatEquip = s2d::Mat("UI/uiEquip_M");

    engine::World& world = GetWorld();
    engine::Object* cam = world.CreateObject("UI_CharacterCamera");
    cam->SetTag("tagUI");
    // A negative result means the layer does not exist. The mask then becomes 0 and the camera
    // draws nothing, which also avoids shifting by a negative number.
    const int avatarLayer = engine::LayerMask::NameToLayer("PlayerAvatar");
    if (avatarLayer >= 0) cam->SetLayer(avatarLayer);
    cam->SetPosition(kSpot + glm::vec3(-1.55f, 0.95f, 2.98f));
    cam->SetEulerAngles({10, 180, 5.3f});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->fieldOfView = 65;
    camera->depth = 3;
    // Clearing depth alone keeps the picture already drawn beneath, so the model appears on top of
    // it and is not hidden by older depth values.
    camera->clearFlags = engine::CameraClear::Depth;
    camera->cullingMask = avatarLayer >= 0 ? 1u << avatarLayer : 0;
    const UIRect v = ModelViewport();
    camera->SetPixelRect({v.x, v.y, v.width, v.height});
    characterCamera = cam;
    // Without the template characterObj stays empty and the rest of the sheet is still built, so
    // code that uses the model directly has to test the handle first.
    if (engine::Object* model = sceneops::TemplateExists(kModel) ? sceneops::Instantiate(kModel) : nullptr) {
        model->SetName("UI_PackageCharacter");
        model->SetTag("tagUI");
        if (avatarLayer >= 0) Orvek_CommonOperation::SetLayer(model, avatarLayer);
        model->SetPosition(kSpot);
        // Our hero stands taller than the frame between the slots: he is shown at the frame's height.
        model->SetLocalScale(glm::vec3(0.72f));
        // The height difference is dropped so that the model turns to the camera but stays
        // upright; with y kept it would lean back towards the raised camera.
        const glm::vec3 toCamera = cam->Position() - kSpot;
        model->SetForward({toCamera.x, 0, toCamera.z});
        // The inverse of the time scale cancels a slowed game clock: at a scale of 0.25 the clip
        // runs at speed 4 and so looks normal.
        sceneops::SetClipSpeed(model, "Idle03", 1.0f / engine::Time::TimeScale());
        characterObj = model;
    }

    UIManager& m = *uiManagerBase;
    const auto& c = uiMatCommon;
    const UIRect edge{0, 214, 256, 10}, corner{102, 224, 26, 26};
    using s2d::Image;
    using s2d::kPi;
    m.Add(Image(uiMatCommon2, {20, 20, 195, 102}, {0, 10, 128, 64}, {.stretch = true}));
    m.Add(Image(c, {15, 122, 200, 5}, edge, {.stretch = true}));
    m.Add(Image(c, {168, 65, 100, 5}, edge, {.stretch = true, .rotation = kPi / 2}));
    m.Add(Image(c, {15, 15, 200, 5}, edge, {.stretch = true}));
    m.Add(Image(c, {-32, 65, 100, 5}, edge, {.stretch = true, .rotation = kPi / 2}));
    m.Add(Image(c, {15, 115, 13, 13}, corner, {.scale = {0.5f, 0.5f}}));
    m.Add(Image(c, {207, 115, 13, 13}, corner, {.rotation = 3 * kPi / 2, .scale = {0.5f, 0.5f}}));
    m.Add(Image(c, {207, 15, 13, 13}, corner, {.rotation = kPi, .scale = {0.5f, 0.5f}}));
    m.Add(Image(c, {15, 15, 13, 13}, corner, {.rotation = kPi / 2, .scale = {0.5f, 0.5f}}));
    const glm::vec2 attributeIcons[10] = {{0, 64}, {22, 64}, {44, 64}, {66, 64}, {88, 64},
                                          {0, 85}, {22, 85}, {44, 85}, {66, 85}, {88, 85}};
    // Icons fill two columns, row by row from the top. Index 5 is odd and in row 2, so it lands at
    // x 122, y 100 - 40 = 60.
    for (int i = 0; i < 10; ++i) {
        const float x = i % 2 == 0 ? 22 : 122, y = 100 - 20 * static_cast<float>(i / 2);
        m.Add(Image(uiMatEquip, {x, y, 22, 21}, {attributeIcons[i].x, attributeIcons[i].y, 22, 21}));
    }
    // The texts start empty and use the same index order as the icons; SetAttributeBoard writes
    // their values at the end of OnStart.
    for (int i = 0; i < 10; ++i) {
        uiFontAttribute[i] = s2d::Text("Fonts/OrvekFont03",
                                       {46 + 100 * static_cast<float>(i % 2), 100 - 20 * static_cast<float>(i / 2),
                                        78 - 12 * static_cast<float>(i % 2), 21},
                                       "");
        m.Add(uiFontAttribute[i]);
    }
    const std::pair<UIRect, float> frames[] = {
        {{24, 254, 12, 56}, 56}, {{196, 254, 12, 56}, 56}, {{24, 218, 12, 4}, 4},   {{196, 218, 12, 4}, 4},
        {{24, 177, 12, 4}, 4},   {{196, 177, 12, 4}, 4},   {{24, 127, 12, 13}, 13}, {{196, 127, 12, 13}, 13}};
    for (const auto& [rect, h] : frames) m.Add(Image(uiMatEquip, rect, {110, 64, 12, h}));
    for (int i = 0; i < 10; ++i) {
        uiEquipItemRects[i] = Px(kSlotDesign[i]);
        // Four regions to a row, with corrections for the last slots. Slot 7 moves from 96 back to
        // 64 and shares slot 6's picture; slot 8 gives 0 - 64 = -64, which wraps to 192, and slot
        // 9 gives 32 - 64 = -32, which wraps to 224, both in the row at 32.
        float rx = 32 * static_cast<float>(i % 4), ry = 32 * static_cast<float>(i / 4);
        if (i == 7) rx -= 32;
        if (i >= 8) rx -= 64, ry -= 32;
        if (rx < 0) rx += 256;  // the atlas repeats: these two regions sit at its right edge
        // The scale is 37 / 32, the slot's design width over the width of its atlas region.
        uiEquipItemFrames[i] =
            s2d::ImagePx(uiMatEquip, uiEquipItemRects[i], s2d::R(rx, ry, 32, 32), {.scale = {1.15625f, 1.15625f}});
        m.Add(uiEquipItemFrames[i]);
    }
    // Three frames are enough because a weapon can light three slots and other kinds light one.
    // The first slot's rect is a placeholder until PressSurface moves them.
    for (auto& tip : uiEquipPutTipFrame) {
        tip = s2d::ImagePx(c, uiEquipItemRects[0], s2d::R(192, 224, 32, 32),
                           {.scale = {1.15625f, 1.15625f}, .visible = false});
        m.Add(tip);
    }
    // Wide enough for a two-figure level, which a box of 25 cut to "Lv:1"; it still ends well before the
    // experience text.
    m.Add(s2d::Text("Fonts/OrvekFont01", {60, 245, 45, 15}, "Lv:" + std::to_string(Orvek_PlayerPref::lv)));
    // An experience limit of zero or less shows 0% instead of being divided by. Rounding down
    // keeps a ratio of 0.999 at 99%, so 100% does not show early.
    const int share = Orvek_PlayerPref::EXP > 0
                          ? static_cast<int>(std::floor(Orvek_PlayerPref::exp / Orvek_PlayerPref::EXP * 100))
                          : 0;
    m.Add(s2d::Text("Fonts/OrvekFont01", {133, 245, 45, 15}, "Exp:" + std::to_string(share) + "%",
                    UIText::enAlignStyle::right));
    // These two come last because they need the attribute texts and uiEquipItemRects filled above.
    SetAttributeBoard();
    InitEuqipArea();
}

void Orvek_UI_Equip::SetAttributeBoard() {
    using P = Orvek_PlayerPref;
    // The cast drops the fraction, so 37.9 is shown as 37.
    auto i = [](float v) { return std::to_string(static_cast<int>(v)); };
    // The maximum is cut to whole points as a sum, as the hit points are: cut part by part, a hero at full health
    // would read as one point above his maximum.
    const std::string values[10] = {i(P::hp) + "/" + i(P::_HP + P::HP),
                                    i(P::_AGI + P::AGI),
                                    i(P::_AP + P::APMin) + "-" + i(P::_AP + P::APMax),
                                    i(P::_NTL + P::NTL),
                                    i(P::_DP + P::DP),
                                    i(P::_STG + P::STG),
                                    i(P::_FD + P::FD),
                                    i(P::_ID + P::ID),
                                    i(P::_LD + P::LD),
                                    i(P::_PD + P::PD)};
    for (int k = 0; k < 10; ++k)
        if (uiFontAttribute[k]) uiFontAttribute[k]->SetText(values[k]);
}

// Updates the item's own record and its icon, but neither the equipment list nor the mesh. The
// slot indexes a ten-entry array without a check, so callers must pass 0 to 9.
void Orvek_UI_Equip::PlaceInEquip(GameItemsNode& item, int slot) {
    item.currentStatus = EquipmentStoreStatus::Equip;
    item.currentIndex = slot;
    PlaceItem(item, uiEquipItemRects[static_cast<size_t>(slot)], true, *uiManagerBase);
}

void Orvek_UI_Equip::RemoveFromFrame(GameItemsNode& item) { s2d::RemoveItemControls(item, *uiManagerBase); }

// Dresses the model from the saved state and places an icon for each worn item. Empty entries and
// slots outside 0 to 9 are skipped; Wear is not called, so handWeaponIndex keeps its value.
void Orvek_UI_Equip::InitEuqipArea() {
    Orvek_CommonOperation::ResetPlayerSkinnedMesh(characterObj.Get(), true);
    for (auto& [slot, item] : Orvek_PlayerPref::equipmentItemList)
        if (item && slot >= 0 && slot < 10) PlaceInEquip(*item, slot);
}

// Picking up tests the plain slot rects, while dropping passes a margin of 8 pixels to forgive an
// inexact release. The first match in slot order wins, and -1 means no slot.
int Orvek_UI_Equip::ScreenPointToEquipIndex(glm::vec2 p, bool isPicking) const {
    for (int i = 0; i < 10; ++i)
        if (PointInRect(p, uiEquipItemRects[i], isPicking ? 0.0f : 8.0f)) return i;
    return -1;
}

// A weapon also becomes the one in hand, so dropping it in slot 8 sets handWeaponIndex to 8. The
// board is written after ResetAbility because it prints the Orvek_PlayerPref values.
void Orvek_UI_Equip::Wear(GameItemsNode& item, int slot) {
    Orvek_CommonOperation::PutOnEquip(characterObj.Get(), item, slot);
    if (IsWeaponSlot(slot)) {
        Orvek_PlayerPref::handWeaponIndex = slot;
        Orvek_CommonOperation::CheckEnchant(characterObj.Get(), true);
    } else {
        Orvek_CommonOperation::CheckEquipEffect(characterObj.Get(), true);
    }
    item.usingEnable = true;
    Orvek_PlayerPref::ResetAbility();
    SetAttributeBoard();
}

// Lifts a worn item and takes it off the model at once, so the attributes during the drag are
// those without it. A miss or an empty slot returns false with nothing changed.
bool Orvek_UI_Equip::GetItemFromEquip(glm::vec2 point) {
    const int i = ScreenPointToEquipIndex(point, true);
    if (i < 0) return false;
    auto it = Orvek_PlayerPref::equipmentItemList.find(i);
    if (it == Orvek_PlayerPref::equipmentItemList.end() || !it->second) return false;
    // The reference is copied out so that the steps after TakeOffEquip do not depend on the list
    // entry or the iterator.
    ItemRef item = it->second;
    uiMovingNode = item;
    Carry(*item, point, uiManagerBase);
    Orvek_CommonOperation::TakeOffEquip(characterObj.Get(), i);
    // Both checks run here because the emptied slot may be of either sort, whereas Wear picks one
    // by slot.
    Orvek_CommonOperation::CheckEnchant(characterObj.Get(), true);
    Orvek_CommonOperation::CheckEquipEffect(characterObj.Get(), true);
    item->usingEnable = false;
    Orvek_PlayerPref::ResetAbility();
    SetAttributeBoard();
    s2d::PickUpSound(item->serial, &Object());
    return true;
}

// Kind 6 fits slots 6, 7 and 8; another kind fits just the slot of its own number, so kind 2 is
// refused by slot 3.
bool Orvek_UI_Equip::Fits(const GameItemsNode& item, int slot) const {
    return slot == item.itemKindIndex || (IsWeaponSlot(slot) && item.itemKindIndex == 6);
}

// An item of exactly the hero's level passes. A refusal is written to the log with the first
// reason found, level before wearability.
bool Orvek_UI_Equip::CanWear(const GameItemsNode& item) const {
    if (Orvek_PlayerPref::lv < item.lv) {
        engine::log::Info("{} needs level {}; the hero is level {}", item.name, item.lv, Orvek_PlayerPref::lv);
        return false;
    }
    if (!item.bEquipable) {
        engine::log::Info("{} cannot be worn", item.name);
        return false;
    }
    return true;
}

// Resolves the drop in a fixed order: slot, model, backpack cell, rubbish cell, and otherwise back
// where it came from.
void Orvek_UI_Equip::PutItemDown() {
    if (!uiMovingNode) return;
    // A local reference is held because the moves below may change uiMovingNode, while EndPutDown
    // still needs the item.
    ItemRef item = uiMovingNode;
    item->usingEnable = true;
    for (auto& tip : uiEquipPutTipFrame) tip->SetVisible(false);
    SetRubbishCarrying(false);
    int e = ScreenPointToEquipIndex(uiTouchPoint, false);
    const int p = ScreenPointToPackageIndex(uiTouchPoint);
    bool done = false;
    if (e < 0) {
        if (PointInRect(uiTouchPoint, Px(uiEquipAvatarShowRect))) {
            // A drop on the model uses the item's kind as the slot, so a weapon goes to slot 6.
            // Kinds 7 and 8 are turned away because those numbers are extra weapon slots, not
            // kinds.
            e = item->itemKindIndex;
            if (e < 0 || e > 9 || e == 7 || e == 8) {
                PutBack();
                done = true;
            }
        } else if (p >= 0) {
            PutDownToPackage(p);
            // The question is still open here, so the method leaves without EndPutDown; the answer
            // arrives through AnswerRubbishQuestion in HandleEvent.
            done = true;
        } else if (AskToDiscardAt(uiTouchPoint)) {
            return;
        } else {
            PutBack();
            done = true;
        }
    }
    // Reached with a slot number from either a direct hit or the model, so both routes pass the
    // same fit and level checks.
    if (!done) {
        if (!Fits(*item, e) || !CanWear(*item))
            PutBack();
        else
            PutDownToEquip(e);
    }
    EndPutDown(*item);
}

// The callbacks capture this sheet, so the returned Grid must not outlive it. Placing also calls
// Wear, while removing clears just the item's controls.
Orvek_UI_Common::Grid Orvek_UI_Equip::Worn() {
    return {Orvek_PlayerPref::equipmentItemList,
            [this](GameItemsNode& item, int slot) {
                PlaceInEquip(item, slot);
                Wear(item, slot);
            },
            [this](GameItemsNode& item) { RemoveFromFrame(item); }};
}

void Orvek_UI_Equip::PutDownToEquip(int e) { MoveCarriedInto(Worn(), e); }

// An item lifted from the backpack is handed to the base's own move. A worn one either goes into
// an empty cell or changes places with the item there.
void Orvek_UI_Equip::PutDownToPackage(int p) {
    ItemRef h = uiMovingNode;
    if (!h) return;
    if (h->currentStatus == EquipmentStoreStatus::Package) {
        if (auto icon = s2d::IconOf(*h)) icon->SetScale(1);
        PutDownToPackUp(p);
        return;
    }
    auto& pack = Orvek_PlayerPref::packageItemList;
    auto at = pack.find(p);
    // A missing entry and an entry holding null both count as an empty cell.
    ItemRef other = at == pack.end() ? nullptr : at->second;
    // The backpack item would be worn in the carried one's place: it must fit that slot and the hero.
    if (other && (other->itemKindIndex != h->itemKindIndex || !CanWear(*other))) {
        if (auto icon = s2d::IconOf(*h)) icon->SetScale(1);
        PutBack();
        return;
    }
    MoveCarriedToPackage(Worn(), p);
    // With an empty cell nothing is worn in exchange, so the attributes are recounted here; in an
    // exchange Wear does that for the incoming item.
    if (!other) {
        Orvek_PlayerPref::ResetAbility();
        SetAttributeBoard();
    }
}

void Orvek_UI_Equip::PutBack() { PutBackIn(Worn()); }

void Orvek_UI_Equip::HandleEvent(UIControl* control, int command, float wparam, float lparam) {
    if (!control) return;
    const int id = control->Id();
    // The rubbish question is offered the event first, so its answer is not taken for a press on
    // the sheet.
    if (AnswerRubbishQuestion(*control, command)) return;
    if (id == Id(Orvek_ControlId::UI_Button_Quit) && command == 0) {
        // The hero may be absent, hence the test below. The body in the world is dressed again
        // before its health, weapon and bottle are refreshed, and the game resumes last.
        Orvek_PlayerCom* hero = QuitAndSave({"Equip", "Package"});
        if (engine::Object* body = GetWorld().FindWithTag("tagCharacter"))
            Orvek_CommonOperation::ResetPlayerSkinnedMesh(body);
        if (hero) {
            hero->SetHP();
            hero->SetCurrentWeapon();
            hero->ResetCurrentBottle();
        }
        Orvek_Sys::Pause(false);
        return;
    }
    if (HandleDetailEvent(id, command)) return;
    if (id == Id(Orvek_ControlId::UI_Move_Whole)) HandleSurface(command, wparam, lparam);
}

// Returns true when an item was lifted. The backpack is tried first and the slots only if that
// fails, so one press cannot lift two items. Otherwise uiState records which area the finger
// started in.
bool Orvek_UI_Equip::PressSurface(glm::vec2 point) {
    for (auto& tip : uiEquipPutTipFrame) tip->SetVisible(false);
    if (GetItemFromPackage(point) || GetItemFromEquip(point)) {
        SetRubbishCarrying(true);
        // The slots the piece can go in light up: all three weapon slots for a weapon.
        const GameItemsNode& item = *uiMovingNode;
        // The range test protects the ten-entry rect array. Level is not considered, so an item
        // above the hero's level still lights its slot and is refused by CanWear on the drop.
        if (item.bEquipable && item.itemKindIndex >= 0 && item.itemKindIndex <= 9) {
            if (item.itemKindIndex == 6) {
                for (int k = 0; k < 3; ++k) {
                    uiEquipPutTipFrame[k]->SetRect(uiEquipItemRects[6 + k]);
                    uiEquipPutTipFrame[k]->SetVisible(true);
                }
            } else {
                uiEquipPutTipFrame[0]->SetRect(uiEquipItemRects[static_cast<size_t>(item.itemKindIndex)]);
                uiEquipPutTipFrame[0]->SetVisible(true);
            }
        }
        return true;
    }
    if (PointInRect(point, Px(uiPackageRect)))
        uiState = 1;
    else if (PointInRect(point, Px(uiEquipAvatarShowRect)))
        uiState = 4;
    return false;
}

// Turns the model only when the press began on it, which is state 4. A sideways drag of 30 rotates
// it by -30 about the vertical axis.
void Orvek_UI_Equip::DragSurface(float dx, float /*dy*/) {
    if (uiState != 4) return;
    if (engine::Object* model = characterObj.Get()) model->Rotate({0, -dx, 0});
}
