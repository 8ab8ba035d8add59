// The hero sheet, the passive skills, the chest, the shops and the enchanter, driven by touches.

#include <functional>

#include "engine/render/camera.h"
#include "game/core/items/item_icons.h"
#include "game/screens2d/enchant.h"
#include "game/screens2d/equip.h"
#include "game/screens2d/kit2d.h"
#include "game/screens2d/passive_skill.h"
#include "game/screens2d/shops.h"
#include "game/screens2d/storage.h"
#include "screen_fixture.h"

namespace {

// Centres of the drop targets in design units. Weapon slots 6 and 8 lie 80 apart, 40 for each
// slot.
const glm::vec2 kHelmetSlot{36.5f, 240.5f}, kPlastronSlot{36.5f, 199.5f}, kWeapon6{56.5f, 283.5f},
    kWeapon8{136.5f, 283.5f}, kModel{110, 190};

// The same scale and origin as the fixture's Cell: 195 * 230 / 225 = 199.3 and 153 * 230 / 225 =
// 156.4, which gives about (435.3, 103.6).
glm::vec2 Rubbish() {
    const float k = 230.0f / 225.0f;
    return {236 + (435 - 240) * k, 260 - 153 * k};
}

class EquipTest : public ScreenTest {};

TEST_F(EquipTest, WearsWhatFitsItsSlotAndSendsTheRestBack) {
    auto helmet = Item("helmet_warrior_0001");
    helmet->lv = 3;
    // The list and the local variable share one item, so the checks below compare identity, not
    // equal contents. The lists are filled before Open, whose step already runs the screen.
    P::packageItemList = {{0, helmet}};
    Open<Orvek_UI_Equip>();
    Drag(Cell(0), kPlastronSlot);  // the wrong slot
    EXPECT_EQ(P::packageItemList.at(0), helmet);
    EXPECT_TRUE(P::equipmentItemList.empty());
    Drag(Cell(0), kModel);  // the model wears it in its own slot
    EXPECT_EQ(P::equipmentItemList.at(0), helmet);
    EXPECT_TRUE(P::packageItemList.empty());
    EXPECT_EQ(helmet->currentStatus, EquipmentStoreStatus::Equip);
}

TEST_F(EquipTest, ARequiredLevelAboveTheHerosKeepsTheItemInTheBackpack) {
    auto sword = Item("mainhand_warrior_0101");
    // The fixture's hero is level 10, so 12 is too high. The slot itself suits a sword, which
    // leaves the level as the reason for the refusal.
    sword->lv = 12;
    P::packageItemList = {{1, sword}};
    Open<Orvek_UI_Equip>();
    Drag(Cell(1), kWeapon6);
    EXPECT_EQ(P::packageItemList.at(1), sword);
    EXPECT_TRUE(P::equipmentItemList.empty());
}

TEST_F(EquipTest, WeaponsMoveBetweenTheirSlotsAndTheLastOneIsInHand) {
    auto sword = Item("mainhand_warrior_0101");
    P::equipmentItemList = {{6, sword}};
    P::handWeaponIndex = 6;
    Open<Orvek_UI_Equip>();
    Drag(kWeapon6, kWeapon8);
    EXPECT_FALSE(P::equipmentItemList.contains(6));
    EXPECT_EQ(P::equipmentItemList.at(8), sword);
    // The hand follows the weapon to its new slot; left at 6 it would point to an empty one.
    EXPECT_EQ(P::handWeaponIndex, 8);
}

TEST_F(EquipTest, AHeroAtFullHealthReadsAsFullWhateverTheFractionsOfHisMaximum) {
    auto* s = Open<Orvek_UI_Equip>();
    // The sum is 1781.2 and reads 1781. Cutting each part first would give 1500 + 280 = 1780, and
    // rounding each part 1501 + 281 = 1782, so health and maximum must both be formed from the
    // whole sum.
    P::_HP = 1500.6f, P::HP = 280.6f, P::hp = P::_HP + P::HP;
    s->SetAttributeBoard();
    ASSERT_TRUE(s->uiFontAttribute[0]);
    EXPECT_EQ(s->uiFontAttribute[0]->GetText(), "1781/1781");
}

TEST_F(EquipTest, AWornItemSwapsOnlyWithABackpackItemTheHeroCanWear) {
    auto worn = Item("helmet_warrior_0001");
    auto tooHigh = Item("helmet_warrior_0001");
    tooHigh->lv = 20;
    auto fine = Item("helmet_warrior_0000");
    auto plastron = Item("plastron_warrior_0000");
    P::equipmentItemList = {{0, worn}};
    // One backpack item for each outcome: too high a level, a fair swap and the wrong kind.
    P::packageItemList = {{0, tooHigh}, {1, fine}, {2, plastron}};
    Open<Orvek_UI_Equip>();
    Drag(kHelmetSlot, Cell(2));  // another kind: back on the hero
    EXPECT_EQ(P::equipmentItemList.at(0), worn);
    // A swap puts the backpack item on the hero, so that item has to pass the level check too: 20
    // is above 10.
    Drag(kHelmetSlot, Cell(0));  // a helmet the hero is too low for would be worn: refused
    EXPECT_EQ(P::equipmentItemList.at(0), worn);
    EXPECT_EQ(P::packageItemList.at(0), tooHigh);
    Drag(kHelmetSlot, Cell(1));
    EXPECT_EQ(P::equipmentItemList.at(0), fine);
    EXPECT_EQ(P::packageItemList.at(1), worn);
}

TEST_F(EquipTest, TheRubbishCellAsksFirst) {
    auto helmet = Item("helmet_warrior_0001");
    P::equipmentItemList = {{0, helmet}};
    auto* s = Open<Orvek_UI_Equip>();
    Drag(kHelmetSlot, Rubbish());
    EXPECT_EQ(s->dialogCategory, DialogCategory::NY_DropRubbish);
    // The question alone removes nothing; the helmet stays worn until YES.
    EXPECT_EQ(P::equipmentItemList.at(0), helmet);
    Press({185, 136});  // NO
    Release({185, 136});
    EXPECT_EQ(P::equipmentItemList.at(0), helmet);
    // NO also has to end the drag, or the second drag below would start with an item still in the
    // air.
    EXPECT_EQ(s->uiMovingNode, nullptr);
    Drag(kHelmetSlot, Rubbish());
    Press({294, 136});  // YES
    Release({294, 136});
    EXPECT_TRUE(P::equipmentItemList.empty());
}

TEST_F(EquipTest, TheModelCameraDrawsOverTheCanvasFromItsOrigin) {
    const struct {
        glm::ivec2 screen;
        glm::vec2 offset;
        glm::vec4 rect;
    } cases[] = {{{1136, 640}, {0, 0}, {0, 0, 960, 640}}, {{1024, 768}, {32, 64}, {32, 64, 960, 640}}};
    for (const auto& c : cases) {
        // A static value, put back to zero by the fixture's SetUp for the next test.
        Orvek_Sys::screenOffset = c.offset;
        const UIRect r = Orvek_UI_Equip::ModelViewport();
        EXPECT_EQ(glm::vec4(r.x, r.y, r.width, r.height), c.rect);
        // The enchanter's wheel starts at the same origin but covers only the left half of the
        // canvas, 480 of 960.
        const UIRect wheel = Orvek_UI_Shop_Enchant::WheelViewport();
        EXPECT_EQ(glm::vec4(wheel.x, wheel.y, wheel.width, wheel.height), glm::vec4(c.rect.x, c.rect.y, 480, 640));
    }
}

class PassiveSkillTest : public ScreenTest {};

const glm::vec2 kLearn{263, 288}, kReset{353, 288};
// From a skill's corner to its middle: (110, 204) becomes (132, 226).
glm::vec2 Skill(glm::vec2 at) { return at + glm::vec2(22, 22); }

TEST_F(PassiveSkillTest, LearningUnlocksByPointsSpentAndResetRefundsAndUnlearns) {
    P::passiveSkillPoint = 5;
    P::passiveSkillPointUsed = 0;
    // The skills are set up before the abilities are computed, so hpUnlearned is the value with
    // nothing learned.
    P::InitPassiveSkill();
    P::ResetAbility();
    const float hpUnlearned = P::_HP;
    auto* s = Open<Orvek_UI_PassiveSkill>();
    EXPECT_EQ(s->uiPassiveSkillLevelTxts[0]->GetText(), "0/10");
    // A locked skill shows an empty text rather than "0/10".
    EXPECT_EQ(s->uiPassiveSkillLevelTxts[2]->GetText(), "");
    auto tap = [&](glm::vec2 at) {
        Press(at);
        Release(at);
    };
    tap(Skill({110, 204}));  // locked: nothing
    EXPECT_EQ(s->skillSelectedIndex, -1);
    tap(Skill({30, 196}));
    // Three points are not enough to open skill 2; the fourth, spent below, does it.
    for (int i = 0; i < 3; ++i) tap(kLearn);
    EXPECT_EQ(s->uiPassiveSkillLevelTxts[0]->GetText(), "3/10");
    EXPECT_FALSE(s->uiPassiveSkillBtns[2]->Enable());
    tap(kLearn);
    EXPECT_EQ(P::passiveSkillPointUsed, 4);
    EXPECT_EQ(P::passiveSkillPoint, 1);
    EXPECT_TRUE(s->uiPassiveSkillBtns[2]->Enable());
    EXPECT_EQ(s->uiPassiveSkillLevelTxts[2]->GetText(), "0/10");
    EXPECT_GT(P::_HP, hpUnlearned);  // toughness counts at once
    tap(kReset);
    // The one point left and the four spent make 5 again.
    EXPECT_EQ(P::passiveSkillPoint, 5);
    EXPECT_EQ(P::passiveSkillPointUsed, 0);
    EXPECT_EQ(P::passiveSkillNodes[0].lv, 0);
    EXPECT_FALSE(s->uiPassiveSkillBtns[2]->Enable());
    EXPECT_EQ(s->skillSelectedIndex, -1);
    EXPECT_FLOAT_EQ(P::_HP, hpUnlearned);  // and stops counting when refunded
}

class StorageTest : public ScreenTest {};

// Centre of a chest cell in a grid four wide, counted downwards from the top left. Slot 5 is
// column 1, row 1: 67.5 * 184 / 180 = 69, so its centre is (92, 176).
glm::vec2 Chest(int slot) {
    const float k = 184.0f / 180.0f;
    return {23 + (45 * static_cast<float>(slot % 4) + 22.5f) * k,
            245 - (45 * static_cast<float>(slot / 4) + 22.5f) * k};
}

TEST_F(StorageTest, ItemsMoveAndSwapBetweenChestAndBackpack) {
    auto helmet = Item("helmet_warrior_0001");
    auto boots = Item("boots_warrior_0000");
    P::packageItemList = {{0, helmet}};
    P::storageItemList = {{1, boots}};
    Open<Orvek_UI_Storage>();
    Drag(Cell(0), Chest(1));  // onto the stored boots: they swap
    EXPECT_EQ(P::storageItemList.at(1), helmet);
    EXPECT_EQ(P::packageItemList.at(0), boots);
    Drag(Chest(1), Chest(5));
    EXPECT_EQ(P::storageItemList.at(5), helmet);
    EXPECT_EQ(helmet->currentStatus, EquipmentStoreStatus::Storage);
    // 39 - 35 is slot 4, the first cell of the second row and the left neighbour of slot 5.
    Drag(Chest(5), Chest(39 - 35));  // within the chest
    EXPECT_EQ(P::storageItemList.at(4), helmet);
}

TEST_F(StorageTest, PickingNeedsTheCellsInnerPartButDroppingDoesNot) {
    P::storageItemList = {{0, Item("helmet_warrior_0001")}};
    auto* s = Open<Orvek_UI_Storage>();
    const float k = 184.0f / 180.0f;
    // Three units in from the left edge of cell 0 and about half way down it, doubled because the
    // method takes screen pixels. With true only the inner part counts and the answer is -1; with
    // false the whole cell does.
    const glm::vec2 nearBorder{(23 + 3 * k) * 2, (245 - 22 * k) * 2};
    EXPECT_EQ(s->ScreenPointToStorageIndex(nearBorder, true), -1);
    EXPECT_EQ(s->ScreenPointToStorageIndex(nearBorder, false), 0);
}

class ShopTest : public ScreenTest {
protected:
    template <class T>
    T* OpenShop(const std::string& xml) {
        // Open would step as soon as the component is added. The shop needs its XML before that
        // first step, so the object is built by hand here.
        engine::Object* o = world.CreateObject("Shop");
        o->SetTag("tagUI");
        auto* shop = o->AddComponent<T>();
        shop->shopXml = std::make_shared<engine::TextAsset>("shop", xml);
        Step();
        return shop;
    }
    // The goods lie on the same grid as the chest's cells.
    static glm::vec2 Goods(int i) {
        const float k = 184.0f / 180.0f;
        return {23 + (45 * static_cast<float>(i % 4) + 22.5f) * k, 245 - (45 * static_cast<float>(i / 4) + 22.5f) * k};
    }
};

TEST_F(ShopTest, BuysForTheRightCurrencyAndNeverPaysTheBuyer) {
    // A diamond price of 0 or more decides alone; with a negative one the gold price counts. Goods
    // are numbered in the order of these entries.
    const std::string xml = R"(<Shop><ItemShop>
        <i serial="bottle_blood_0001" number="3" diamond="-1" gold="300" name="Potion" lv="1" hp="200"/>
        <i serial="bottle_blood_0002" number="1" diamond="0" gold="50" name="Free" lv="1" hp="500"/>
        <i serial="bottle_blood_0001" number="1" diamond="-1" gold="-40" name="Odd" lv="1" hp="200"/>
        <i serial="bottle_blood_0002" number="1" diamond="5" gold="10" name="Dear" lv="1" hp="500"/>
    </ItemShop></Shop>)";
    // The list is static; emptied here, it holds just the four entries above, which the size check
    // at the end relies on.
    P::itemShopItemList.clear();
    P::gold(299);
    P::diamond(0);
    auto* shop = OpenShop<Orvek_UI_Shop_Item>(xml);
    const glm::vec2 yes{294, 136}, ok{245, 138};
    // Drags the goods to a cell and answers whatever box appears: YES to the question, OK to a
    // refusal. With no box open there is nothing to tap. An unanswered box would still be up at
    // the next purchase.
    auto buy = [&](int goods, int cell) {
        Drag(Goods(goods), Cell(cell));
        if (shop->dialogCategory == DialogCategory::NY_Buy) {
            Press(yes);
            Release(yes);
        } else if (shop->dialogCategory != DialogCategory::None) {
            Press(ok);
            Release(ok);
        }
    };
    buy(0, 0);  // 300 gold with 299: refused
    EXPECT_FALSE(P::packageItemList.contains(0));
    EXPECT_EQ(P::gold(), 299);
    buy(1, 0);  // premium price 0: free, even with no premium currency
    EXPECT_TRUE(P::packageItemList.contains(0));
    // Taking -40 from the purse would leave 339 gold; it must stay at 299.
    buy(2, 1);  // both prices negative: costs nothing and pays nothing
    EXPECT_TRUE(P::packageItemList.contains(1));
    EXPECT_EQ(P::gold(), 299);
    // The 299 gold would cover the gold price of 10, but the premium price decides and cannot be
    // paid.
    buy(3, 2);  // 5 premium with none
    EXPECT_FALSE(P::packageItemList.contains(2));
    P::diamond(5);
    buy(3, 2);
    EXPECT_TRUE(P::packageItemList.contains(2));
    EXPECT_EQ(P::diamond(), 0);
    // Even free goods do not replace or stack on what lies in the cell, so three items remain.
    buy(1, 2);  // an occupied cell
    EXPECT_EQ(P::packageItemList.size(), 3u);
    EXPECT_EQ(P::itemShopItemList.size(), 4u);  // the goods stay on offer
    EXPECT_EQ(P::packageItemList.at(0)->stoneLevel, 1);
}

