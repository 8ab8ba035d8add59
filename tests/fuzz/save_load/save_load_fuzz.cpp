// Feeds arbitrary save files to the loader. The first byte picks the section; the second whether the rest is a
// stored file (Base64 of the cipher text) or a record that is stored properly first, so that the parsers behind
// the cipher are reached too.

#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/data_folder.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/file_store.h"
#include "game/core/save/game_data.h"
#include "game/core/save/xxtea.h"

namespace {

const char* const kSections[] = {"PlayerBase", "Equip",      "Package",    "Storage",   "PassiveSkill",
                                 "Tutor",      "KnownEnemy", "Collection", "2013-05-02"};

void Prepare() {
    static bool done = false;
    if (done) return;
    done = true;
    auto folder = std::filesystem::temp_directory_path() / ("skarnvale-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Documents");
    engine::DataFolder::SetRoot(folder);
    Encrypt::SetKey("BrineHusk");
    Orvek_PlayerPref::InitPassiveSkill();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Prepare();
    if (size < 2) return 0;
    const std::string section = kSections[data[0] % std::size(kSections)];
    const std::string rest(reinterpret_cast<const char*>(data + 2), size - 2);
    if (data[1] & 1) {
        std::ofstream(engine::DataFolder::Root() / "Documents" / section, std::ios::binary) << rest;
    } else {
        Orvek_S_FileIO::SaveFile(section, rest);
    }
    if (section == "2013-05-02")
        Orvek_GameData::LoadCollectionData(section);
    else
        Orvek_GameData::LoadPlayerData(section);
    Orvek_PlayerPref::ResetAbility();
    Orvek_PlayerPref::equipmentItemList.clear();
    Orvek_PlayerPref::packageItemList.clear();
    Orvek_PlayerPref::storageItemList.clear();
    Orvek_PlayerPref::ltKnownEnemy.clear();
    return 0;
}
