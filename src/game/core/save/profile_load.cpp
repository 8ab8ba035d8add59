// Loading the whole profile once per process, the new game and the starting weapon.

#include "engine/assets/log.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/game_data.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/world/neighbours.h"
#include "game/core/world/quest_parse.h"

using P = Orvek_PlayerPref;

// Order matters here. InitPassiveSkill runs before the "PassiveSkill" load, since that load only
// writes levels into nodes that already exist. A section whose file is missing is saved from
// whatever values the profile holds at that moment.
void Orvek_PlayerPref::InitOrvek_PlayerPref() {
    tempInited = true;
    Orvek_Sys::bGaming = true;
    Orvek_GameData::LoadPlayerData("Tutor");
    Orvek_Sys::Orvek_SysInit();
    for (const char* section : {"PlayerBase", "Package", "Storage", "Equip"}) Orvek_GameData::LoadPlayerData(section);
    InitPassiveSkill();
    Orvek_GameData::LoadPlayerData("PassiveSkill");
    Orvek_GameData::LoadPlayerData("KnownEnemy");
    // Overrides the flags just loaded, so it has to follow the loads of "Tutor" and "PlayerBase".
    // Nothing is saved here; the changed flags reach the files with the next save of those
    // sections.
    if (Orvek_Sys::NOTUTOR) {
        using T = Orvek_TutorCenter;
        T::bPaperMovie = T::bOperation = T::bEquip = T::bSkill = T::bShopArmor = T::bShopItem = T::bShopEnchant = true;
        bFinishedTQ1 = bFinishedTQ2 = bFinishedTQAll = true;
    }
    InitBasicPlayerData();
    ResetAbility();
    // No record stores hp, so each load starts at _HP + HP.
    hp = _HP + HP;
}

// Starts a new game in memory, then writes it out. The assignments here leave the diamonds,
// bPaperMovie, bHasFinishedTutor and the known enemies alone.
void Orvek_PlayerPref::ResetPlayerData() {
    Orvek_S_QuestParse::currentQuest.reset();
    if (MonsterRegistryLink::Clear) MonsterRegistryLink::Clear();

    mainMissionIndex = 0;
    bFinishedMQ3 = bFinishedMQ4 = bFinishedMQ6 = bFinishedMQ9 = false;
    lv = 1;
    exp = 0;
    mp = 0;
    gold(1000);
    passiveSkillPoint = 0;
    packageItemNumber = 10;
    bFinishedTQ1 = bFinishedTQ2 = bFinishedTQAll = false;
    for (PassiveSkillNode& skill : passiveSkillNodes) skill.lv = 0;
    passiveSkillPointUsed = 0;
    handWeaponIndex = -1;
    equipmentItemList.clear();
    packageItemList.clear();
    storageItemList.clear();

    using T = Orvek_TutorCenter;
    T::bOperation = T::bEquip = T::bSkill = T::bShopArmor = T::bShopItem = T::bShopEnchant = false;

    InitBasicPlayerData();
    ResetAbility();
    hp = _HP + HP;

    // Saved last, so that the files receive the reset values.
    for (const char* section : {"PlayerBase", "Package", "Storage", "Equip", "PassiveSkill", "Tutor"})
        Orvek_GameData::SavePlayerData(section);
}

// The map key, currentIndex and handWeaponIndex must name the same slot, 6 here.
void Orvek_PlayerPref::InitEquipment() {
    ItemRef sword = CreateAnItem("mainhand_warrior_0101", -1, 0);
    sword->currentStatus = EquipmentStoreStatus::Equip;
    sword->currentIndex = 6;
    sword->gold = 11;
    sword->name = "SU.II";
    sword->lv = 1;
    sword->apMin = 8.1f;
    sword->apMax = 15.1f;
    sword->skillName = "Warrior_LeapAttack";
    sword->skillLevel = 1;
    SetSkillDescription(*sword);
    equipmentItemList[6] = sword;
    handWeaponIndex = 6;
    ResetAbility();
    hp = _HP + HP;
}