TEST_F(ShopTest, SellsForAnEighthOfTheGoldPrice) {
    P::armorShopItemList.clear();
    auto helmet = Item("helmet_warrior_0001");
    helmet->gold = 100;
    auto cheap = Item("boots_warrior_0000");
    cheap->gold = 7;
    P::packageItemList = {{0, helmet}, {1, cheap}};
    P::gold(0);
    auto* shop = OpenShop<Orvek_UI_Shop_Armor>("<Shop><ArmorShop/></Shop>");
    const glm::vec2 yes{294, 136}, list{110, 150};
    Drag(Cell(0), list);
    EXPECT_EQ(shop->dialogCategory, DialogCategory::NY_Sell);
    Press(yes);
    Release(yes);
    // 100 / 8 is 12.5, and the fraction is dropped.
    EXPECT_EQ(P::gold(), 12);
    EXPECT_FALSE(P::packageItemList.contains(0));
    Drag(Cell(1), list);
    Press(yes);
    Release(yes);
    // 7 / 8 comes to 0: the boots leave the backpack and the purse does not change.
    EXPECT_EQ(P::gold(), 12);
    EXPECT_TRUE(P::packageItemList.empty());
}

class EnchantTest : public ScreenTest {};

TEST_F(EnchantTest, TheFrontStoneSetsKindAndLevelWithFullCharges) {
    auto sword = Item("mainhand_warrior_0101", "stone_fire_lv3");
    // With no charges left, a refill is visible at the end.
    sword->stoneUsageCur = 0;
    P::packageItemList = {{0, sword}, {1, Item("helmet_warrior_0001")}};
    const int gold = P::gold();
    auto* s = Open<Orvek_UI_Shop_Enchant>();
    // The helmet is in the backpack list but gets no icon on this screen, because it is not a
    // weapon.
    EXPECT_FALSE(s->uiSubManagerPackage->Contains(s2d::IconOf(*P::packageItemList.at(1)).get()));
    Press(Cell(0));
    Release(Cell(0));
    EXPECT_EQ(s->uiEnchantCurrentWeaponNode, sword);
    EXPECT_EQ(s->uiEnchantStoneIndex, 0);
    // The finger goes almost straight up first, 1 across and 25 up, which lifts the stone; a
    // sideways move spins the wheel instead. It is then let go over the weapon.
    Press({100, 55});
    MoveTo({101, 80});
    MoveTo({110, 180});
    Release({110, 180});
    ASSERT_EQ(s->dialogCategory, DialogCategory::NY_Enchant);
    Press({294, 136});
    Release({294, 136});
    EXPECT_EQ(sword->stoneIndex, 0);
    // The new stone replaces the old level 3 rune with its own level 1; the levels are not added
    // or kept.
    EXPECT_EQ(sword->stoneLevel, 1);
    EXPECT_EQ(sword->stoneUsageCur, sword->stoneUsageMax);
    // This stone costs nothing.
    EXPECT_EQ(P::gold(), gold);
    EXPECT_EQ(s->uiMovingNode, nullptr);
}

