/*
 * Builds an owner's drop list from XML. CreateDropList walks the child elements of a drop node and
 * turns each known kind into an entry, with gold and experience amounts settled on the spot.
 * Equipment entries are completed by FillFromAtlas, which picks a variant from the equipment atlas
 * and varies its stats. The xmltext functions read the numbers and turn missing or malformed text
 * into 0, so a bad attribute does not stop the list.
 */
#include "game/core/drops/common_operation.h"
#include "game/core/system/xml_numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "engine/assets/log.h"
#include "engine/scene/random.h"
#include "game/core/profile/player_pref.h"

namespace xmltext {

// A missing attribute reads as empty text, and from_chars leaves value at 0 when it finds no
// number or one too large for an int. Parsing stops at the first character that does not fit, so
// 12.7 gives 12.
int Int(const pugi::xml_node& node, const char* attribute) {
    const char* text = node.attribute(attribute).value();
    int value = 0;
    while (*text == ' ') ++text;
    std::from_chars(text, text + std::strlen(text), value);
    return value;
}

float Float(const pugi::xml_node& node, const char* attribute) {
    const char* text = node.attribute(attribute).value();
    float value = 0;
    while (*text == ' ') ++text;
    std::from_chars(text, text + std::strlen(text), value);
    // from_chars also accepts inf and nan, which would spread through later stat arithmetic.
    return std::isfinite(value) ? value : 0;
}

}  // namespace xmltext

namespace {

bool StartsWith(const char* name, const char* prefix) { return std::strncmp(name, prefix, std::strlen(prefix)) == 0; }

float Jitter(float value, float low, float high) {
    return value > 0 ? value * (1 + engine::Random::Range(low, high)) : value;
}

// Copies one random variant of the equipment into the entry and spreads its stats; false when the atlas lacks it.
bool FillFromAtlas(OrvekDropItems& entry, const pugi::xml_node& atlas, const std::string& name) {
    pugi::xml_node equipment = atlas.child(name.c_str());
    if (!equipment) {
        engine::log::Error("Can't Find {} in EquipmentAtlas!!", name);
        return false;
    }
    std::vector<pugi::xml_node> variants;
    // Only elements count as variants; a text node in the draw would yield an entry without stats.
    for (pugi::xml_node v : equipment.children())
        if (v.type() == pugi::node_element) variants.push_back(v);
    if (variants.empty()) {
        engine::log::Error("Can't Find {} in EquipmentAtlas!!", name);
        return false;
    }
    pugi::xml_node v = variants[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(variants.size())))];
    entry.gold = xmltext::Int(v, "gold");
    entry.name = v.attribute("name").value();
    entry.lv = xmltext::Int(v, "lv");
    entry.hp = xmltext::Float(v, "hp");
    entry.dp = xmltext::Float(v, "dp");
    entry.stg = xmltext::Float(v, "stg");
    entry.agi = xmltext::Float(v, "agi");
    entry.ntl = xmltext::Float(v, "ntl");
    entry.fd = xmltext::Float(v, "fd");
    entry.id = xmltext::Float(v, "id");
    entry.ld = xmltext::Float(v, "ld");
    entry.pd = xmltext::Float(v, "pd");
    std::string ap = v.attribute("ap").value();
    // The attribute holds a minimum and a maximum split by one blank: "10 20" gives 10 and 20.
    // With a single number apMax keeps its default.
    size_t blank = ap.find(' ');
    const char* begin = ap.c_str();
    std::from_chars(begin, begin + (blank == std::string::npos ? ap.size() : blank), entry.apMin);
    if (blank != std::string::npos) std::from_chars(begin + blank + 1, begin + ap.size(), entry.apMax);
    if (name.starts_with("mainhand_")) {
        entry.stoneKindAndLevel = v.attribute("stone").value();
        entry.skillNameAndLevel = v.attribute("skill").value();
    }
    entry.hp = Jitter(entry.hp, -0.5f, 0.5f);
    // The minimum only shrinks and the maximum only grows, so the range cannot turn over: 10 and
    // 20 become 5 to 10 and 20 to 30.
    if (entry.apMin > 0) entry.apMin *= 1 - engine::Random::Range(0.0f, 0.5f);
    entry.apMax = Jitter(entry.apMax, 0.0f, 0.5f);
    for (float* stat : {&entry.dp, &entry.stg, &entry.agi, &entry.ntl, &entry.fd, &entry.id, &entry.ld, &entry.pd})
        *stat = Jitter(*stat, -0.5f, 0.5f);
    return true;
}

}  // namespace

