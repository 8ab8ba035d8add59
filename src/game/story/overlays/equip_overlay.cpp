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
const Orvek_TutorUI_Base::Tip kEquipTip{
    "Equip by dragging onto your\ncharacter or a weapon slot.", {-115, 25, 0}, glm::vec3{137, 10, 2}, 180.f};
const Orvek_TutorUI_Base::Tip kCloseTip{"Looking sharp!", {102, 92, 0}, glm::vec3{107, 5, 2}, 180.f};
}  // namespace

void Orvek_TutorUI_Equip::Describe(engine::Schema& s) {
    s.Field("equip", equip);
    s.Field("tutorTips", tutorTips);
}

void Orvek_TutorUI_Equip::InitPanelStepInfos() {
    const glm::vec3 turn{0, 0, 320};
    arrPanelStepInfos = {{
        {"HP", {-125, 0.3f, 0}, {1, -29, 2}, turn},
        {"Attack", {-143, -18, 0}, {1, -29, 2}, turn},
        {"Agility: Boosts mana gained per hit and\nskill damage.", {-76, 20, 0}, {4, -44, 2}, turn},
        {"Intellect: Boosts elemental resists and\nenchant damage.", {-76, 0, 0}, {-1, -45, 2}, turn},
        {"Strength: Boosts max HP and attack.", {-76, -35, 0}, {1, -29, 2}, turn},
        {"Defense", {-168, -35, 0}, {1, -29, 2}, turn},
        {"Fire Resist", {-177, -58, 0}, {1, -29, 2}, turn},
        {"Ice Resist", {-81, -58, 0}, {1, -29, 2}, turn},
        {"Lightning Resist", {-175, -78, 0}, {1, -29, 2}, turn},
        {"Poison Resist", {-82, -78, 0}, {1, -29, 2}, turn},
    }};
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