TEST_F(EnchantTest, TheEmptyDisplaySaysWhatToDoUntilAWeaponIsChosen) {
    struct Case {
        const char* item;
        const char* firstWords;
    };
    for (const Case& c : {Case{"mainhand_warrior_0101", "Choose a weapon"}, Case{"helmet_warrior_0001", "No weapon"}}) {
        P::packageItemList = {{0, Item(c.item)}};
        auto* s = Open<Orvek_UI_Shop_Enchant>();
        ASSERT_TRUE(s->uiEnchantHint);
        EXPECT_TRUE(s->uiEnchantHint->GetText().starts_with(c.firstWords)) << s->uiEnchantHint->GetText();
        Press(Cell(0));
        Release(Cell(0));
        // The hint must be empty exactly when a weapon is chosen. Tapping the helmet chooses
        // nothing, so there the text stays.
        EXPECT_EQ(s->uiEnchantHint->GetText().empty(), s->uiEnchantCurrentWeaponNode != nullptr) << c.item;
        // The old screen goes, and a step passes, before the next case opens its own; otherwise
        // two would take the same touches.
        s->Object().Destroy();
        world.Step();
    }
}

TEST_F(EnchantTest, ASpunWheelCoastsAndSnapsToTheNearestStone) {
    auto* s = Open<Orvek_UI_Shop_Enchant>();
    Press({40, 55});
    MoveTo({30, 55});  // dx -10 design units: -20 pixels
    Release({30, 55});
    EXPECT_TRUE(s->uiEnchantStoneAutoRotating);
    // 200 steps are about 3.3 s, time enough to coast and settle.
    Step(200);
    EXPECT_FALSE(s->uiEnchantStoneAutoRotating);
    const float yaw = s->HubYaw();
    // The yaw must be a multiple of 30. Adding 0.5 keeps a tiny error away from the wrap: 29.999
    // alone leaves the remainder 29.999, but with 0.5 added it leaves 0.499.
    EXPECT_NEAR(std::fmod(yaw + 0.5f, 30.0f), 0.5f, 0.01f);
    // Twelve stones, 30 degrees apart; the remainder brings a full turn, 360 / 30 = 12, back to
    // stone 0.
    EXPECT_EQ(s->uiEnchantStoneIndex, static_cast<int>(std::lround(yaw / 30)) % 12);
}

}  // namespace