// Random parts (gold amounts, which variant, the jitter of its stats) are rolled here, once per owner, so an owner
// drops the same values every time.
void Orvek_CommonOperation::CreateDropList(OrvekDropList& list, const pugi::xml_node& currentDropNode,
                                           const pugi::xml_node& xmlEquipmentAtlas, int enemyLevel) {
    if (!currentDropNode) {
        engine::log::Error("currentDropNode is null!!");
        return;
    }
    const int heroLevel = Orvek_PlayerPref::lv;
    for (pugi::xml_node child : currentDropNode.children()) {
        if (child.type() != pugi::node_element) continue;
        const char* name = child.name();
        OrvekDropItems entry;
        // Gold, exp and equip match by prefix, so numbered element names work too, while
        // mission_item and coin_slot must match exactly. Other names are skipped without a
        // message.
        if (StartsWith(name, "gold")) {
            const int low = xmltext::Int(child, "min"), high = xmltext::Int(child, "max");
            entry.itemPathName = entry.itemFileName = "Gold";
            entry.itemDropProb = 1;
            // The upper bound of Range is exclusive, hence the 1 added: min 5 and max 8 can give
            // 8. A max below min, as when it is missing, yields min.
            entry.itemGoldNum = high >= low ? engine::Random::Range(low, high + 1) : low;
            if (entry.itemGoldNum > 0) list.push_back(entry);
        } else if (StartsWith(name, "exp")) {
            const int offset = xmltext::Int(child, "offset"), coef = xmltext::Int(child, "coef");
            entry.itemPathName = entry.itemFileName = "Exp";
            entry.itemDropProb = 1;
            // With offset 10, coef 2 and enemy level 8, a level 10 hero gets 10 + 2 * 3 = 16. For
            // a level 20 hero the sum is -4, and the offset of 10 is the floor.
            entry.itemExpNum = static_cast<float>(std::max(offset, offset + coef * (enemyLevel + 5 - heroLevel)));
            if (entry.itemExpNum > 0) list.push_back(entry);
        } else if (StartsWith(name, "equip")) {
            entry.itemPathName = "Equip";
            entry.itemFileName = child.attribute("name").value();
            // Equipment chances are scaled to a fifth, so a prob of 0.5 becomes 0.1; mission items
            // below keep theirs as written.
            entry.itemDropProb = xmltext::Float(child, "prob") * 0.2f;
            entry.itemGoldNum = 0;
            if (FillFromAtlas(entry, xmlEquipmentAtlas, entry.itemFileName)) list.push_back(entry);
        } else if (std::strcmp(name, "mission_item") == 0) {
            entry.itemPathName = "Element";
            entry.itemFileName = child.attribute("name").value();
            entry.itemDropProb = xmltext::Float(child, "prob");
            list.push_back(entry);
        } else if (std::strcmp(name, "coin_slot") == 0) {
            // Shares the Equip path but skips the atlas, so its stats keep their defaults, and its
            // count travels in itemGoldNum.
            entry.itemPathName = "Equip";
            entry.itemFileName = child.attribute("name").value();
            entry.itemDropProb = 1;
            entry.bEquipable = false;
            entry.itemGoldNum = xmltext::Int(child, "number");
            entry.name = "Token";
            list.push_back(entry);
        }
    }
}
