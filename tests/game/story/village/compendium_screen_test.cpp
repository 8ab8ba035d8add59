// The compendium from its baked scene, touched where its camera shows it: the monster page covers the board and
// answers for everything beneath it.

#include <gtest/gtest.h>

#define INVENTORY_TEST_ASSETS VILLAGE_TEST_ASSETS
#include "game/inventory/screen_fixture.h"

namespace {

class CompendiumScreen : public ScreenTest {};

TEST_F(CompendiumScreen, ATapOnTheMonsterPageClosesItAndReachesNoButtonHiddenUnderIt) {
    P::ltKnownEnemy = {"Monster1"};
    Open("Orvek_Scene_Beastiary");
    engine::Object* page = world.Find("BEASTIARY/MonsterData");
    ASSERT_NE(page, nullptr);
    const glm::vec2 cancel = At("BEASTIARY/SM_MINIMAP_CM_Cancel");
    const glm::vec2 turn = At("BEASTIARY/SM_TEACHING_arrowhead_R");
    auto open = [&] {
        Tap(At("BEASTIARY/Panel1/MINIMAP_SHOP_BEASTIARY"));
        Steps(30);  // the page slides up in 0.35 s
        return page->LocalPosition().y > 0;
    };
    // Where the cancel button lies: the page closes, the compendium stays.
    ASSERT_TRUE(open());
    Tap(cancel);
    Steps(30);
    EXPECT_NE(world.Find("BEASTIARY"), nullptr);
    EXPECT_LT(page->LocalPosition().y, -5) << "the page closed";
    // Where the page-turning arrow lies: the page closes and the first page of monsters stays.
    ASSERT_TRUE(open());
    Tap(turn);
    Steps(30);
    EXPECT_LT(page->LocalPosition().y, -5);
    EXPECT_TRUE(open()) << "the met monster's panel is still on the page shown";
}

}  // namespace
