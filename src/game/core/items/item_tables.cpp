#include "game/core/items/item_tables.h"

#include "game/core/profile/player_pref.h"

namespace items {

namespace {

constexpr std::array<std::pair<const char*, SuitAtlas>, 13> kSuitEndings{{
    {"_warrior_0001", SuitAtlas::Guardian},
    {"_warrior_0006", SuitAtlas::Giant},
    {"_warrior_0005", SuitAtlas::Valor},
    {"_warrior_0003", SuitAtlas::Bone},
    {"_warrior_0012", SuitAtlas::Orphic},
    {"_warrior_0015", SuitAtlas::Royal},
    {"_warrior_0013", SuitAtlas::Mithril},
    {"_warrior_0014", SuitAtlas::Paladin},
    {"_warrior_0023", SuitAtlas::Gladiator},
    {"_warrior_0017", SuitAtlas::Terror},
    {"_warrior_0024", SuitAtlas::Revenant},
    {"_warrior_0025", SuitAtlas::Bladed},
    {"_warrior_0026", SuitAtlas::Vengeful},
}};

constexpr std::array<std::pair<const char*, const char*>, 11> kSpecialItems{{
    {"mainhand_warrior_1101", "Has a chance to stun enemies."},
    {"offhand_warrior_0108", "5% chance to evade damage."},
    {"offhand_warrior_0110", "8% chance to reflect damage."},
    {"helmet_warrior_0008", "Curses you with a 15% chance to\ndamage yourself when attacking."},
    {"plastron_warrior_0009", "Gives a 10% chance to restore\n400 HP when damage is taken."},
    {"gloves_warrior_0010", "Causes enemies to drop an\nadditional 10% gold."},
    {"gloves_warrior_0011", "Allows HP potions to restore HP\nand mana."},
    {"helmet_warrior_0007", "Normal attacks gain a 3% chance\nto instantly kill non-boss\nmonsters."},
    {"plastron_warrior_0002", "Grants stun immunity."},
    {"gloves_warrior_0002", "Gives you a 5% chance to deal\ndouble normal attack damage."},
    {"boots_warrior_0007", "Gives a 50% chance to kick and\nstun a target when attacking."},
}};

const std::array<SuitText, 13> kSuits{{
    {SuitAtlas::Guardian,
     "0001",
     {"Guardian's Helmet", "Guardian's Spaulders", "Guardian's Breastguard", "Guardian's Gauntlets",
      "Guardian's Boots"},
     {"", "", "", "4 pieces: Reduces damage taken by\n  15.", ""}},
    {SuitAtlas::Giant,
     "0006",
     {"Giant's Helmet", "Giant's Spaulders", "Giant's Breastguard", "Giant's Gauntlets", "Giant's Boots"},
     {"", "2 pieces: +50 strength.", "", "4 pieces: Immunity to poision\n  and movement speed reduction.", ""}},
    {SuitAtlas::Valor,
     "0005",
     {"Valor's Helmet", "Valor's Spaulders", "Valor's Breastguard", "Valor's Gauntlets", "Valor's Boots"},
     {"", "", "3 pieces: Regenerates 1% HP every\n  2 seconds.", "4 pieces: +1000 max HP.", ""}},
    {SuitAtlas::Bone,
     "0003",
     {"Bone's Helmet", "Bone's Spaulders", "Bone's Breastguard", "Bone's Gauntlets", "Bone's Boots"},
     {"", "", "3 pieces: Normal attacks gain a\n  10% chance to steal health.", "", ""}},
    {SuitAtlas::Orphic,
     "0012",
     {"Orphic's Helmet", "Orphic's Spaulders", "Orphic's Breastguard", "Orphic's Gauntlets", "Orphic's Boots"},
     {"", "", "", "", "5 pieces: Armor +7777,\n  Strength +310,\n  Agility +310,\n  Intellect +310."}},
    {SuitAtlas::Royal,
     "0015",
     {"Royal's Helmet", "Royal's Spaulders", "Royal's Breastguard", "Royal's Gauntlets", "Royal's Boots"},
     {"", "", "", "", "5 pieces: Produces gold coins or\n  potions on successful attacks."}},
    {SuitAtlas::Mithril,
     "0013",
     {"Mithril's Helmet", "Mithril's Spaulders", "Mithril's Breastguard", "Mithril's Gauntlets", "Mithril's Boots"},
     {"", "", "", "4 pieces: Grants immunity to\n  movement speed reduction.", ""}},
    {SuitAtlas::Paladin,
     "0014",
     {"Paladin's Helmet", "Paladin's Spaulders", "Paladin's Breastplate", "Paladin's Gauntlets", "Paladin's Greaves"},
     {"", "", "3 pieces: Grants stun immunity.", "", "5 pieces: 10% chance to evade damage."}},
    {SuitAtlas::Gladiator,
     "0023",
     {"Gladiator's Helmet", "Gladiator's Spaulders", "Gladiator's Breastplate", "Gladiator's Gauntlets",
      "Gladiator's Greaves"},
     {"", "", "3 pieces: +120 strength.", "", "5 pieces: Boost attack speed by 20%"}},
    {SuitAtlas::Terror,
     "0017",
     {"Terror's Helmet", "Terror's Plate", "Terror's Breastplate", "Terror's Gauntlets", "Terror's Greaves"},
     {"", "2 pieces: 5% chance to reflect damage", "", "4 pieces: 5% chance to do double damage", ""}},
    {SuitAtlas::Revenant,
     "0024",
     {"Revenant's Helmet", "Revenant's Spaulders", "Revenant's Breastplate", "Revenant's Gauntlets",
      "Revenant's Greaves"},
     {"", "2 pieces: 15% chance to evade damage", "", "4 pieces: Regenerates 2% HP per second", ""}},
    {SuitAtlas::Bladed,
     "0025",
     {"Bladed Helmet", "Bladed Spaulders", "Bladed Breastplate", "Bladed Gauntlets", "Bladed Greaves"},
     {"", "2 pieces: Normal attacks have a 5%\n  chance to kill non-boss monsters.", "",
      "4 pieces: 10% chance to do double\n  damage", ""}},
    {SuitAtlas::Vengeful,
     "0026",
     {"Vengeful Helmet", "Vengeful Spaulders", "Vengeful Breastplate", "Vengeful Gauntlets", "Vengeful Greaves"},
     {"", "2 pieces: 10% chance to reflect damage", "", "4 pieces: Boost attack speed by 20%", ""}},
}};

struct SkillText {
    const char* key;
    OrvekSkill skill;
    const char* title;
    const char* content;
    const char* cost;
};

constexpr const char* kChargeText = "Charge forward, damaging all enemies\nin your path.";
constexpr const char* kCost = "Cost: 100 mana.";

const std::array<SkillText, 9> kSkills{{
    {"Warrior_LeapAttack", OrvekSkill::Warrior_LeapAttack,
     "Leap Attack:", "Leap forward and stun all enemies\nwhere you land for 1 second.", kCost},
    {"Warrior_DemonSlash", OrvekSkill::Warrior_DemonSlash, "Demon Slash:",
     "Charge up for 2.5 seconds then unleash\na wave of power damaging all enemies\nin front of you and ignoring "
     "armor.\nThe more mana used, the more damage\ndealt.",
     "Cost: Min 100 mana;\ndepletes all of your mana."},
    {"Warrior_Charge", OrvekSkill::Warrior_Charge, "Charge:", kChargeText, kCost},
    {"Warrior_Charge_Sword", OrvekSkill::Warrior_Charge_Sword, "Charge:", kChargeText, kCost},
    {"Warrior_Charge_Axe", OrvekSkill::Warrior_Charge_Axe, "Charge:", kChargeText, kCost},
    {"Warrior_Charge_Hammer", OrvekSkill::Warrior_Charge_Hammer, "Charge:", kChargeText, kCost},
    {"Warrior_Whirlwind", OrvekSkill::None, "Whirlwind:",
     "Whirl into a frenzy, dealing damage\nto all nearby enemies but leaving you\nstunned for 2 seconds afterwards.",
     kCost},
    {"Warrior_Slam", OrvekSkill::Warrior_Slam,
     "Slam:", "Slam the ground with a blunt weapon,\nstunning surrounding enemies for\n2 / 3 / 4 seconds.", kCost},
    {"Warrior_ShieldBreak", OrvekSkill::Warrior_ShieldBreak,
     "Shield Break:", "Pound the target, shattering its shield\nand leaving it vulnerable.", "Cost: 100 mana"},
}};

}  // namespace

SuitAtlas SuitOfSerial(std::string_view serial) {
    for (const auto& [ending, suit] : kSuitEndings)
        if (serial.ends_with(ending)) return suit;
    if (SpecialItemText(serial)) return SuitAtlas::Special;
    return SuitAtlas::None;
}

const SuitText* FindSuitText(SuitAtlas suit) {
    for (const SuitText& text : kSuits)
        if (text.suit == suit) return &text;
    return nullptr;
}

const char* SpecialItemText(std::string_view serial) {
    for (const auto& [name, text] : kSpecialItems)
        if (serial == name) return text;
    return nullptr;
}

}  // namespace items

