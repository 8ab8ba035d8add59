#include "game/story/overlays/equip_overlay.h"

#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/drops/common_operation.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/game_data.h"

ENGINE_COMPONENT(Orvek_TutorUI_Equip);

using C = Orvek_UI_V_Common;
using P = Orvek_PlayerPref;
using S = EquipmentStoreStatus;

namespace {
// Over the backpack's locked rows, clear of the hero and the slots that the sword is dragged to; the arrow points
// up at the first backpack slot.
const Orvek_TutorUI_Base::Tip kEquipTip{
    "Equip by dragging onto your\ncharacter or a weapon slot.", {93, -30, 0}, glm::vec3{-71, 65, 2}, 180.f};
// On the bare planks between the exchange button and the backpack, which it would hide higher up; the arrow points
// up at the close button.
const Orvek_TutorUI_Base::Tip kCloseTip{"Looking sharp!", {93, 67, 0}, glm::vec3{116, 30, 2}, 180.f};

// The attribute board's signs, in screen units from the middle (x right, y up), as the hero sheet lays them out.
struct AttributeTip {
    const char* text;
    glm::vec2 sign;
};
constexpr float kLeft = -3.85f, kRight = -1.95f;
const AttributeTip kAttributeTips[Orvek_TutorUI_Equip::MAX_INFO_COUNT] = {
    {"HP", {kLeft, -0.82f}},
    {"Attack", {kLeft, -1.3f}},
    {"Agility: Boosts mana gained per hit and\nskill damage.", {kRight, -0.82f}},
    {"Intellect: Boosts elemental resists and\nenchant damage.", {kRight, -1.3f}},
    {"Strength: Boosts max HP and attack.", {kRight, -1.78f}},
    {"Defense", {kLeft, -1.78f}},
    {"Fire Resist", {kLeft, -2.26f}},
    {"Ice Resist", {kRight, -2.26f}},
    {"Lightning Resist", {kLeft, -2.74f}},
    {"Poison Resist", {kRight, -2.74f}},
};
// A tip's bubble lies on the right half, over the backpack's locked rows and the item card, at its line's height,
// so that it hides none of the figures; its arrow comes down onto the sign from its upper left, where the board
// has room: the left edge, or the gap between the columns.
constexpr float kBubbleX = 2.15f;
constexpr glm::vec2 kArrowFromSign{-0.18f, 0.18f};
}  // namespace

void Orvek_TutorUI_Equip::Describe(engine::Schema& s) {
    s.Field("equip", equip);
    s.Field("tutorTips", tutorTips);
}

void Orvek_TutorUI_Equip::InitPanelStepInfos() {
    const Orvek_TutorTips* tips = tutorTips.Get();
    // Screen units over the tips' own, which the bubble and its arrow are placed in.
    const glm::vec2 unit = tips ? glm::vec2(tips->unit, tips->unitY) : glm::vec2(0.019f, 0.025f);
    for (size_t i = 0; i < arrPanelStepInfos.size(); ++i) {
        const AttributeTip& tip = kAttributeTips[i];
        const glm::vec2 bubble{kBubbleX, tip.sign.y}, arrow = tip.sign + kArrowFromSign;
        const glm::vec2 at = bubble / unit, toArrow = (arrow - bubble) / unit;
        arrPanelStepInfos[i] = {tip.text, {at.x, at.y, 0}, {toArrow.x, toArrow.y, 2}, {0, 0, 40}};
    }
}

void Orvek_TutorUI_Equip::OnStart() {
    pickedFingerID = -1;
    RunScreenStart();
    InitPanelStepInfos();
    // Without a weapon in the first slot there is nothing to show: straight to the way out.
    auto it = P::packageItemList.find(0);
    const bool weapon = it != P::packageItemList.end() && it->second && it->second->itemKindIndex >= 6 &&
                        it->second->itemKindIndex <= 8;
    SwitchStep(weapon ? EQUIP : CLOSE);
}

void Orvek_TutorUI_Equip::SwitchStep(int step) {
    curStep = step;
    switch (step) {
        case EQUIP:
            ShowTip(kEquipTip);
            curUpdate = [this] { EquipStepUpdate(); };
            break;
        case PANEL:
            curInfoIndex = 0;
            UpdatePanelStepInfo();
            curUpdate = [this] { PanelStepUpdate(); };
            break;
        case CLOSE:
            if (Orvek_TutorTips* tips = tutorTips.Get()) tips->SetCue(false);
            ShowTip(kCloseTip);
            curUpdate = [this] { CloseStepUpdate(); };
            break;
        default:
            break;
    }
}

