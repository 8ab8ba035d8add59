// Play-script commands and keys for the item screens: typing on the text keyboard as a desktop player does, and
// what the containers hold, so that a journey can check that no drag lost or doubled an item.

#include <string>

#include "api/playtest_api.h"
#include "engine/input/touch.h"
#include "game/core/profile/player_pref.h"
#include "game/core/system/orvek_sys.h"

namespace {

using P = Orvek_PlayerPref;

// type-text TEXT: types on the open text keyboard and presses Enter; "type-text --escape" presses Escape.
const playtest::CommandRegistrar typeText{"type-text", "type-text TEXT | type-text --escape",
                                          [](playtest::Session& s, const std::vector<std::string>& args) {
                                              // Fails at once instead of typing into nothing, so a
                                              // script stops at the step where the keyboard was
                                              // expected.
                                              if (!engine::TextKeyboard::Visible())
                                                  return playtest::Fail("the text keyboard is not open");
                                              if (args.size() == 1 && args[0] == "--escape") {
                                                  engine::TextKeyboard::Finish(true);
                                              } else {
                                                  // Each argument is typed and followed by a step of
                                                  // its own, so the game runs between them.
                                                  for (size_t i = 0; i < args.size(); ++i) {
                                                      engine::TextKeyboard::Type(args[i]);
                                                      s.Step();
                                                  }
                                                  engine::TextKeyboard::Finish(false);
                                              }
                                              // Both ways of finishing are followed by a step,
                                              // which lets the game react to the closed keyboard
                                              // before the next command reads its state.
                                              s.Step();
                                              return playtest::Ok();
                                          }};

// Takes the slot number from the end of the key: "inv.package.7" with the prefix "inv.package."
// gives 7. A missing slot and one that holds null both read "empty", while no value at all means
// that the key had no number.
std::optional<std::string> Slot(const ItemList& list, const std::string& key, const std::string& prefix) {
    int slot = 0;
    try {
        // std::stoi throws on text that is no number and on one too large for an int; both end as
        // no value.
        slot = std::stoi(key.substr(prefix.size()));
    } catch (...) {
        return std::nullopt;
    }
    auto it = list.find(slot);
    if (it == list.end() || !it->second) return std::string("empty");
    // A potion stack has the stoneIndex 11 and keeps its count in stoneLevel, so a stack of 5
    // reads as its serial followed by "x5" and a lost potion shows up in the text.
    if (it->second->stoneIndex == 11) return it->second->serial + "x" + std::to_string(it->second->stoneLevel);
    return it->second->serial;
}

/// Every item the player holds, a potion stack counting its potions.
int Held() {
    int n = 0;
    // All three containers are summed, so moving an item between them leaves the total unchanged.
    // Splitting a stack of 5 into 2 and 3 still adds up to 5.
    for (const ItemList* list : {&P::equipmentItemList, &P::packageItemList, &P::storageItemList})
        for (const auto& [slot, node] : *list)
            if (node) n += node->stoneIndex == 11 ? node->stoneLevel : 1;
    return n;
}

// Registers one key per slot while the static slotKeys below is constructed. Only the addresses of
// the lists are taken then; their contents are read when a key is queried.
struct SlotKeys {
    SlotKeys() {
        const struct {
            const char* prefix;
            const ItemList* list;
            int count;
        } lists[] = {{"inv.equip.", &P::equipmentItemList, 10},
                     {"inv.package.", &P::packageItemList, 19},
                     {"inv.storage.", &P::storageItemList, 40}};
        // The counts decide which keys exist: 10 for the equipment gives "inv.equip.0" to
        // "inv.equip.9". Held has no such bound and counts whatever the lists contain.
        for (const auto& l : lists)
            for (int i = 0; i < l.count; ++i) {
                std::string key = l.prefix + std::to_string(i);
                std::string prefix = l.prefix;
                const ItemList* list = l.list;
                // The strings are captured by value because the loop's locals are gone when the
                // callback runs. The list is captured as a pointer, so a query sees its current
                // contents.
                playtest::RegisterKey(key, [key, prefix, list](engine::World&) { return Slot(*list, key, prefix); });
            }
    }
} slotKeys;

// The rune of the backpack's first item, as kind:level (-1:0 for none).
const playtest::KeyRegistrar rune{"inv.rune0", [](engine::World&) -> std::optional<std::string> {
                                      // Uses find, not the index operator, so that reading the key
                                      // cannot add an empty slot to the backpack.
                                      auto it = P::packageItemList.find(0);
                                      if (it == P::packageItemList.end() || !it->second) return std::string("empty");
                                      return std::to_string(it->second->stoneIndex) + ":" +
                                             std::to_string(it->second->stoneLevel);
                                  }};
const playtest::KeyRegistrar held{"inv.held", [](engine::World&) { return std::optional(std::to_string(Held())); }};
const playtest::KeyRegistrar gold{"inv.gold", [](engine::World&) { return std::optional(std::to_string(P::gold())); }};
const playtest::KeyRegistrar diamond{"inv.diamond",
                                     [](engine::World&) { return std::optional(std::to_string(P::diamond())); }};
const playtest::KeyRegistrar slots{"inv.slots",
                                   [](engine::World&) { return std::optional(std::to_string(P::packageItemNumber)); }};
const playtest::KeyRegistrar skillPoints{
    "inv.skillPoints", [](engine::World&) { return std::optional(std::to_string(P::passiveSkillPoint)); }};
const playtest::KeyRegistrar skill0{
    "inv.skill0", [](engine::World&) { return std::optional(std::to_string(P::passiveSkillNodes[0].lv)); }};
// The cast drops the fraction, so a sum of 41.9 reads as 41.
const playtest::KeyRegistrar attack{
    "inv.attack", [](engine::World&) { return std::optional(std::to_string(static_cast<int>(P::_AP + P::APMax))); }};
const playtest::KeyRegistrar blocked{"inv.inIAP",
                                     [](engine::World&) { return std::optional(std::to_string(Orvek_Sys::InIAP())); }};

}  // namespace