void Orvek_PlayerPref::SetSkillDescription(GameItemsNode& node) {
    // The weapon-specific charges need skill level 3; below it a weapon has the plain charge.
    if (node.skillName.starts_with("Warrior_Charge_") && node.skillLevel <= 2) node.skillName = "Warrior_Charge";
    for (const auto& text : items::kSkills) {
        if (node.skillName != text.key) continue;
        if (text.skill != OrvekSkill::None) {
            node.skill = text.skill;
        } else if (node.skillLevel >= 1 && node.skillLevel <= 3) {
            constexpr OrvekSkill kWhirlwinds[] = {OrvekSkill::Warrior_Whirlwind01, OrvekSkill::Warrior_Whirlwind02,
                                                  OrvekSkill::Warrior_Whirlwind03};
            node.skill = kWhirlwinds[node.skillLevel - 1];
        }
        node.skillDescription_Name = text.title;
        node.skillDescription_Content = text.content;
        node.skillDescription_Cost = text.cost;
        return;
    }
}

std::string Orvek_PlayerPref::GetSkillIconName(const GameItemsNode& node) {
    if (node.skill == OrvekSkill::None) return "";
    if (node.skillName.starts_with("Warrior_Charge_")) return "Warrior_Charge_M";
    return node.skillName + "_M";
}

