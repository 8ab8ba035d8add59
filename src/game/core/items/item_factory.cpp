#include <charconv>

#include "game/core/items/item_icons.h"
#include "game/core/items/item_tables.h"
#include "game/core/profile/player_pref.h"

GameItemsNode::GameItemsNode() = default;
GameItemsNode::~GameItemsNode() = default;

namespace {

constexpr std::array<const char*, 12> kKindNames{"helmet",   "epaulet", "plastron", "gloves", "offhand", "boots",
                                                 "mainhand", "",        "",         "bottle", "coin",    "ankh"};

std::string FourDigits(int number) {
    std::string digits = std::to_string(number < 0 ? -number : number);
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    return number < 0 ? "-" + digits : digits;
}

struct SerialParts {
    std::string kind, career;
    int number = 0;
};

// Serials come from shipped tables and from saves; a malformed one still makes an item, of kind -1.
SerialParts SplitSerial(const std::string& serial) {
    SerialParts parts;
    size_t first = serial.find('_');
    if (first == std::string::npos) {
        parts.kind = serial;
        return parts;
    }
    parts.kind = serial.substr(0, first);
    size_t second = serial.find('_', first + 1);
    parts.career = serial.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    if (second != std::string::npos) {
        std::string_view rest(serial);
        rest.remove_prefix(second + 1);
        std::from_chars(rest.data(), rest.data() + rest.size(), parts.number);
    }
    return parts;
}

}  // namespace

std::string Orvek_PlayerPref::ItemKindIndexToName(int kindIndex) {
    if (kindIndex < 0 || kindIndex >= static_cast<int>(kKindNames.size())) return "";
    return kKindNames[kindIndex];
}

int Orvek_PlayerPref::ItemNameToKindIndex(const std::string& name) {
    if (name.empty()) return -1;
    for (size_t i = 0; i < kKindNames.size(); ++i)
        if (name == kKindNames[i]) return static_cast<int>(i);
    return -1;
}

std::string Orvek_PlayerPref::StoneKindIndexToName(int kindIndex) {
    switch (kindIndex) {
        case 0:
            return "fire";
        case 1:
            return "ice";
        case 2:
            return "light";
        case 3:
            return "poison";
        case 11:
            return "blood";
        default:
            return "";
    }
}

int Orvek_PlayerPref::StoneNameToKindIndex(const std::string& name) {
    for (int index : {0, 1, 2, 3, 11})
        if (name == StoneKindIndexToName(index)) return index;
    return -1;
}

ItemRef Orvek_PlayerPref::CreateAnItem(const std::string& carrer, int suitIndex, int kindIndex, int stoneIndex,
                                       int stoneLevel) {
    auto item = std::make_shared<GameItemsNode>();
    item->belongToCareer = carrer;
    item->itemSuitIndex = suitIndex;
    item->itemKindIndex = kindIndex;
    item->serial = ItemKindIndexToName(kindIndex) + "_" + carrer + "_" + FourDigits(suitIndex);
    item->suit = items::SuitOfSerial(item->serial);
    item->iconMat = items::LoadIconMaterial("UI/Equip/" + item->serial + "_M");
    item->stoneIndex = stoneIndex;
    item->stoneLevel = stoneLevel;
    ItemIcons::Attach(*item);
    return item;
}

ItemRef Orvek_PlayerPref::CreateAnItem(const std::string& equipName, int stoneIndex, int stoneLevel) {
    SerialParts parts = SplitSerial(equipName);
    if (stoneIndex < 0) {
        stoneIndex = -1;
        stoneLevel = 0;
    }
    return CreateAnItem(parts.career, parts.number, ItemNameToKindIndex(parts.kind), stoneIndex, stoneLevel);
}

ItemRef Orvek_PlayerPref::CreateAnItem(const std::string& equipName, const std::string& stoneName) {
    // A rune text is "<any>_<kind>_lv<level>", further parts ignored: stone_fire_lv3, stone_blood_lv5_M.
    int stoneIndex = -1, stoneLevel = 0;
    size_t first = stoneName.find('_');
    size_t second = first == std::string::npos ? std::string::npos : stoneName.find('_', first + 1);
    if (second != std::string::npos) {
        int kind = StoneNameToKindIndex(stoneName.substr(first + 1, second - first - 1));
        std::string_view level(stoneName);
        level.remove_prefix(second + 1);
        level = level.substr(0, level.find('_'));
        int value = 0;
        if (kind >= 0 && level.starts_with("lv") &&
            std::from_chars(level.data() + 2, level.data() + level.size(), value).ec == std::errc()) {
            stoneIndex = kind;
            stoneLevel = value;
        }
    }
    return CreateAnItem(equipName, stoneIndex, stoneLevel);
}

std::shared_ptr<GameItemsNode> GameItemsNode::Clone() const {
    ItemRef copy = Orvek_PlayerPref::CreateAnItem(belongToCareer, itemSuitIndex, itemKindIndex, stoneIndex, stoneLevel);
    copy->currentStatus = currentStatus;
    copy->currentIndex = currentIndex;
    copy->currentCenter = currentCenter;
    copy->gold = gold;
    copy->diamond = diamond;
    copy->usingEnable = usingEnable;
    copy->bEquipable = bEquipable;
    copy->name = name;
    copy->serial = serial;
    copy->lv = lv;
    copy->bloodHP = bloodHP;
    copy->stg = stg;
    copy->agi = agi;
    copy->ntl = ntl;
    copy->hp = hp;
    copy->apMin = apMin;
    copy->apMax = apMax;
    copy->dp = dp;
    copy->fd = fd;
    copy->id = id;
    copy->ld = ld;
    copy->pd = pd;
    copy->stoneUsageCur = stoneUsageCur;
    copy->stoneUsageMax = stoneUsageMax;
    copy->skill = skill;
    copy->skillName = skillName;
    copy->skillLevel = skillLevel;
    copy->skillDescription_Name = skillDescription_Name;
    copy->skillDescription_Content = skillDescription_Content;
    copy->skillDescription_Cost = skillDescription_Cost;
    copy->suit = suit;
    return copy;
}