namespace {

class CloseTest : public ScreenTest {};

TEST_F(CloseTest, EachScreenSavesWhatItChangesAndGoes) {
    struct Case {
        const char* screen;
        // The component type is a template argument, so each case carries a function that adds its
        // own.
        std::function<void(engine::Object*)> add;
        std::vector<std::string> written;
        bool unpauses;  // the screens opened over a paused game let it go on
    };
    const glm::vec2 close{444, 292};
    const std::vector<Case> cases = {
        {"hero sheet", [](engine::Object* o) { o->AddComponent<Orvek_UI_Equip>(); }, {"Equip", "Package"}, true},
        {"chest", [](engine::Object* o) { o->AddComponent<Orvek_UI_Storage>(); }, {"Storage", "Package"}, false},
        {"enchanter",
         [](engine::Object* o) { o->AddComponent<Orvek_UI_Shop_Enchant>(); },
         {"PlayerBase", "Package"},
         false},
        {"passive skills",
         [](engine::Object* o) { o->AddComponent<Orvek_UI_PassiveSkill>(); },
         {"PassiveSkill", "PlayerBase"},
         true},
    };
    for (const Case& c : cases) {
        // Without this, a section saved by an earlier case, such as Package, would pass for one
        // written by this screen.
        std::filesystem::remove_all(folder / "Documents");
        // Each case starts paused, so the last check can tell a screen that resumes the game from
        // one that leaves it alone.
        Orvek_Sys::Pause(true);
        engine::Object* o = world.CreateObject("Screen");
        o->SetTag("tagUI");
        c.add(o);
        Step();
        Press(close);
        Release(close);
        // One more step, so that the closed screen is gone before the search by tag.
        Step();
        for (const std::string& section : c.written)
            EXPECT_TRUE(std::filesystem::exists(SaveFile(section))) << c.screen;
        EXPECT_TRUE(world.FindObjectsWithTag("tagUI").empty()) << c.screen;
        EXPECT_EQ(Orvek_Sys::Pause(), !c.unpauses) << c.screen;
    }
}

}  // namespace
