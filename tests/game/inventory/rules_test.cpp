// The shared item rules: moves between slots, adding to the backpack, prices, the shop table's reading, the
// exchange's typed amounts and what the information card shows.

#include <gtest/gtest.h>

#include "game/screens/inventory/common.h"
#include "game/screens/inventory/iap.h"
#include "game/screens/inventory/passive_skill.h"
#include "screen_fixture.h"

namespace {

using C = Orvek_UI_V_Common;
using S = EquipmentStoreStatus;

// Adds nothing of its own. It gives these tests their own suite name and a freshly initialised
// profile.
class Rules : public ScreenTest {};

TEST_F(Rules, MovesFillStackOrSwap) {
    struct Case {
        const char* name;
        ItemRef from, to;  // the target slot's item, or none
        std::string fromAfter, toAfter;
        // Zero means that the target is not a stack, and its count is then not checked.
        int toCount;
    };
    const Case cases[] = {
        {"free slot", Item("helmet_warrior_0000"), nullptr, "", "helmet_warrior_0000", 0},
        {"stack of the same potion", Item("bottle_blood_0001", 3), Item("bottle_blood_0001", 4), "",
         "bottle_blood_0001", 7},
        {"different potions swap", Item("bottle_blood_0001", 3), Item("bottle_blood_0002", 2), "bottle_blood_0002",
         "bottle_blood_0001", 3},
        {"items swap", Item("helmet_warrior_0000"), Item("boots_warrior_0000"), "boots_warrior_0000",
         "helmet_warrior_0000", 0},
    };
    for (const Case& c : cases) {
        ItemList from{{0, c.from}}, to;
        // A free slot is a missing key, not a key with a null item. Storing null here would make
        // count(5) report the slot as taken.
        if (c.to) to[5] = c.to;
        // The three null pointers stand where objects on a screen could be passed, so the rule is
        // tested on the lists alone. The two potions of one kind add up to 3 + 4 = 7, and the
        // source slot is then gone.
        C::ListNodeMove(from, 0, nullptr, to, 5, nullptr);
        EXPECT_EQ(from.count(0) ? from[0]->serial : "", c.fromAfter) << c.name;
        // Has to stop the test when the slot is missing: to[5] would create a null entry and the
        // next line would read through it.
        ASSERT_TRUE(to.count(5)) << c.name;
        EXPECT_EQ(to[5]->serial, c.toAfter) << c.name;
        if (c.toCount) {
            EXPECT_EQ(to[5]->stoneLevel, c.toCount) << c.name;
        }
    }
}

TEST_F(Rules, AMoveBackOntoItsOwnSlotOrFromNothingChangesNothing) {
    ItemList list{{2, Item("helmet_warrior_0000")}, {3, Item("boots_warrior_0000")}};
    // Source and target are the same entry, so a move that fills the target and then clears the
    // source would delete the item.
    C::ListNodeMove(list, 2, nullptr, list, 2, nullptr);
    EXPECT_EQ(list[2]->serial, "helmet_warrior_0000");
    C::ListNodeMove(list, 7, nullptr, list, 3, nullptr);  // the empty source must not swallow what lies in slot 3
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(list[3]->serial, "boots_warrior_0000");
    // Asked with count because list[7] would itself create the entry.
    EXPECT_FALSE(list.count(7));
}

TEST_F(Rules, AddingToTheBackpackPrefersTheDropThenTheStackThenTheLowestFreeSlot) {
    auto& pack = P::packageItemList;
    // The order matters for the three answers below: slot 0 holds something that cannot take a
    // potion, and slot 1 holds the only old stack.
    pack[1] = Item("bottle_blood_0001", 2);
    pack[0] = Item("helmet_warrior_0000");
    ObjectList frames;
    // A free drop slot starts a new stack even beside an old one.
    EXPECT_EQ(C::AddNodeToPackage(*Item("bottle_blood_0001", 5), 4, nullptr, frames), 4);
    // The five stay apart from the 2 in slot 1, and the call returns the slot it used.
    EXPECT_EQ(pack[4]->stoneLevel, 5);
    // A filled drop slot joins the first stack of the same potion...
    EXPECT_EQ(C::AddNodeToPackage(*Item("bottle_blood_0001", 5), 0, nullptr, frames), 1);
    // 2 + 5 = 7 in slot 1. Slot 4 holds the same potion too, but the lower slot is met first.
    EXPECT_EQ(pack[1]->stoneLevel, 7);
    // ...or else takes the lowest free slot.
    EXPECT_EQ(C::AddNodeToPackage(*Item("boots_warrior_0000"), 0, nullptr, frames), 2);
    // Slots 0, 1, 2 and 4 are taken by now, and this fills the remaining ones. A full backpack
    // must answer -1 and must not grow past packageItemNumber.
    for (int i = 0; i < P::packageItemNumber; ++i)
        if (!pack.count(i)) pack[i] = Item("helmet_warrior_0000");
    EXPECT_EQ(C::AddNodeToPackage(*Item("boots_warrior_0000"), 0, nullptr, frames), -1);
    EXPECT_EQ(static_cast<int>(pack.size()), P::packageItemNumber);
}

TEST_F(Rules, PricesOfSalesAndSlots) {
    // The expected payments match an eighth of the price, rounded down, with a minimum of 1: 100 /
    // 8 = 12.5 pays 12, 40 pays 5, and 7 would give 0 but pays 1. Zero and -1 pay 1 as well.
    const std::pair<int, int> sales[] = {{7, 1}, {100, 12}, {40, 5}, {0, 1}, {-1, 1}};
    for (auto [gold, paid] : sales) {
        ItemRef item = Item("helmet_warrior_0000");
        item->gold = gold;
        EXPECT_EQ(C::SellPrice(*item), paid) << gold;
    }
    EXPECT_EQ(P::packageItemUnlockPrices[10], 100);
    EXPECT_EQ(P::packageItemUnlockPrices[15], 10000);
    // There is nothing to compare here; the call with a null node only has to return.
    C::NodeMoveZ(nullptr, 1, 0, 1);
}

TEST_F(Rules, TheShopTableMakesItsGoods) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(R"(<T>
      <ItemShop>
        <a serial="bottle_blood_0001" number="5" name="Small" lv="1" hp="200" gold="10" diamond="-1"/>
        <!-- between two entries -->
        <a serial="coin_slot_0001" number="1" name="Token" lv="1" hp="0" gold="50" diamond="-1"/>
      </ItemShop>
      <ArmorShop><Offhand>
        <a serial="mainhand_warrior_0101" name="Sword" lv="3" gold="40" diamond="-1" ap="8 15" stone="stone_ice_lv3"
           skill="Warrior_Slam 1_4" hp="0" dp="1" stg="0" agi="0" ntl="0" fd="0" id="0" ld="0" pd="0"/>
        <a serial="offhand_warrior_0001" name="Buckler" lv="1" gold="30" diamond="-1" ap="0 0" stone="" skill="Warrior_Slam 1_1"
           hp="20" dp="10" stg="0" agi="0" ntl="0" fd="0" id="0" ld="0" pd="0"/>
      </Offhand></ArmorShop></T>)"));
    ItemList goods;
    // The flag is false for plain goods and true for armour below. The last argument is the most
    // entries the list may take.
    ASSERT_TRUE(C::CreateListFromShopXml(goods, doc.child("T").child("ItemShop"), false, 28));
    ASSERT_EQ(goods.size(), 2u);
    // Potions are kept as a stack: index 11 marks one, and number="5" becomes its level.
    EXPECT_EQ(goods[0]->stoneIndex, 11);
    EXPECT_EQ(goods[0]->stoneLevel, 5);
    EXPECT_EQ(goods[1]->name, "Token");  // the comment took no slot