void Orvek_TutorUI_Equip::UpdatePanelStepInfo() {
    if (curInfoIndex < 0 || curInfoIndex >= MAX_INFO_COUNT) return;
    const PANEL_STEP_INFO& info = arrPanelStepInfos[static_cast<size_t>(curInfoIndex)];
    ShowTip({info.textContent, info.tutorTipsPos, info.arrowPos, info.arrowRot.z});
    // The attributes' tips wait for a touch anywhere, unlike the steps that ask for a drag or a button.
    if (Orvek_TutorTips* tips = tutorTips.Get()) tips->SetCue(true);
}

void Orvek_TutorUI_Equip::EquipStepUpdate() {
    Orvek_UI_V_Equip* sheet = equip.Get();
    if (!sheet) return;
    for (const UITouchInner& t : iPhoneInputMgr::MockTouches()) {
        auto origin = Origin(t);
        if (!origin) return;
        if (t.phase == 0) {
            auto hit = Cast(t);
            if (pickedFingerID < 0 && hit && hit->name == "SM_MINIMAP_CM_Frame_01" &&
                InGrid(hit->object, "PackageFrames") && C::IconOf(hit->object)) {
                pickedFingerID = t.fingerId;
                C::ShowSelectIcon(sheet->selectIconObj.Get(), hit->object);
                transPicked = C::IconOf(hit->object);
                C::IconGet(transPicked.Get());
                C::IconMove(transPicked.Get(), *origin);
                Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Item_PickUp, transPicked.Get());
                C::ShowRubbishCan(sheet->rubbishIconObj.Get(), true);
                sheet->ShowInfo(S::Package, 0);
            }
            return;
        }
        if (t.phase == 1 && t.fingerId == pickedFingerID) {
            C::IconMove(transPicked.Get(), *origin);
        } else if (t.phase == 3 || t.phase == 4) {
            engine::Object* icon = transPicked.Get();
            if (!icon) return;
            if (t.fingerId != pickedFingerID) continue;
            C::ShowRubbishCan(sheet->rubbishIconObj.Get(), false);
            auto hit = t.phase == 3 ? Cast(t) : std::nullopt;
            int target = -1;
            if (hit && hit->name == "AvatarCover") {
                target = 6;
            } else if (hit && InGrid(hit->object, "EquipFrames") &&
                       (hit->name == "SM_MINIMAP_CM_Frame_07" || hit->name == "SM_MINIMAP_CM_Frame_08" ||
                        hit->name == "SM_MINIMAP_CM_Frame_09")) {
                target = C::SlotOfName(hit->name);
            }
            if (target < 0) {
                C::IconPut(icon);
                Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Item_PutDown, icon);
            } else if (target < static_cast<int>(sheet->equipFramesTrs.size())) {
                engine::Object* frame = sheet->equipFramesTrs[static_cast<size_t>(target)].Get();
                C::ListNodeMove(P::packageItemList, 0, icon, P::equipmentItemList, target, frame);
                if (ItemRef worn = C::GetNodeFromList(S::Equip, target, false)) {
                    worn->usingEnable = true;
                    Orvek_CommonOperation::PutOnEquip(sheet->Model(), *worn, target);
                }
                P::handWeaponIndex = target;
                P::ResetAbility();
                sheet->Object().SendMessage("RenewAttributes");
                C::ShowSelectIcon(sheet->selectIconObj.Get(), frame);
                Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Item_PutDown, icon);
                transPicked = nullptr;
                pickedFingerID = -1;
                SwitchStep(PANEL);
                return;
            }
            transPicked = nullptr;
            pickedFingerID = -1;
        }
    }
}

void Orvek_TutorUI_Equip::PanelStepUpdate() {
    for (const UITouchInner& t : iPhoneInputMgr::MockTouches()) {
        if (t.phase != 0) continue;
        if (++curInfoIndex >= MAX_INFO_COUNT) {
            SwitchStep(CLOSE);
            return;
        }
        UpdatePanelStepInfo();
    }
}

void Orvek_TutorUI_Equip::OnClose() {
    Orvek_GameData::SavePlayerData("Equip");
    Orvek_GameData::SavePlayerData("Package");
    if (engine::Object* hero = Orvek_UI_V_ItemScreen::LocalHero()) Orvek_CommonOperation::ResetPlayerSkinnedMesh(hero);
    if (closeCallback) closeCallback();
}