bool Orvek_PlayerPref::SetSuitDescription(const GameItemsNode& node, std::string& suitName,
                                          std::array<std::string, 5>& suitPartsName,
                                          std::array<std::string, 5>& suitPartsAttribute) {
    suitName = node.name;
    suitPartsName.fill("");
    suitPartsAttribute.fill("");
    const items::SuitText* text = items::FindSuitText(node.suit);
    if (!text) return false;
    constexpr std::array<const char*, 5> kPieceKinds{"helmet_warrior_", "epaulet_warrior_", "plastron_warrior_",
                                                     "gloves_warrior_", "boots_warrior_"};
    for (size_t i = 0; i < 5; ++i) {
        suitPartsName[i] = text->pieces[i];
        suitPartsAttribute[i] = text->bonuses[i];
    }
    int worn = 0;
    for (size_t i = 0; i < 5; ++i) {
        if (BeSuitBySerial(std::string(kPieceKinds[i]) + text->number)) {
            suitPartsName[i] = "+" + suitPartsName[i];
            ++worn;
        }
    }
    for (int i = 0; i < worn && i < 5; ++i)
        if (!suitPartsAttribute[i].empty()) suitPartsAttribute[i] = "+" + suitPartsAttribute[i];
    return true;
}

bool Orvek_PlayerPref::SetSpecialDescription(const GameItemsNode& node, std::string& desc) {
    if (node.suit != SuitAtlas::Special) return false;
    const char* text = items::SpecialItemText(node.serial);
    if (!text) return false;
    desc = text;
    return true;
}

void Orvek_PlayerPref::InitPassiveSkill() {
    struct Row {
        const char* name;
        int need, lvMax;
        const char* description;
    };
    static const std::array<Row, 11> kRows{{
        {"Toughness", 0, 10, "+2% max HP per level."},
        {"Shield Proficiency", 0, 10, "+1% armor and -0.1 second stun duration per level."},
        {"Alchemy Lore", 4, 10, "+5% potion effect per level."},
        {"Axe Proficiency", 4, 10, "Attacks with axes gain a chance to deal double damage.\n+1% chance per level."},
        {"Blunt Weapon Proficiency", 4, 10,
         "Attacks with blunt weapons gain a chance to stun the target for\n2 seconds.\n+1% stun chance per level."},
        {"Sword Proficiency", 4, 10,
         "Attacks with swords have a chance to add 40% of damage\ninflicted to your HP.\n+1% chance per level."},
        {"Resolution", 9, 3, "+100 max mana per level."},
        {"Bloodlust", 9, 10,
         "Adds a chance of +10 mana leech per attack and regenerates\nmana when damage is taken.\n+1% mana leech "
         "chance and +1 mana regen per level."},
        {"Rage", 24, 10,
         "When HP falls below 35% and mana is full, normal attack damage\nincreases by 30% but armor falls to "
         "0.\n+10% damage per level."},
        {"Shield Bash", 24, 10,
         "Adds a chance to bash an attacker with your shield when attacked.\n+1.5% bash chance per level."},
        {"Arcane Fervor", 24, 10,
         "Using a skill has a chance to make the next skill cost 0 mana and\ndeal 30% extra damage.\n+3% chance and "
         "+2% damage per level."},
    }};
    for (size_t i = 0; i < kRows.size(); ++i)
        passiveSkillNodes[i] = PassiveSkillNode{kRows[i].need, 0, kRows[i].lvMax, kRows[i].name, kRows[i].description};
}
