// Writes the save folder that the item screens' journeys start from: a hero of level 6 with gold, ten rCrystals,
// a sword, a helmet, potions, tokens and an axe in the backpack, boots in the chest and five skill points, every
// tutorial seen.

#include <cstdio>
#include <filesystem>

#include "engine/assets/data_folder.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/game_data.h"
#include "game/core/save/xxtea.h"

// Returns 2 for wrong arguments, 1 when a section cannot be written and 0 when the folder is
// complete, so a script can tell them apart.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER SAVE_KEY\n", argv[0]);
        return 2;
    }
    using P = Orvek_PlayerPref;
    // Deletes the given folder with all it contains before creating it anew, so nothing from an
    // earlier run stays behind. The argument must never name a folder worth keeping.
    std::filesystem::remove_all(argv[1]);
    std::filesystem::create_directories(argv[1]);
    // The root and the key have to be in place before the first section is saved at the end.
    engine::DataFolder::SetRoot(argv[1]);
    Encrypt::SetKey(argv[2]);
    P::tempInited = true;
    P::InitPassiveSkill();
    // Set ahead of InitBasicPlayerData. Gold, rCrystals and points come after it, so that the
    // initialisation cannot overwrite them.
    P::lv = 6;
    P::InitBasicPlayerData();
    P::gold(60000);
    P::diamond(10);
    P::passiveSkillPoint = 5;
    P::mainMissionIndex = 3;
    P::bFinishedTQ1 = P::bFinishedTQ2 = P::bFinishedTQAll = P::bHasFinishedTutor = true;
    Orvek_TutorCenter::bPaperMovie = Orvek_TutorCenter::bOperation = Orvek_TutorCenter::bEquip = true;
    Orvek_TutorCenter::bSkill = Orvek_TutorCenter::bShopArmor = Orvek_TutorCenter::bShopItem = true;
    Orvek_TutorCenter::bShopEnchant = true;
    // Makes an item with the values all of them share. The optional stone name gives the size of a
    // stack, so stone_blood_lv3_M stands for three potions.
    auto item = [](const char* serial, const char* name, const char* stone = "") {
        ItemRef it = P::CreateAnItem(serial, std::string(stone));
        it->name = name;
        it->lv = 1;
        it->gold = 40;
        return it;
    };
    ItemRef sword = item("mainhand_warrior_0101", "Iron Sword");
    sword->apMin = 12;
    sword->apMax = 20;
    P::packageItemList[0] = sword;
    ItemRef helmet = item("helmet_warrior_0000", "Leather Cap");
    helmet->dp = 6;
    P::packageItemList[1] = helmet;
    ItemRef potions = item("bottle_blood_0001", "Small Healing Potion", "stone_blood_lv3_M");
    potions->bloodHP = 200;
    P::packageItemList[2] = potions;
    ItemRef tokens = item("coin_slot_0001", "Token", "stone_blood_lv2_M");
    // Tokens lie in the backpack but cannot be worn.
    tokens->bEquipable = false;
    P::packageItemList[3] = tokens;
    ItemRef axe = item("mainhand_warrior_0301", "Woodcutter's Axe");
    axe->apMin = 10;
    axe->apMax = 22;
    P::packageItemList[4] = axe;
    P::storageItemList[0] = item("boots_warrior_0001", "Guardian's Boots");
    // Comes before the next line, which fills health up from the two parts of the maximum.
    P::ResetAbility();
    P::hp = P::_HP + P::HP;
    // Stops at the first section that fails. The sections written before it stay in the folder, so
    // the result is unusable unless the program returns 0.
    for (const char* section : {"Tutor", "PlayerBase", "Package", "Storage", "Equip", "PassiveSkill", "KnownEnemy"})
        if (!Orvek_GameData::SavePlayerData(section)) {
            std::fprintf(stderr, "cannot write the section %s\n", section);
            return 1;
        }
    return 0;
}
