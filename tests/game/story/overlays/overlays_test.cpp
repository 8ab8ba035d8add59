// The guided overlays over their real screens: only the asked touch acts, each step leads to the next, and the
// screen's close button ends them.

#include <gtest/gtest.h>

#include "game/core/save/game_data.h"
#include "game/inventory/screen_fixture.h"
#include "game/story/overlays/armor_overlay.h"
#include "game/story/overlays/enchant_overlay.h"
#include "game/story/overlays/equip_overlay.h"
#include "game/story/overlays/skill_overlay.h"

namespace {

class Overlays : public ScreenTest {
protected:
    engine::Object* Root(const char* name) { return world.Find(name); }
    void CloseWith(const char* root) {
        Tap(At(std::string(root) + "/SM_MINIMAP_CM_Cancel"));
        Steps(2);
    }
};

TEST_F(Overlays, TheEquipmentOverlayWearsTheSwordReadsTenTipsAndCloses) {
    P::packageItemList[0] = P::CreateAnItem("mainhand_warrior_0101", std::string());
    int closed = 0;
    Orvek_TutorUI_Equip::closeCallback = [&] { ++closed; };
    Open("Orvek_TutorUI_Equip");
    auto* ov = world.FindObjectOfType<Orvek_TutorUI_Equip>();
    ASSERT_NE(ov, nullptr);
    EXPECT_EQ(ov->curStep, Orvek_TutorUI_Equip::EQUIP);
    // Before the last step the close button does nothing; a drop on another frame puts the sword back.
    Tap(At("UI_EQUIP/SM_MINIMAP_CM_Cancel"));
    Drag(At("UI_EQUIP/PackageFrames/SM_MINIMAP_CM_Frame_01"), At("UI_EQUIP/EquipFrames/SM_MINIMAP_CM_Frame_01"));
    EXPECT_EQ(ov->curStep, Orvek_TutorUI_Equip::EQUIP);
    EXPECT_TRUE(P::packageItemList.count(0));
    Drag(At("UI_EQUIP/PackageFrames/SM_MINIMAP_CM_Frame_01"), At("UI_EQUIP/EquipFrames/SM_MINIMAP_CM_Frame_08"));
    EXPECT_EQ(ov->curStep, Orvek_TutorUI_Equip::PANEL);
    ASSERT_TRUE(P::equipmentItemList.count(7));
    for (int i = 0; i < 9; ++i) Tap({568, 320});
    EXPECT_EQ(ov->curInfoIndex, 9);
    Tap({568, 320});
    EXPECT_EQ(ov->curStep, Orvek_TutorUI_Equip::CLOSE);
    // A press elsewhere released on the button does not close; a press and release on it does.
    Drag({568, 320}, At("UI_EQUIP/SM_MINIMAP_CM_Cancel"));
    EXPECT_TRUE(Root("UI_EQUIP"));
    CloseWith("UI_EQUIP");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Root("UI_EQUIP"));
    Orvek_TutorUI_Equip::closeCallback = nullptr;
}

TEST_F(Overlays, WithNothingInTheFirstSlotTheOverlaysCanStillBeClosed) {
    for (const char* scene : {"Orvek_TutorUI_Equip", "Orvek_TutorUI_Shop_Enchant"}) {
        P::packageItemList.clear();
        Open(scene);
        const char* root = std::string(scene) == "Orvek_TutorUI_Equip" ? "UI_EQUIP" : "UI_ENCHANT";
        ASSERT_TRUE(Root(root)) << scene;
        CloseWith(root);
        EXPECT_FALSE(Root(root)) << scene;
    }
}

