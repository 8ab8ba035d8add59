/*
 * Fits a village scene to the player's progress when it starts, and turns presses on the HUD's
 * shop buttons into level loads. The scene component passes on the ambience, removes the props
 * that the quest flags rule out, and finishes with the reward dialog, which is either filled in
 * and paid for or destroyed. The button container runs on its own: the two meet only in the flag
 * for main quest 4, which governs both the enchanter and the enchant button.
 */
#include "game/story/village/village_scene.h"

#include "engine/assets/log.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/helpers/utils.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/game_data.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/text/font3d.h"
#include "game/core/world/level_manager.h"
#include "game/hero/controller/player_com.h"
#include "game/screens/flow/dialog_confirm.h"
#include "game/story/tutorial/triggers.h"

ENGINE_COMPONENT(Orvek_Scene_Village);
ENGINE_COMPONENT(Orvek_RUI_Scene_Village);

void Orvek_Scene_Village::Describe(engine::Schema& s) {
    s.Field("environmentAudios", environmentAudios);
    s.Field("boatObjs", boatObjs);
    s.Field("enchanter", enchanter);
}

void Orvek_Scene_Village::OnStart() {
    std::vector<engine::Object*> sounds;
    for (auto& h : environmentAudios) sounds.push_back(h.Get());
    Orvek_S_AudioManager::SetEnvironmentSound(sounds);

    auto destroy = [](engine::Object* o) {
        if (o) o->Destroy();
    };
    // Gives null for an index past the end, which destroy ignores, so a scene with fewer than two
    // boats logs an error below but still starts.
    auto boat = [&](size_t i) { return i < boatObjs.size() ? boatObjs[i].Get() : nullptr; };
    // The tutorial village keeps neither boat nor the enchanter, whatever the quest flags say.
    if (GetWorld().CurrentSceneName() == "Orvek_Tutor_Village") {
        destroy(boat(0));
        destroy(boat(1));
        destroy(enchanter.Get());
    } else {
        if (boatObjs.size() < 2) engine::log::Error("boatObjs is Null!!");
        if (!enchanter) engine::log::Error("enchanter is Null!!");
        // The scene holds both boats and the one that doesn't apply is removed: with main quest 3
        // finished, boat 0 goes and boat 1 stays.
        destroy(Orvek_PlayerPref::bFinishedMQ3 ? boat(0) : boat(1));
        if (!Orvek_PlayerPref::bFinishedMQ4) destroy(enchanter.Get());
    }
    ShowRewardDialog();
}

void Orvek_Scene_Village::ShowRewardDialog() {
    engine::Object* dialog = GetWorld().Find("MINIMAP_DIALOG_CONFIRM_OK");
    // With no reward due, the dialog found in the scene has to be removed here, or it would stay.
    if (!Orvek_Pick_Coin::bNeedShowCrystalDialog) {
        if (dialog) dialog->Destroy();
        return;
    }
    // The grant further down lies outside this block, so the crystals are paid even when the scene
    // has no dialog.
    if (dialog) {
        auto line = [&](const char* child, const char* text) {
            engine::Object* o = dialog->Find(child);
            if (!o) return;
            auto* font = o->GetComponent<Orvek_S_Font3D>();
            if (!font) font = o->AddComponent<Orvek_S_Font3D>();
            font->SetFont("OrvekFont_C_UI");
            font->SetString(text, font->FaceGap(0.02f, 0.4f), 0.4f, {270, 0, 0}, Orvek_S_Font3D::BoardType::Hold);
        };
        line("DIALOG_FirstContent", "You've earned 10 rCrystals, you");
        line("DIALOG_SecondContent", "can spend them at the blacksmith!");
        if (auto* confirm = dialog->GetComponent<Orvek_UI_Dialog_Confirm>())
            confirm->SetDialog("", [handle = engine::Handle<engine::Component>(this)] {
                // The callback keeps a handle instead of this, and does nothing when the handle no
                // longer yields the component.
                if (auto* self = dynamic_cast<Orvek_Scene_Village*>(handle.Get())) self->okBtnCall();
            });
    }
    // Granted and saved before the button is pressed: leaving the village first keeps the reward.
    Orvek_PlayerPref::diamond(Orvek_PlayerPref::diamond() + 10);
    Orvek_GameData::SavePlayerData("PlayerBase");
    // Lowering the flag makes the payment happen once: a balance of 25 becomes 35 here, and the
    // next village start takes the early return above and leaves it at 35.
    Orvek_Pick_Coin::bNeedShowCrystalDialog = false;
}

void Orvek_Scene_Village::okBtnCall() {
    if (engine::Object* dialog = GetWorld().Find("MINIMAP_DIALOG_CONFIRM_OK")) dialog->Destroy();
}

void Orvek_RUI_Scene_Village::Describe(engine::Schema& s) {
    s.Field("m_ShopArmorBtn", m_ShopArmorBtn);
    s.Field("m_ShopItemBtn", m_ShopItemBtn);
    s.Field("m_ShopEnchantBtn", m_ShopEnchantBtn);
    s.Field("m_character", m_character);
}

void Orvek_RUI_Scene_Village::OnStart() {
    if (!Orvek_PlayerPref::bFinishedMQ4) Utils::DeactivateObj(m_ShopEnchantBtn.Get(), false, true);
}

void Orvek_RUI_Scene_Village::HandleEvent(RUIControl* control, int eventType, float wparam, float lparam, void* data) {
    engine::Object* pressed = control ? &control->Object() : nullptr;
    const char* target = nullptr;
    if (pressed && pressed == m_ShopArmorBtn.Get())
        target = "Orvek_UI_Shop_Armor";
    else if (pressed && pressed == m_ShopItemBtn.Get())
        target = "Orvek_UI_Shop_Item";
    else if (pressed && pressed == m_ShopEnchantBtn.Get() && eventType == RUIButtonClick::CommandClick)
        target = "Orvek_UI_Shop_Enchant";
    // While InNPC reports true a press opens no shop, but the event still reaches the base class
    // below.
    if (target && eventType == RUIButtonClick::CommandClick && !Orvek_Sys::InNPC()) {
        if (engine::Object* hero = m_character.Get())
            if (auto* controller = hero->GetComponent<Orvek_PlayerCom>()) {
                // Clear the wheel and set the movement to zero before loading, so that the hero
                // doesn't keep walking on the last input behind the shop.
                if (HeroHud* hud = controller->Hud()) hud->ResetWheel();
                controller->StartContinousMove({0, 0});
            }
        Orvek_S_LevelManager::LoadLevel(target, true, false);
    }
    RUIContainer::HandleEvent(control, eventType, wparam, lparam, data);
}
