// skarnvale-campaign-save ASSETS DIR QUEST [SHORT]: writes the save folder of a player who is ready for QUEST: past the
// first run, at the level its panel names (less SHORT levels), with the main quests below that level done and, for each
// piece of gear, the best that the equipment atlas holds for a hero one level below (the gear found on the way; a short
// hero's of as many suits as he wears pieces), ten of the strongest potion he may drink (twenty from level 20), and his
// passive points spent on toughness and the shield. It writes the profile through the game's own save code, so the
// folder is what the game itself would leave.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>

#include "engine/assets/data_folder.h"
#include "engine/assets/resources.h"
#include "engine/host/settings.h"
#include "game/core/items/item_tables.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/game_data.h"

namespace fs = std::filesystem;
using P = Orvek_PlayerPref;

namespace {

constexpr int kMainQuestLevels[] = {2, 4, 7, 10, 14, 19, 25, 32, 40};

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int LevelOf(const std::string& document) {
    pugi::xml_document doc;
    if (!doc.load_string(document.c_str())) return 0;
    std::string level = doc.document_element().child("QuestText").attribute("level").as_string();
    auto digit = level.find_first_of("0123456789");
    return digit == std::string::npos ? 0 : std::atoi(level.c_str() + digit);
}

float Worth(const pugi::xml_node& v, bool weapon) {
    auto f = [&](const char* a) { return v.attribute(a).as_float(); };
    if (weapon) {
        float low = 0, high = 0;
        std::sscanf(v.attribute("ap").as_string(), "%f %f", &low, &high);
        return (low + high) * 4 + f("stg") * 2 + f("hp") * 0.2f;
    }
    return f("hp") + 4 * f("dp") + 7 * f("stg") + 3 * f("agi") + f("ntl");
}

/// The worn piece of a kind: the atlas's best variant that a hero of `lv` may wear, of none of the suits in `taken`.
ItemRef Best(const pugi::xml_node& atlas, const std::string& kind, int lv, const std::set<SuitAtlas>& taken) {
    pugi::xml_node best, piece;
    float worth = -1;
    const bool weapon = kind == "mainhand";
    for (pugi::xml_node p : atlas.children()) {
        std::string serial = p.name();
        if (serial.rfind(kind + "_warrior_", 0) != 0 || taken.count(items::SuitOfSerial(serial))) continue;
        for (pugi::xml_node v : p.children()) {
            if (v.attribute("lv").as_int() > lv) continue;
            float w = Worth(v, weapon);
            if (w > worth) worth = w, best = v, piece = p;
        }
    }
    if (!best) return nullptr;
    ItemRef item = P::CreateAnItem(piece.name(), weapon ? best.attribute("stone").as_string() : "");
    if (!item) return nullptr;
    item->name = best.attribute("name").as_string();
    item->lv = best.attribute("lv").as_int();
    item->gold = best.attribute("gold").as_int();
    item->hp = best.attribute("hp").as_float();
    item->dp = best.attribute("dp").as_float();
    item->stg = best.attribute("stg").as_float();
    item->agi = best.attribute("agi").as_float();
    item->ntl = best.attribute("ntl").as_float();
    item->fd = best.attribute("fd").as_float();
    item->id = best.attribute("id").as_float();
    item->ld = best.attribute("ld").as_float();
    item->pd = best.attribute("pd").as_float();
    std::sscanf(best.attribute("ap").as_string(), "%f %f", &item->apMin, &item->apMax);
    if (weapon) {
        std::string skill = best.attribute("skill").as_string();
        auto blank = skill.find(' ');
        if (blank != std::string::npos) {
            item->skillName = skill.substr(0, blank);
            item->skillLevel = std::atoi(skill.c_str() + blank + 1);
            P::SetSkillDescription(*item);
        }
    }
    return item;
}

/// The strongest potion of the atlas that a hero of `lv` may drink, as many as the campaign's autopilot carries into
/// a mission: ten, and twenty from level 20.
ItemRef Potions(const pugi::xml_node& atlas, int lv) {
    pugi::xml_node best, piece;
    for (pugi::xml_node p : atlas.children()) {
        if (std::string(p.name()).rfind("bottle_blood_", 0) != 0) continue;
        pugi::xml_node v = p.first_child();
        if (v.attribute("lv").as_int() <= lv &&
            (!best || v.attribute("hp").as_float() > best.attribute("hp").as_float()))
            best = v, piece = p;
    }
    if (!best) return nullptr;
    ItemRef item = P::CreateAnItem(piece.name(), lv < 20 ? "stone_blood_lv10_M" : "stone_blood_lv20_M");
    if (!item) return nullptr;
    item->name = best.attribute("name").as_string();
    item->lv = best.attribute("lv").as_int();
    item->bloodHP = best.attribute("hp").as_float();
    return item;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: skarnvale-campaign-save ASSETS DIR QUEST [SHORT]\n");
        return 2;
    }
    const fs::path assets = argv[1], folder = argv[2];
    const std::string quest = argv[3];
    const int shortBy = argc == 5 ? std::atoi(argv[4]) : 0;
    if (auto problem = engine::Settings::LoadFile(assets / "settings.json")) {
        std::fprintf(stderr, "skarnvale-campaign-save: %s\n", problem->c_str());
        return 1;
    }
    const int level = LevelOf(Read(assets / "Quests" / (quest + ".xml"))) - shortBy;
    pugi::xml_document atlas;
    if (level < 1 || !atlas.load_string(Read(assets / "Tables" / "EquipmentAtlas.xml").c_str())) {
        std::fprintf(stderr, "skarnvale-campaign-save: no level for %s, or no equipment atlas\n", quest.c_str());
        return 1;
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "skarnvale-campaign-save: cannot make %s: %s\n", folder.c_str(), ec.message().c_str());
        return 1;
    }
    engine::Resources::SetRoot(assets);
    engine::DataFolder::SetRoot(folder);

    P::InitOrvek_PlayerPref();
    P::ResetPlayerData();
    using T = Orvek_TutorCenter;
    T::bPaperMovie = T::bOperation = T::bEquip = T::bSkill = T::bShopArmor = T::bShopItem = true;
    P::bFinishedTQ1 = P::bFinishedTQ2 = P::bFinishedTQAll = P::bHasFinishedTutor = true;
    P::lv = level;
    // The main quests done: those of a lower level, and for a main quest those before it.
    int done = 0;
    for (int lv : kMainQuestLevels) done += lv < level + shortBy ? 1 : 0;
    if (quest.rfind("MainQuest_", 0) == 0) done = std::atoi(quest.c_str() + 10) - 1;
    P::mainMissionIndex = done;
    P::bFinishedMQ3 = done >= 3;
    P::bFinishedMQ4 = done >= 4;
    P::bFinishedMQ6 = done >= 6;
    // The enchanter keeps to his tent until the fourth main quest is won; his guide is shown when he is first met.
    T::bShopEnchant = done >= 4;
    P::gold(1000 * level);
    const int gearLevel = std::max(1, level - 1);
    // A hero who lags behind has found his gear piece by piece, so he wears at most one piece of a suit and none of
    // their bonuses; the campaign's own hero of that level wears pieces of five or six suits. The breastplate is
    // chosen first, as it carries the most.
    std::set<SuitAtlas> taken;
    const char* kinds[] = {"helmet", "epaulet", "plastron", "gloves", "offhand", "boots", "mainhand"};
    for (int slot : {2, 0, 5, 1, 3, 4, 6}) {
        if (ItemRef item = Best(atlas.document_element(), kinds[slot], gearLevel, taken)) {
            item->currentStatus = EquipmentStoreStatus::Equip;
            item->currentIndex = slot;
            P::equipmentItemList[slot] = item;
            if (shortBy > 0 && item->suit != SuitAtlas::None && item->suit != SuitAtlas::Special)
                taken.insert(item->suit);
        }
    }
    if (P::equipmentItemList.count(6)) P::handWeaponIndex = 6;
    if (ItemRef potions = Potions(atlas.document_element(), level)) {
        potions->currentStatus = EquipmentStoreStatus::Equip;
        potions->currentIndex = 9;
        P::equipmentItemList[9] = potions;
    }
    const int points = level - 1;
    P::passiveSkillNodes[0].lv = std::min(10, points);
    P::passiveSkillNodes[1].lv = std::min(10, points - P::passiveSkillNodes[0].lv);
    P::passiveSkillPointUsed = P::passiveSkillNodes[0].lv + P::passiveSkillNodes[1].lv;
    P::passiveSkillPoint = points - P::passiveSkillPointUsed;
    P::InitBasicPlayerData();
    P::ResetAbility();
    P::hp = P::_HP + P::HP;
    bool written = Orvek_GameData::SavePlayerData("Tutor");
    Orvek_GameData::SaveProfileTogether();
    written = written && Orvek_GameData::SavePlayerData("PlayerBase") && Orvek_GameData::SavePlayerData("PassiveSkill");
    if (!written) {
        std::fprintf(stderr, "skarnvale-campaign-save: the profile could not be written to %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