// A hero with points pays one for the lesson's learn and gets it back from the reset; one who has none yet (the
// screen opened on a new profile) pays nothing, so the count never reads below zero.
TEST_F(Overlays, TheSkillOverlayLearnsAndResetsForNothing) {
    const struct { int lv, points, afterLearn; } cases[] = {{5, 5, 4}, {1, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        P::lv = c.lv;
        P::passiveSkillPoint = c.points;
        P::gold(0);
        Open("Orvek_TutorUI_PassiveSkill");
        auto* ov = world.FindObjectOfType<Orvek_TutorUI_PassiveSkill>();
        ASSERT_NE(ov, nullptr);
        Tap(At("UI_PASSIVE/SkillTree/SM_MINIMAP_CM_Frame_02"));  // only the first skill is accepted
        EXPECT_EQ(ov->curStep, Orvek_TutorUI_PassiveSkill::CLICK);
        Tap(At("UI_PASSIVE/SkillTree/SM_MINIMAP_CM_Frame_01"));
        Tap(At("UI_PASSIVE/SM_MINIMAP_SHOP_SKILL_Learn"));
        EXPECT_EQ(P::passiveSkillPoint, c.afterLearn);
        EXPECT_EQ(P::passiveSkillNodes[0].lv, 1);
        Tap(At("UI_PASSIVE/SM_MINIMAP_SHOP_SKILL_Reset"));
        ASSERT_TRUE(ov->modal);
        Tap(At(world.Find("DIALOG_No")));  // only Yes ends the question
        EXPECT_TRUE(ov->modal);
        Answer("DIALOG_Yes");
        EXPECT_EQ(P::passiveSkillPoint, c.points);
        EXPECT_EQ(P::passiveSkillPointUsed, 0);
        EXPECT_EQ(P::passiveSkillNodes[0].lv, 0);
        EXPECT_EQ(P::gold(), 0);
        EXPECT_EQ(ov->curStep, Orvek_TutorUI_PassiveSkill::CLOSE);
        CloseWith("UI_PASSIVE");
        EXPECT_FALSE(Root("UI_PASSIVE"));
    }
}

TEST_F(Overlays, TheEnchantOverlaySocketsAFreeRune) {
    P::gold(0);
    P::packageItemList[0] = P::CreateAnItem("mainhand_warrior_0101", std::string());
    Open("Orvek_TutorUI_Shop_Enchant");
    auto* ov = world.FindObjectOfType<Orvek_TutorUI_Enchant>();
    Tap(At("UI_ENCHANT/PackageFrames/SM_MINIMAP_CM_Frame_01"));
    ASSERT_EQ(ov->curStep, Orvek_TutorUI_Enchant::ENCHANT);
    Drag(At("UI_ENCHANT/SM_MINIMAP_CM_IconEnchant_1"), At("UI_ENCHANT/Board"));  // not on the weapon: stays
    EXPECT_FALSE(ov->modal);
    Drag(At("UI_ENCHANT/SM_MINIMAP_CM_IconEnchant_1"), At("UI_ENCHANT/EnchantCenterCover"));
    ASSERT_TRUE(ov->modal);
    EXPECT_EQ(ov->level, 1);
    Answer("DIALOG_Yes");
    Steps(60 * 3 + 5);
    Answer("DIALOG_Ok");
    EXPECT_EQ(P::packageItemList[0]->stoneIndex, 0);
    EXPECT_EQ(P::packageItemList[0]->stoneLevel, 1);
    EXPECT_EQ(P::gold(), 0);
    CloseWith("UI_ENCHANT");
    EXPECT_FALSE(Root("UI_ENCHANT"));
}

TEST_F(Overlays, TheArmourOverlayNeverTakesMoreGoldThanThereIs) {
    P::gold(12);
    P::packageItemList[0] = P::CreateAnItem("helmet_warrior_0000", std::string());
    Open("Orvek_TutorUI_Shop_Armor");
    auto* ov = world.FindObjectOfType<Orvek_TutorUI_ArmorShop>();
    auto* shop = world.FindObjectOfType<Orvek_UI_V_ArmorShop>();
    Tap(At("UI_SHOP_ARMOR/TabSlot_2/SM_MINIMAP_SHOP_GEAR_Button02"));
    EXPECT_EQ(ov->curStep, Orvek_TutorUI_ArmorShop::CLICK);
    Tap(At("UI_SHOP_ARMOR/TabSlot_4/SM_MINIMAP_SHOP_GEAR_Button04"));
    ASSERT_EQ(ov->curStep, Orvek_TutorUI_ArmorShop::BUY);
    ASSERT_GT(P::armorShopItemList_Offhand[0]->gold, 12);
    Drag(At(shop->Bar(0)), At("UI_SHOP_ARMOR/PackageFrames/SM_MINIMAP_CM_Frame_01"));
    Answer("DIALOG_Yes");
    EXPECT_EQ(P::gold(), 0);
    ASSERT_TRUE(P::packageItemList.count(1));  // the filled slot sends it to the lowest free one
    EXPECT_EQ(P::packageItemList[1]->serial, "offhand_warrior_0001");
    EXPECT_EQ(ov->curStep, Orvek_TutorUI_ArmorShop::CLOSE);
    CloseWith("UI_SHOP_ARMOR");
    EXPECT_FALSE(Root("UI_SHOP_ARMOR"));
}

}  // namespace
