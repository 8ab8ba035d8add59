// The screens as a player touches them, from their baked scenes: what each drag and answer does to the profile,
// and the faults that were mended.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderable.h"
#include "engine/scene/registry.h"
#include "game/core/save/game_data.h"
#include "game/core/text/font3d.h"
#include "game/screens/flow/links.h"
#include "game/screens/inventory/enchant.h"
#include "game/screens/inventory/equip.h"
#include "game/screens/inventory/iap.h"
#include "game/screens/inventory/passive_skill.h"
#include "game/screens/inventory/shops.h"
#include "game/screens/inventory/storage.h"
#include "screen_fixture.h"

namespace {

using S = EquipmentStoreStatus;

// Plays the inventory screens through pointer input and checks the result in the static profile P
// and in the screen's own fields. Tests fill P, open a baked scene, drag or tap at the screen
// positions of named scene objects, answer the dialog, then read P back. Scene frames are numbered
// from one and item slots from zero, so Frame_01 stands for slot 0 throughout. A refusal keeps
// bInDialogBox set until its OK is pressed, so a test that goes on afterwards has to answer it
// first.
class Screens : public ScreenTest {
protected:
    // An empty string stands for a slot with no entry. The count comes first because indexing a
    // standard map by a missing key adds a null entry, which would both crash the read of serial
    // and alter the profile under test.
    std::string Pack(int slot) { return P::packageItemList.count(slot) ? P::packageItemList[slot]->serial : ""; }
    std::string Worn(int slot) { return P::equipmentItemList.count(slot) ? P::equipmentItemList[slot]->serial : ""; }
    // Finds the screen component in the scene that is open now. Ask again after another Open,
    // since the pointer belongs to the scene it was found in.
    template <class T>
    T* Screen() {
        return world.FindObjectOfType<T>();
    }
};

TEST_F(Screens, AWeaponDraggedOntoTheHeroIsWornAndRaisesTheAttack) {
    ItemRef sword = Item("mainhand_warrior_0101");
    sword->apMin = 10;
    sword->apMax = 20;
    P::packageItemList[0] = sword;
    Open("Orvek_UI_Equip");
    // Read after the screen is open and before the drag, so that the later comparison shows the
    // sword's effect alone.
    const float before = P::APMax;
    // The drop is on the hero, not on a frame, so the screen itself has to pick the slot: the
    // sword goes from backpack slot 0 to worn slot 6.
    Drag(At("UI_EQUIP/PackageFrames/SM_MINIMAP_CM_Frame_01"), At("UI_EQUIP/AvatarCover"));
    EXPECT_EQ(Worn(6), "mainhand_warrior_0101");
    EXPECT_EQ(Pack(0), "");
    EXPECT_GT(P::APMax, before);
    // The hand index holds the worn slot of the weapon in use, here the same 6 that Worn was asked
    // for.
    EXPECT_EQ(P::handWeaponIndex, 6);
    // Dragged onto weapon frame 8 it moves to slot 7.
    Drag(At("UI_EQUIP/EquipFrames/SM_MINIMAP_CM_Frame_07"), At("UI_EQUIP/EquipFrames/SM_MINIMAP_CM_Frame_08"));
    EXPECT_EQ(Worn(7), "mainhand_warrior_0101");
    EXPECT_EQ(Worn(6), "");
}

TEST_F(Screens, AWornItemReleasedOnTheCloseButtonIsStillWornAfterTheClose) {
    ItemRef helmet = Item("helmet_warrior_0000");
    helmet->dp = 40;
    P::equipmentItemList[0] = helmet;
    // The helmet was put into the list directly, so the totals have to be worked out again before
    // the defence is noted. Without this the baseline would lack its 40 points and the comparison
    // at the end would mean nothing.
    P::ResetAbility();
    const float defence = P::DP;
    Open("Orvek_UI_Equip");
    // The release that closes the screen is also the end of a drag, so the helmet is in the
    // player's hand at that moment and has to be put back before the screen goes.
    Drag(At("UI_EQUIP/EquipFrames/SM_MINIMAP_CM_Frame_01"), At("UI_EQUIP/SM_MINIMAP_CM_Cancel"));
    Steps(2);
    EXPECT_EQ(world.Find("UI_EQUIP"), nullptr);
    EXPECT_EQ(Worn(0), "helmet_warrior_0000");
    // Being back in slot 0 is not enough: the item must also still count as in use, which the
    // unchanged defence below confirms.
    EXPECT_TRUE(P::equipmentItemList[0]->usingEnable);
    EXPECT_FLOAT_EQ(P::DP, defence);
    // Closing also writes the worn items to their own save.
    EXPECT_TRUE(std::filesystem::exists(SaveFile("Equip")));
}

TEST_F(Screens, ATokenIsRefusedAndThePickIsForgottenAtEveryPutBack) {
    ItemRef token = Item("coin_slot_0001", 3);
    token->name = "Token";
    P::packageItemList[0] = token;
    Open("Orvek_UI_Equip");
    auto* sheet = Screen<Orvek_UI_V_Equip>();
    Drag(At("UI_EQUIP/PackageFrames/SM_MINIMAP_CM_Frame_01"), At("UI_EQUIP/AvatarCover"));
    // A refusal is a dialog too, so it holds the screen just as a question does.
    EXPECT_TRUE(sheet->bInDialogBox);
    EXPECT_EQ(sheet->askedText, "You can't equip this item.");
    Answer("DIALOG_Ok");
    // The refusal leaves the token's own flag false; the attempt must not turn it into something
    // that can be worn.
    EXPECT_FALSE(token->bEquipable);
    EXPECT_EQ(Pack(0), "coin_slot_0001");
    // A press on an empty frame released over another does not drag the old pick along.
    Drag(At("UI_EQUIP/PackageFrames/SM_MINIMAP_CM_Frame_03"), At("UI_EQUIP/PackageFrames/SM_MINIMAP_CM_Frame_05"));
    EXPECT_EQ(Pack(0), "coin_slot_0001");
    // Frame_05 is slot 4. Had the refused pick of slot 0 been remembered, this second drag would
    // have carried the coins there.
    EXPECT_EQ(Pack(4), "");
}

TEST_F(Screens, ABoughtPotionKeepsItsIconAndGoldNeverGoesBelowZero) {
    // Called with a number gold sets the purse, and called without one it reads it.
    P::gold(10);
    Open("Orvek_UI_Shop_Item");
    auto* shop = Screen<Orvek_UI_V_ItemShop>();
    ASSERT_FALSE(P::itemShopItemList.empty());
    // The rest of the test rests on this price matching the purse exactly, so a change to the
    // stock stops it here and not at a puzzling later check.
    ASSERT_EQ(P::itemShopItemList[0]->gold, 10);
    Drag(At("UI_SHOP_ITEM/ItemShopFramesSpace/ItemShopFramesBoard/ItemShopFrames/SM_MINIMAP_CM_Frame_01"),
         At("UI_SHOP_ITEM/PackageFrames/SM_MINIMAP_CM_Frame_02"));
    ASSERT_TRUE(shop->bInDialogBox);
    Answer("DIALOG_Yes");
    EXPECT_EQ(P::gold(), 0);  // exactly the price leaves nothing
    EXPECT_EQ(Pack(1), "bottle_blood_0001");
    engine::Object* frame = world.Find("UI_SHOP_ITEM/PackageFrames/SM_MINIMAP_CM_Frame_02");
    // Asserted because the check after the next drag is only of use if the icon was there to begin
    // with.
    ASSERT_NE(Orvek_UI_V_Common::IconOf(frame), nullptr);
    // A later press on an empty frame, released over nothing, leaves the bought icon in place.
    Drag(At("UI_SHOP_ITEM/PackageFrames/SM_MINIMAP_CM_Frame_05"), At("UI_SHOP_ITEM/Title"));
    EXPECT_NE(Orvek_UI_V_Common::IconOf(frame), nullptr);
    // With no gold left the next purchase is refused, and the refusal holds the screen until its OK.
    Drag(At("UI_SHOP_ITEM/ItemShopFramesSpace/ItemShopFramesBoard/ItemShopFrames/SM_MINIMAP_CM_Frame_01"),
         At("UI_SHOP_ITEM/PackageFrames/SM_MINIMAP_CM_Frame_03"));
    // In this shop the question comes first and the money is checked on Yes, so the refusal
    // appears as a second dialog in place of the first.
    Answer("DIALOG_Yes");
    EXPECT_EQ(shop->askedText, "Insufficient Gold.");
    // Answering Yes must not free the screen while the refusal is still showing; only the OK below
    // does.
    EXPECT_TRUE(shop->bInDialogBox);
    Answer("DIALOG_Ok");
    EXPECT_FALSE(shop->bInDialogBox);
    EXPECT_EQ(P::gold(), 0);
    // Frame_03 is slot 2, the target of the refused purchase, and nothing may have been placed
    // there.
    EXPECT_EQ(Pack(2), "");
}

TEST_F(Screens, AStackSellsForThePriceOfOne) {
    ItemRef potions = Item("bottle_blood_0001", 5);
    potions->gold = 40;
    P::packageItemList[0] = potions;
    Open("Orvek_UI_Shop_Item");
    // Dropping a backpack item on the cover over the shop's stock offers it for sale.
    Drag(At("UI_SHOP_ITEM/PackageFrames/SM_MINIMAP_CM_Frame_01"), At("UI_SHOP_ITEM/ItemShopScrollCover_1"));
    Answer("DIALOG_Yes");
    // Five potions marked 40 bring 5 in all, an eighth of the mark, and not 25 for the stack. The
    // amount is absolute, so it also depends on the purse the fixture starts with.
    EXPECT_EQ(P::gold(), 5);
    EXPECT_EQ(Pack(0), "");
}

TEST_F(Screens, AnUnlockWithoutTheGoldHoldsTheScreenUntilItsOk) {
    // One short of the price of 100 that the second half of the test pays.
    P::gold(99);
    Open("Orvek_UI_Storage");
    auto* chest = Screen<Orvek_UI_V_Storage>();
    Tap(At("UI_STORAGE/PackageLocks/SM_MINIMAP_CM_Lock_15"));
    Answer("DIALOG_Yes");
    EXPECT_EQ(chest->askedText, "Insufficient Gold.");
    EXPECT_TRUE(chest->bInDialogBox);
    Answer("DIALOG_Ok");
    // The number of open backpack slots is unchanged by the refused unlock.
    EXPECT_EQ(P::packageItemNumber, 10);
    P::gold(100);
    // This tap is only heard because the OK above released the screen.
    Tap(At("UI_STORAGE/PackageLocks/SM_MINIMAP_CM_Lock_15"));
    Answer("DIALOG_Yes");
    // One payment opens one slot, 10 to 11, although the lock that was tapped is numbered 15.
    EXPECT_EQ(P::packageItemNumber, 11);
    EXPECT_EQ(P::gold(), 0);
}

TEST_F(Screens, StoredItemsMoveAndStackBetweenBackpackAndChest) {
    P::packageItemList[0] = Item("bottle_blood_0001", 5);
    P::storageItemList[3] = Item("bottle_blood_0001", 3);
    P::storageItemList[4] = Item("helmet_warrior_0000");
    Open("Orvek_UI_Storage");
    Drag(At("UI_STORAGE/PackageFrames/SM_MINIMAP_CM_Frame_01"),
         At("UI_STORAGE/StorageFramesSpace/StorageFramesBoard/StorageFrames/SM_MINIMAP_CM_Frame_04"));
    EXPECT_EQ(Pack(0), "");
    // For things that stack, stoneLevel holds the count: 5 dropped on 3 gives 8. On a weapon the
    // same field is the level of its rune, as the enchanting test shows.
    EXPECT_EQ(P::storageItemList[3]->stoneLevel, 8);
    Drag(At("UI_STORAGE/StorageFramesSpace/StorageFramesBoard/StorageFrames/SM_MINIMAP_CM_Frame_05"),
         At("UI_STORAGE/PackageFrames/SM_MINIMAP_CM_Frame_02"));
    EXPECT_EQ(Pack(1), "helmet_warrior_0000");
    // The entry itself has to be gone, not left behind as a null item, because the lists are asked
    // by count whether a slot is filled.
    EXPECT_FALSE(P::storageItemList.count(4));
    // A drag on an empty chest frame scrolls the board, within its limits.
    auto* chest = Screen<Orvek_UI_V_Storage>();
    Drag(At("UI_STORAGE/StorageFramesSpace/StorageFramesBoard/StorageFrames/SM_MINIMAP_CM_Frame_31"),
         glm::vec2(300, 620));
    const float z = chest->storageNodeTrs->LocalPosition().z;
    // The small slack on both limits allows for float rounding when the board rests exactly at one
    // of them.
    EXPECT_GE(z, chest->zMin - 1e-4f);
    EXPECT_LE(z, chest->zMax + 1e-4f);
}

TEST_F(Screens, TheArmouryTakesNoMoneyItCannotHaveAndScrollsByItsBars) {
    // Exactly the price of the first bar, so that the purse is empty when the second is tried.
    P::gold(30);
    P::packageItemList[0] = Item("helmet_warrior_0000");
    Open("Orvek_UI_Shop_Armor");
    auto* shop = Screen<Orvek_UI_V_ArmorShop>();
    EXPECT_FLOAT_EQ(shop->zMin, 0);  // three swords do not scroll
    shop->ShowColumn(4);
    // With column 4 shown the limit is 3.54 - 7.49 = -3.95, against 0 for the short column above.
    // The limit has to be worked out anew whenever the column changes.
    EXPECT_NEAR(shop->zMin, 3.54f - 1.07f * 7, 1e-4f);
    // Back to the column the screen opened with, so that bars 0 and 1 are its goods and not those
    // of column 4.
    shop->ShowColumn(3);
    Drag(At(shop->Bar(0)), At("UI_SHOP_ARMOR/PackageFrames/SM_MINIMAP_CM_Frame_01"));
    Answer("DIALOG_Yes");
    EXPECT_EQ(Pack(1), "offhand_warrior_0001");  // the filled slot sends it to the lowest free one
    EXPECT_EQ(P::gold(), 0);
    Drag(At(shop->Bar(1)), At("UI_SHOP_ARMOR/PackageFrames/SM_MINIMAP_CM_Frame_03"));
    // Unlike the item shop, the armoury checks the money as the bar is dropped: the refusal comes
    // with no Yes before it.
    EXPECT_EQ(shop->askedText, "Insufficient Gold.");
    Answer("DIALOG_Ok");
    EXPECT_EQ(Pack(2), "");
}

TEST_F(Screens, GoodsAboveTheHerosLevelLieUnderARedCoverUntilHeReachesIt) {
    // The shop is looked up on every call because the test opens the scene twice, and a pointer
    // from the first opening would not be the shop on view. The shared material is returned, so
    // comparing it with iconMat tests that it is the very same object.
    auto material = [&](int slot) {
        auto* shop = Screen<Orvek_UI_V_ItemShop>();
        engine::Object* icon = Orvek_UI_V_Common::IconOf(shop->storageFramesTrs[static_cast<size_t>(slot)].Get());
        return icon->GetComponentInChildren<engine::Renderable>(true)->SharedMaterial();
    };
    P::lv = 1;
    Open("Orvek_UI_Shop_Item");
    const ItemRef healing = P::itemShopItemList[2];  // needs level 4
    ASSERT_EQ(healing->lv, 4);
    EXPECT_EQ(material(0), P::itemShopItemList[0]->iconMat);
    // The cover is a material of its own with the item's texture and a red tint. Tinting iconMat
    // itself would redden the item wherever else that material is used.
    EXPECT_EQ(material(2)->color, glm::vec4(1, 0, 0, 0.7f));
    EXPECT_EQ(material(2)->mainTexture, healing->iconMat->mainTexture);
    P::lv = 4;
    // The level is raised between two openings, so this checks what the screen decides as it
    // opens.
    Open("Orvek_UI_Shop_Item");
    EXPECT_EQ(material(2), healing->iconMat);
}

TEST_F(Screens, TheFirstRuneCostsItsPriceAndGivesTheWeaponItsKind) {
    P::gold(6000);
    P::packageItemList[0] = Item("mainhand_warrior_0101");
    Open("Orvek_UI_Shop_Enchant");
    auto* enchanter = Screen<Orvek_UI_V_Enchant>();
    // The tap chooses the weapon; the rune dragged to the centre afterwards is meant for it.
    Tap(At("UI_ENCHANT/PackageFrames/SM_MINIMAP_CM_Frame_01"));
    Drag(At("UI_ENCHANT/SM_MINIMAP_CM_IconEnchant_2"), At("UI_ENCHANT/EnchantCenterCover"));
    ASSERT_TRUE(enchanter->bInDialogBox);
    // The price is fixed when the question is put, before any gold is taken: 6000 - 5000 leaves
    // the 1000 checked after Yes.
    EXPECT_EQ(enchanter->enchantingPrice, 5000);
    Answer("DIALOG_Yes");
    EXPECT_EQ(P::gold(), 1000);
    // The rune is not set at once. These 185 steps are three seconds at sixty a second and five
    // more, after which there is a dialog for the OK to close.
    Steps(60 * 3 + 5);
    Answer("DIALOG_Ok");
    // IconEnchant_2 gives index 1, since the icons count from one and the stored kinds from zero.
    EXPECT_EQ(P::packageItemList[0]->stoneIndex, 1);
    EXPECT_EQ(P::packageItemList[0]->stoneLevel, 1);
    EXPECT_NE(Orvek_UI_V_Common::BadgeOf(
                  Orvek_UI_V_Common::IconOf(world.Find("UI_ENCHANT/PackageFrames/SM_MINIMAP_CM_Frame_01"))),
              nullptr);
    // Written straight to the item, to reach the top level without paying for each one on the way.
    P::packageItemList[0]->stoneLevel = 12;
    Drag(At("UI_ENCHANT/SM_MINIMAP_CM_IconEnchant_2"), At("UI_ENCHANT/EnchantCenterCover"));
    // Refused as the rune is dropped, before any price is asked.
    EXPECT_EQ(enchanter->askedText, "This rune is already at its max level.");
}

TEST_F(Screens, LearningAndResettingSkills) {
    P::lv = 5;
    P::passiveSkillPoint = 5;
    // One short of the reset's price of 1200.
    P::gold(1199);
    Open("Orvek_UI_PassiveSkill");
    auto* skills = Screen<Orvek_UI_V_PassiveSkill>();
    // No skill has been tapped yet, so Learn acts on the one chosen when the screen opens, the
    // first.
    Tap(At("UI_PASSIVE/SM_MINIMAP_SHOP_SKILL_Learn"));
    EXPECT_EQ(P::passiveSkillNodes[0].lv, 1);
    EXPECT_EQ(P::passiveSkillPoint, 4);
    // With three points spent a skill that needs four is not chosen.
    Tap(At("UI_PASSIVE/SkillTree/SM_MINIMAP_CM_Frame_03"));
    // A tap that is turned down leaves the earlier choice standing.
    EXPECT_EQ(skills->toPassiveSkillIndex, 0);
    Tap(At("UI_PASSIVE/SM_MINIMAP_SHOP_SKILL_Reset"));
    // The question comes before the gold is checked, so a reset that cannot be paid for needs two
    // answers, Yes and then OK.
    Answer("DIALOG_Yes");
    Answer("DIALOG_Ok");  // "Insufficient Gold."
    EXPECT_EQ(P::passiveSkillNodes[0].lv, 1);
    P::gold(1200);
    Tap(At("UI_PASSIVE/SM_MINIMAP_SHOP_SKILL_Reset"));
    Answer("DIALOG_Yes");
    EXPECT_EQ(P::passiveSkillNodes[0].lv, 0);
    // The point put into the first skill comes back, 4 + 1 = 5, and the count of used points
    // returns to zero with it. The two must change together.
    EXPECT_EQ(P::passiveSkillPoint, 5);
    EXPECT_EQ(P::passiveSkillPointUsed, 0);
    EXPECT_EQ(P::gold(), 0);
}

// The panel beside the tree: a name too long for a line goes on below it, and the longest description still ends
// above the Learn button.
TEST_F(Screens, EverySkillsNameAndDescriptionReadInLinesAboveTheLearnButton) {
    P::passiveSkillPointUsed = 24;  // every skill can be chosen
    Open("Orvek_UI_PassiveSkill");
    auto* skills = Screen<Orvek_UI_V_PassiveSkill>();
    engine::Object* learn = world.Find("UI_PASSIVE/SM_MINIMAP_SHOP_SKILL_Learn");
    ASSERT_NE(learn, nullptr);
    // Screen up is -z on the boards.
    const float learnTop =
        learn->Position().z - learn->GetComponent<engine::BoxCollider>()->Size().z * learn->LossyScale().z / 2;
    for (int slot = 0; slot < 11; ++slot) {
        // Two digits are needed to match the scene's names: slot 0 is Frame_01 and slot 10 is
        // Frame_11.
        Tap(At(fmt::format("UI_PASSIVE/SkillTree/SM_MINIMAP_CM_Frame_{:02d}", slot + 1)));
        // If the tap had not taken, the panel would still show the previous skill and the
        // measurements below would be of the wrong text.
        ASSERT_EQ(skills->toPassiveSkillIndex, slot);
        // The name's position leads the list and the description's lines follow in child order,
        // which must run from top to bottom for the gaps below to come out positive.
        std::vector<float> lines{skills->skillNameObj.Get()->Position().z};
        for (engine::Object* line : skills->skillDescObj.Get()->Children()) lines.push_back(line->Position().z);
        // A name and at least one line of description; with fewer the loop over the gaps would
        // check nothing.
        ASSERT_GE(lines.size(), 2u) << slot;
        const float pitch = 0.2f;  // a line's height on the board, less than any pitch the panel sets
        for (size_t i = 1; i < lines.size(); ++i) EXPECT_GE(lines[i] - lines[i - 1], pitch) << slot << " line " << i;
        // Positions are line centres, so half a line is added to get the bottom edge, and further
        // down the board means a larger z.
        EXPECT_LE(lines.back() + pitch / 2, learnTop) << slot;
    }
}

TEST_F(Screens, ASkillsDetailBoardKeepsEveryLineOnItAndApart) {
    // The longest skill text, whose written lines are wider than the board.
    ItemRef sword = Item("mainhand_warrior_0101");
    sword->skillName = "Warrior_DemonSlash";
    sword->skillLevel = 1;
    // The text is made from the skill's name and level, so both have to be set before this call.
    P::SetSkillDescription(*sword);
    P::equipmentItemList[6] = sword;
    Open("Orvek_UI_Equip");
    Tap(At("UI_EQUIP/EquipFrames/SM_MINIMAP_CM_Frame_07"));
    // A std::function, because the search calls itself and a lambda held in auto cannot name
    // itself while it is being defined. It goes depth first and returns the first object of that
    // name, or null.
    std::function<engine::Object*(engine::Object*, std::string_view)> under = [&](engine::Object* o,
                                                                                  std::string_view name) {
        for (engine::Object* c : o->Children()) {
            if (c->Name() == name) return c;
            if (engine::Object* found = under(c, name)) return found;
        }
        // The cast gives this return the same type as the two above; a bare nullptr would make the
        // lambda's deduced return types disagree.
        return static_cast<engine::Object*>(nullptr);
    };
    engine::Object* sheet = world.Find("UI_EQUIP");
    ASSERT_NE(sheet, nullptr);
    engine::Object* box = under(sheet, "SM_MINIMAP_CM_Dialogbox02");
    engine::Object* foot = under(sheet, "SM_MINIMAP_CM_Dialogbox01");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(foot, nullptr);
    // The board's right edge in the lines' own units (the boards' x runs toward the screen's left).
    const float rightEdge = foot->LocalPosition().x - foot->Child(0)->LocalScale().x / 2;
    std::vector<float> heights;
    for (engine::Object* line : box->Children()) {
        auto* text = line->GetComponent<Orvek_S_Font3D>();
        ASSERT_NE(text, nullptr);
        // A line starts at its x and runs toward smaller x, so its far end is x minus its width
        // and must not drop below the edge.
        EXPECT_GE(line->LocalPosition().x - text->Width(), rightEdge) << "a line runs past the board";
        heights.push_back(line->LocalPosition().z);
    }
    EXPECT_GT(heights.size(), 8u) << "the text is laid in more lines than it was written in";
    // Sorted so that neighbours in the list are neighbours on the board, whatever order the
    // children were made in.
    std::sort(heights.begin(), heights.end());
    // Letters of cell 0.45 stand about 0.38 tall with their outline.
    for (size_t i = 1; i < heights.size(); ++i) EXPECT_GE(heights[i] - heights[i - 1], 0.38f) << "line " << i;
}

TEST_F(Screens, AnExchangeSavesTheBackpackWithTheMoneyAndAnyEndFreesTheScreenBeneath) {
    P::diamond(25);
    P::packageItemList[0] = Item("helmet_warrior_0000");
    // Marks the exchange as open over another screen. The last check is that this mark is cleared
    // even though nobody pressed close.
    Orvek_Sys::InIAP(true);
    Open("Orvek_UI_IAP");
    auto* iap = Screen<Orvek_UI_V_IAP>();
    EXPECT_EQ(iap->exchange_diamondCount, 10);
    // A thousand gold for each diamond: 10 diamonds bring 10000, and 25 - 10 leaves the 15 checked
    // below.
    EXPECT_EQ(iap->exchange_goldCount, 10000);
    Tap(At("UI_IAP/ExchangeFrame/SM_MINIMAP_CM_DescBtn"));
    EXPECT_EQ(P::diamond(), 15);
    EXPECT_EQ(P::gold(), 10000);
    // What was saved comes back: the gold and the item bought before it.
    P::packageItemList.clear();
    P::gold(0);
    // Memory was emptied first, so whatever is found now can only come from the saves. Money and
    // backpack are loaded under separate names, which is why both have to be written by the
    // exchange.
    Orvek_GameData::LoadPlayerData("PlayerBase");
    Orvek_GameData::LoadPlayerData("Package");
    EXPECT_EQ(P::gold(), 10000);
    EXPECT_EQ(Pack(0), "helmet_warrior_0000");
    world.LoadScene("Orvek_UI_Storage");  // the exchange goes without its close button
    Steps(2);
    EXPECT_FALSE(Orvek_Sys::InIAP());
}

TEST_F(Screens, APressBesideTheTypedAmountPutsTheKeyboardAwayAndTheScreenAnswersAgain) {
    P::diamond(25);
    Orvek_Sys::InIAP(true);
    Open("Orvek_UI_IAP");
    Steps(90);  // the exchange frame slides in
    auto* iap = Screen<Orvek_UI_V_IAP>();
    // Both points are taken after the slide is over. Taken earlier they would be places that the
    // button and the field then move away from.
    const glm::vec2 exchange = At("UI_IAP/ExchangeFrame/SM_MINIMAP_CM_DescBtn");
    const glm::vec2 field = At("UI_IAP/ExchangeFrame/SM_MINIMAP_CM_IAP_Keyboard");
    // The order matters: the empty case expects the 7 that the case before it left.
    struct Case {
        const char* typed;
        int amount;                   // after the press that puts the keyboard away
    } cases[] = {{"7", 7}, {"", 7}};  // nothing typed keeps the amount there was
    for (const Case& c : cases) {
        Tap(field);
        ASSERT_TRUE(engine::TextKeyboard::Visible()) << c.typed;
        engine::TextKeyboard::Type(c.typed);
        // Gives the screen a step to take in the typed text before the press.
        Steps(1);
        // The press on Exchange only puts the keyboard away; the next one exchanges.
        Tap(exchange);
        EXPECT_FALSE(engine::TextKeyboard::Visible()) << c.typed;
        EXPECT_EQ(iap->exchange_diamondCount, c.amount) << c.typed;
        // The diamonds are untouched, which shows that the press was used up in closing the
        // keyboard.
        EXPECT_EQ(P::diamond(), 25) << c.typed;
    }
    Tap(exchange);
    // This press does exchange, for the kept amount: 25 - 7 = 18.
    EXPECT_EQ(P::diamond(), 18);
}

TEST_F(Screens, ClosingDressesTheLocalHeroNotAMate) {
    // Made before the local hero, and with the same tag, so that a search by tag alone would
    // settle on the wrong one.
    engine::Object* mate = world.CreateObject("Mate");
    mate->SetTag("tagCharacter");
    engine::Object* me = world.CreateObject("Me");
    me->SetTag("tagCharacter");
    EXPECT_EQ(Orvek_UI_V_ItemScreen::LocalHero(), mate);  // solo: the one hero there is
    CoopScreens::MySelfObject = [me] { return me; };
    EXPECT_EQ(Orvek_UI_V_ItemScreen::LocalHero(), me);
    // The hook is static and its lambda holds a pointer into this test's world, so it has to be
    // cleared before that world goes.
    CoopScreens::MySelfObject = nullptr;
}

}  // namespace
