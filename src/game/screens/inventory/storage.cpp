/*
 * Carries item icons between the backpack and the chest, both of which mirror lists in the
 * profile. A press on a frame picks up its icon, or starts a board scroll when a chest frame
 * yields none. Later moves go to the board or to the shared drag, and the release moves the item
 * between the lists, asks about discarding it or puts it back. The touch mode set by the press
 * decides how the move and the release are read.
 */
#include "game/screens/inventory/storage.h"

#include "engine/assets/log.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/profile/player_pref.h"

ENGINE_COMPONENT(Orvek_UI_V_Storage);

using C = Orvek_UI_V_Common;
using P = Orvek_PlayerPref;
using S = EquipmentStoreStatus;

void Orvek_UI_V_Storage::Describe(engine::Schema& s) {
    DescribeCommon(s);
    s.Field("storageNodeTrs", storageNodeTrs);
    s.Field("storageFramesTrs", storageFramesTrs);
    s.Field("zMin", zMin);
    s.Field("zMax", zMax);
}

void Orvek_UI_V_Storage::OnCreate() {
    if (!P::tempInited) P::InitOrvek_PlayerPref();
}

void Orvek_UI_V_Storage::StartAfter() {
    if (!storageNodeTrs.Get()) engine::log::Error("storageNodeTrs is Null!!");
    BuildPackage();
    C::InitAllIcons(initIconObj.Get(), enchantObj.Get(), storageFramesTrs, P::storageItemList);
    DestroyTemplates();
}

void Orvek_UI_V_Storage::OnPress(engine::Object* hit, const std::string& name, glm::vec3 origin) {
    if (name == "SM_MINIMAP_CM_IAP_Button") return;
    if (PressCommon(name, hit)) return;
    if (flow::StartsWith(name, "SM_MINIMAP_CM_Frame_")) {
        touchMode = TouchMode::FramePush;
        if (InGrid(hit, "PackageFrames")) {
            PickFrame(hit, S::Package, origin, false, true);
        } else if (InGrid(hit, "StorageFrames")) {
            // A chest frame with nothing to pick up serves as a handle for the board; the press z
            // becomes the base from which the scroll is measured.
            if (!PickFrame(hit, S::Storage, origin, false, true)) {
                touchMode = TouchMode::StorageScroll;
                zLast = origin.z;
            }
        }
    } else if (flow::StartsWith(name, "StorageScrollCover_")) {
        touchMode = TouchMode::StorageScroll;
        zLast = origin.z;
    } else if (!name.empty()) {
        engine::log::Info("{}", name);
    }
}

void Orvek_UI_V_Storage::OnMove(glm::vec3 origin) {
    if (touchMode == TouchMode::StorageScroll) return ScrollBoard(storageNodeTrs.Get(), origin.z, zLast, zMin, zMax);
    Orvek_UI_V_ItemScreen::OnMove(origin);
}

void Orvek_UI_V_Storage::OnRelease(engine::Object* hit, const std::string& name, glm::vec3) {
    // Letting go after a scroll ends here, so it can neither move nor discard an item.
    if (ReleaseCommon(hit, name) || touchMode != TouchMode::FramePush) return;
    engine::Object* icon = pickedIconTrs.Get();
    if (flow::EndsWith(name, "_Cancel")) {
        PutBack();
        CloseAndSave({"PlayerBase", "Storage", "Package"});
        return;
    }
    if (icon && flow::StartsWith(name, "SM_MINIMAP_CM_Frame_") &&
        (InGrid(hit, "PackageFrames") || InGrid(hit, "StorageFrames"))) {
        Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Item_PutDown, icon);
        ItemList* from = C::ChangeStatusToDictionary(pickedIconStatus);
        ItemList& to = InGrid(hit, "PackageFrames") ? P::packageItemList : P::storageItemList;
        toPutIconIndex = C::SlotOfName(name);
        // The source list follows from where the icon was picked, so one call serves moves within
        // a grid and across.
        if (from) C::ListNodeMove(*from, pickedIconIndex, icon, to, toPutIconIndex, hit);
        C::ShowSelectIcon(selectIconObj.Get(), hit);
        ClearPick();
        return;
    }
    if (icon && name == "SM_MINIMAP_SHOP_ITEM_TrashCan" && C::BeRubbishCanHighLight(rubbishIconObj.Get())) {
        // Returning here keeps PutBack from running while the question is asked.
        AskDiscard();
        return;
    }
    PutBack();
}
