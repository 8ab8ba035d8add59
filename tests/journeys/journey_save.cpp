// skarnvale-journey-save ASSETS DIR [LEVEL [ANKHS]]: writes the save folder that the journeys start from, that of a
// player who has seen the opening story, finished both tutorial quests and taken the enchanter's short sword in hand,
// so that Play on the title goes straight to the village. A level, when given, is the hero's (the co-op journeys ask
// for the one that opens the co-op missions up to it), and ankhs, when given, lie in the backpack's first slot.
// It writes the profile through the game's own save code, so the folder is what the game itself would leave.

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/assets/data_folder.h"
#include "engine/assets/resources.h"
#include "engine/host/settings.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/game_data.h"

int main(int argc, char** argv) {
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr, "usage: skarnvale-journey-save ASSETS DIR [LEVEL [ANKHS]]\n");
        return 2;
    }
    const std::filesystem::path assets = argv[1], folder = argv[2];
    if (auto problem = engine::Settings::LoadFile(assets / "settings.json")) {
        std::fprintf(stderr, "skarnvale-journey-save: %s\n", problem->c_str());
        return 1;
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "skarnvale-journey-save: cannot make %s: %s\n", folder.c_str(), ec.message().c_str());
        return 1;
    }
    engine::Resources::SetRoot(assets);
    engine::DataFolder::SetRoot(folder);

    Orvek_PlayerPref::InitOrvek_PlayerPref();
    Orvek_PlayerPref::ResetPlayerData();  // as the first Play on the title does before the tutorial
    using T = Orvek_TutorCenter;
    T::bPaperMovie = T::bOperation = T::bEquip = T::bSkill = T::bShopArmor = T::bShopItem = true;
    Orvek_PlayerPref::bFinishedTQ1 = Orvek_PlayerPref::bFinishedTQ2 = Orvek_PlayerPref::bFinishedTQAll = true;
    Orvek_PlayerPref::bHasFinishedTutor = true;
    T::bShopEnchant = true;
    if (argc >= 4) Orvek_PlayerPref::lv = std::atoi(argv[3]);
    if (argc == 5)
        // A stack is marked by stone kind 11 and counts its items in the stone level.
        if (ItemRef ankh = Orvek_PlayerPref::CreateAnItem("ankh_slot_0001", 11, std::atoi(argv[4]))) {
            ankh->currentStatus = EquipmentStoreStatus::Package;
            ankh->currentIndex = 0;
            Orvek_PlayerPref::packageItemList[0] = ankh;
        }
    if (ItemRef sword = Orvek_PlayerPref::CreateAnItem("mainhand_warrior_0101", std::string())) {
        sword->lv = 1;
        sword->apMin = 17;
        sword->apMax = 26;
        sword->name = "Short Sword";
        sword->currentStatus = EquipmentStoreStatus::Equip;
        sword->currentIndex = 6;
        Orvek_PlayerPref::equipmentItemList[6] = sword;
        Orvek_PlayerPref::handWeaponIndex = 6;
    }
    bool written = Orvek_GameData::SavePlayerData("Tutor");
    Orvek_GameData::SaveProfileTogether();
    written = written && Orvek_GameData::SavePlayerData("PlayerBase");
    if (!written) {
        std::fprintf(stderr, "skarnvale-journey-save: the profile could not be written to %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