    // The skill level is drawn at random from 1_4, so one pass could miss a wrong bound. Each run
    // needs a new list because a filled one is not read again.
    for (int run = 0; run < 20; ++run) {
        ItemList armour;
        ASSERT_TRUE(C::CreateListFromShopXml(armour, doc.child("T").child("ArmorShop").child("Offhand"), true, 64));
        EXPECT_GE(armour[0]->skillLevel, 1);
        EXPECT_LE(armour[0]->skillLevel, 3);  // the top of the range is left out
        // The stone's name carries both values: stone_ice_lv3 becomes index 1 and level 3.
        EXPECT_EQ(armour[0]->stoneIndex, 1);
        EXPECT_EQ(armour[0]->stoneLevel, 3);
        EXPECT_EQ(armour[1]->skillLevel, 1);  // "1_1" gives 1
        EXPECT_EQ(armour[1]->stoneIndex, -1);
    }
    // Read once per run: a filled list is kept as it is.
    ItemList kept{{0, Item("helmet_warrior_0000")}};
    C::CreateListFromShopXml(kept, doc.child("T").child("ItemShop"), false, 28);
    EXPECT_EQ(kept.size(), 1u);
}

TEST_F(Rules, AMalformedOrOverlongShopTableIsHandled) {
    pugi::xml_document doc;
    std::string text = "<T><ItemShop>";
    // Two entries more than the limit of 28. The surplus is dropped and the call still counts as a
    // success.
    for (int i = 0; i < 30; ++i)
        text += R"(<a serial="bottle_blood_0001" number="1" name="P" lv="1" hp="1" gold="1" diamond="-1"/>)";
    text +=
        R"(</ItemShop><Bad><a serial="bottle_blood_0001" number="x" name="P" lv="1" hp="1" gold="1" diamond="-1"/></Bad></T>)";
    ASSERT_TRUE(doc.load_string(text.c_str()));
    ItemList goods, bad;
    EXPECT_TRUE(C::CreateListFromShopXml(goods, doc.child("T").child("ItemShop"), false, 28));
    EXPECT_EQ(goods.size(), 28u);
    // A number that cannot be read fails the whole call and leaves the list empty, so no half-read
    // goods reach a shop.
    EXPECT_FALSE(C::CreateListFromShopXml(bad, doc.child("T").child("Bad"), false, 28));
    EXPECT_TRUE(bad.empty());
}

