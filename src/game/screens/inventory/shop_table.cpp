/*
 * Turns one list of a shop's XML table into items for sale. CreateListFromShopXml walks the
 * elements and has Entry build each item and fill in its price, level and stats, with Int and
 * Float accepting an attribute only when its whole text is a number. One entry that does not read
 * rejects the list, and the caller's map is replaced only after the walk has succeeded.
 */
#include <charconv>
#include <cstdlib>

#include "engine/assets/log.h"
#include "engine/scene/random.h"
#include "game/core/profile/player_pref.h"
#include "game/screens/inventory/common.h"

using C = Orvek_UI_V_Common;
using P = Orvek_PlayerPref;

namespace {

// "12" passes, while "12a" and an empty text fail. After "12a" out already holds 12, so use it
// only when the result is true.
bool Int(const char* text, int& out) {
    std::string_view s(text);
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

bool Float(const char* text, float& out) {
    char* end = nullptr;
    out = std::strtof(text, &end);
    // The last test rejects an empty text, for which strtof leaves end at the start.
    return end && *end == 0 && end != text;
}

/// One entry as an item, or none when an attribute is missing or does not read.
ItemRef Entry(const pugi::xml_node& e, bool bArmor) {
    const std::string serial = e.attribute("serial").as_string();
    if (serial.empty()) return nullptr;
    int diamond = 0, gold = 0, lv = 0;
    if (!Int(e.attribute("diamond").as_string(), diamond) || !Int(e.attribute("gold").as_string(), gold) ||
        !Int(e.attribute("lv").as_string(), lv))
        return nullptr;
    ItemRef item;
    if (bArmor) {
        item = P::CreateAnItem(serial, std::string(e.attribute("stone").as_string()));
    } else {
        int number = 0;
        if (!Int(e.attribute("number").as_string(), number) || number < 1) return nullptr;
        // A number of 3 names the stone "stone_blood_lv3_M".
        item = P::CreateAnItem(serial, "stone_blood_lv" + std::to_string(number) + "_M");
    }
    if (!item) return nullptr;
    item->diamond = diamond;
    item->gold = gold;
    item->lv = lv;
    item->name = e.attribute("name").as_string();
    float hp = 0;
    // A missing stat counts as 0, but one that is present and malformed rejects the entry.
    if (!Float(e.attribute("hp").as_string("0"), hp)) return nullptr;
    if (!bArmor) {
        item->bloodHP = hp;
        return item;
    }
    item->hp = hp;
    struct {
        const char* name;
        float* field;
    } stats[] = {{"dp", &item->dp}, {"stg", &item->stg}, {"agi", &item->agi}, {"ntl", &item->ntl},
                 {"fd", &item->fd}, {"id", &item->id},   {"ld", &item->ld},   {"pd", &item->pd}};
    for (auto& s : stats)
        if (!Float(e.attribute(s.name).as_string("0"), *s.field)) return nullptr;
    // Holds the minimum and the maximum: "12 18" gives 12 and 18, and a single number is rejected
    // for want of a blank.
    std::string ap = e.attribute("ap").as_string("0 0");
    auto blank = ap.find(' ');
    if (blank == std::string::npos || !Float(ap.substr(0, blank).c_str(), item->apMin) ||
        !Float(ap.substr(blank + 1).c_str(), item->apMax))
        return nullptr;
    std::string skill = e.attribute("skill").as_string();
    if (!skill.empty()) {
        auto sp = skill.find(' ');
        if (sp == std::string::npos) return nullptr;
        // "Power 2_5" gives the skill Power with a low end of 2 and a top of 5. The split is at
        // the first space, so the skill's name cannot contain one.
        std::string levels = skill.substr(sp + 1);
        auto us = levels.find('_');
        int low = 0, high = 0;
        if (us == std::string::npos || !Int(levels.substr(0, us).c_str(), low) ||
            !Int(levels.substr(us + 1).c_str(), high))
            return nullptr;
        item->skillName = skill.substr(0, sp);
        // The top of the range is left out, as the shop has always drawn it; an empty range gives its low end.
        item->skillLevel = high > low ? engine::Random::Range(low, high) : low;
        P::SetSkillDescription(*item);
    }
    return item;
}

}  // namespace

bool C::CreateListFromShopXml(ItemList& dict, const pugi::xml_node& xNode, bool bArmor, size_t maxItems) {
    // A filled list counts as success and is kept, so the goods and the skill levels drawn for
    // them stay the same on later calls.
    if (!dict.empty()) return true;
    if (!xNode) return false;
    ItemList built;
    int counter = 0;
    for (pugi::xml_node e : xNode.children()) {
        if (e.type() != pugi::node_element) continue;
        if (built.size() >= maxItems) {
            engine::log::Warning("{} holds more than {} goods; the rest are not sold", xNode.name(), maxItems);
            break;
        }
        ItemRef item = Entry(e, bArmor);
        if (!item) {
            engine::log::Error("the shop entry {} of {} does not read", counter, xNode.name());
            return false;
        }
        item->currentStatus = EquipmentStoreStatus::Armor;
        item->currentIndex = counter;
        item->currentCenter = {0, 0};
        // The counter moves on only with an accepted item, so keys and currentIndex run from 0
        // without gaps.
        built[counter++] = item;
    }
    dict = std::move(built);
    return true;
}
