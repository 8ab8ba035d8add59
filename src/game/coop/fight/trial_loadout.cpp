/*
 * Puts the trial loadout on the local hero in two stages: WearTrialLoadout rewrites the worn items
 * in the static profile, then InitEquipments refreshes the avatar from it. The items must be in
 * place before the abilities are recomputed, because the hit points are filled from that result
 * last.
 */
#include "game/coop/fight/trial_loadout.h"

#include <string>

#include "game/coop/fight/warrior_network.h"
#include "game/core/drops/common_operation.h"
#include "game/core/items/game_items_node.h"
#include "game/core/profile/player_pref.h"

namespace coop {

void WearTrialLoadout() {
    using P = Orvek_PlayerPref;
    if (!P::tempInited) P::InitOrvek_PlayerPref();
    P::equipmentItemList.clear();
    for (int slot = 0; slot < static_cast<int>(kTrialLoadout.size()); ++slot) {
        const TrialPiece& piece = kTrialLoadout[slot];
        ItemRef item = P::CreateAnItem(std::string(piece.serial), -1, 0);
        if (!item) continue;
        // Only the stats the loadout names: whatever the factory rolled for the rest is dropped.
        item->lv = piece.lv;
        item->name = std::string(piece.name);
        item->hp = piece.hp;
        item->dp = piece.dp;
        item->stg = piece.stg;
        item->agi = piece.agi;
        item->ntl = 0;
        item->fd = item->ld = item->pd = 0;
        item->id = piece.id;
        item->apMin = piece.ap.min;
        item->apMax = piece.ap.max;
        if (!piece.skill.name.empty()) {
            item->skillName = std::string(piece.skill.name);
            item->skillLevel = piece.skill.level;
            P::SetSkillDescription(*item);
        }
        // Only the potion has a count: its 500 hit points go to bloodHP and its stack of 10 to
        // stoneLevel.
        if (piece.count > 0) {
            item->bloodHP = piece.heals;
            item->stoneLevel = piece.count;
        }
        item->currentStatus = EquipmentStoreStatus::Equip;
        item->currentIndex = slot;
        P::equipmentItemList[slot] = item;
    }
    // Slot 6, counted from 0, holds the Steel Axe.
    P::handWeaponIndex = 6;
    P::InitBasicPlayerData();
    P::ResetAbility();
    P::hp = P::HP + P::_HP;
}

}  // namespace coop

void Orvek_PlayerCom_Warrior_Network::InitEquipments() {
    if (IsCopy()) return;  // the profile is the local hero's
    coop::WearTrialLoadout();
    Orvek_CommonOperation::ResetPlayerSkinnedMesh(characterObj.Get());
    // Before OnStart has run, only the profile and the model change; the weapon and bar steps need
    // the started hero.
    if (!started || !ReferencesPresent()) return;
    ResetCurrentBottle();
    SetCurrentWeapon();
    SetMP();
    SetHP();
}