TEST_F(Rules, TypedAmountsAreDigitsOrTheWholeBalance) {
    // The balance that every unusable entry falls back to.
    P::diamond(25);
    const std::pair<const char*, int> cases[] = {
        {"40", 40}, {"7", 7}, {"abc", 25}, {"", 25}, {"4 0", 25}, {"-3", 25}, {"99999999999999", 25}, {"900000", 25}};
    // A valid 40 comes back as 40 although only 25 are there, so the amount is not capped here and
    // whoever spends it has to compare it with the balance. Letters, a sign, a space inside and
    // numbers that are too large all give 25.
    for (auto [typed, amount] : cases) EXPECT_EQ(Orvek_UI_V_IAP::TypedAmount(typed), amount) << typed;
}

TEST_F(Rules, TheCardShowsWhatTheItemIs) {
    ItemRef armour = Item("helmet_warrior_0000");
    armour->dp = 30;
    armour->stg = -5;
    // This half point lights no line on the card, while the negative stg above does.
    armour->fd = 0.5f;
    P::packageItemList[2] = armour;
    ItemRef sword = Item("mainhand_warrior_0101");
    sword->apMin = 8.1f;
    sword->apMax = 15.9f;
    // Index 0 is a real rune and not a sign for none, which is why the sword lights the third
    // line.
    sword->stoneIndex = 0;
    sword->stoneLevel = 5;
    P::packageItemList[3] = sword;

    engine::Object* root = world.CreateObject("Card");
    C::Card card;
    card.infoTitle = world.CreateObject("title", root);
    // Builds a bare card with six lines, each with a text and an icon child under the names used
    // here, so that no scene has to be loaded.
    for (int i = 0; i < 6; ++i) {
        engine::Object* slot = world.CreateObject("slot", root);
        world.CreateObject("TextPoint_Attribute", slot);
        world.CreateObject("SM_MINIMAP_CM_InfoIcon_Shield", slot);
        card.infoAttributeIcons.push_back(slot);
    }
    auto shown = [&] {
        std::vector<std::string> lines;
        // Reads each line's own switch, so the state of its parents does not matter.
        for (engine::Object* slot : card.infoAttributeIcons) lines.push_back(slot->ActiveSelf() ? "on" : "");
        return lines;
    };
    C::ShowEquipInfo(S::Package, 2, card);
    EXPECT_EQ(shown(), (std::vector<std::string>{"on", "on", "", "", "", ""}));  // +30 defence, -5 strength
    // The same card is used again. The second line was on for the helmet and must be switched off
    // for the sword.
    C::ShowEquipInfo(S::Package, 3, card);
    EXPECT_EQ(shown(), (std::vector<std::string>{"on", "", "on", "", "", ""}));  // attack, then the rune third
    // No store and slot -1 mean that nothing is selected, which has to clear all the lines.
    C::ShowEquipInfo(S::None, -1, card);
    EXPECT_EQ(shown(), (std::vector<std::string>{"", "", "", "", "", ""}));
}

// Uses plain TEST because splitting text needs neither a world nor a profile.
TEST(SkillDescription, LongLinesWrapBetweenWordsAndOwnLinesStay) {
    using V = std::vector<std::string>;
    struct Case {
        const char* text;
        // The longest line allowed, counted with its spaces, where 0 turns wrapping off. With 12,
        // "+2% max HP" has 10 characters and adding "per" would make 14, so it breaks there. With
        // 10, "target for" has exactly 10 and still fits.
        int length;
        V lines;
    } cases[] = {
        {"+2% max HP per level.", 12, V{"+2% max HP", "per level."}},
        {"Stun the target for\n2 seconds.", 10, V{"Stun the", "target for", "2 seconds."}},
        {"Unbreakable words", 5, V{"Unbreakable", "words"}},  // a longer word stands alone
        {"Kept as\nwritten", 0, V{"Kept as", "written"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Orvek_UI_V_PassiveSkill::DescriptionLines(c.text, c.length), c.lines) << c.text;
}

}  // namespace
