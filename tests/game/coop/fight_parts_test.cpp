// The co-op death screen's countdown and its ankh, the arrow's place on the screen, and what a copy's replica
// takes from a peer: only the game's own equipment and lights, a clip the model has, and lights that replace
// the last ones.

#include <gtest/gtest.h>

#include "engine/animation/animation.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/coop/fight/arrow.h"
#include "game/coop/fight/game_over_multi.h"
#include "game/coop/fight/spawner.h"
#include "game/coop/fight/warrior_network.h"
#include "game/core/core_fixture.h"
#include "game/core/profile/player_pref.h"
#include "game/screens/flow/links.h"
#include "game/screens/flow/ray_screen.h"
#include "net/room_model.h"

namespace {

using P = Orvek_PlayerPref;

// Builds the death screen's object tree by hand and wires the component's references to it, so
// countdown, ankh and touch can be driven directly. The backpack and the revive hook are static,
// so each test must start and end with them reset.
class CoopDeathScreen : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::Time::Reset();
        P::tempInited = true;
        P::packageItemList.clear();
        root = world.CreateObject("GAMEOVERMULTI");
        board = world.CreateObject("Board", root);
        bar = world.CreateObject("BarFill", world.CreateObject("BarHolder", board));
        // The full width is 2 rather than 1, so the countdown test can tell a bar scaled from its
        // starting size from one set to the bare fraction of time left.
        bar->SetLocalScale({2, 1, 1});
        ankh = world.CreateObject("ankh", world.CreateObject("ReviveSpot", board));
        leave = world.CreateObject("leave", world.CreateObject("WaitSpot", board));
        map = world.CreateObject("map", board);
        screen = board->AddComponent<Orvek_UI_GameOverMulti>();
        screen->reliveBarTrs = bar;
        screen->reliveButtonCol = ankh;
        screen->waitingBackButtonCol = leave;
        screen->toMapButtonCol = map;
    }
    void TearDown() override {
        // The hook set by a test captures that test's locals by reference, so it must not outlive
        // the test.
        CoopScreens::ReviveMySelf = nullptr;
        CoreTest::TearDown();
    }
    // Fills one backpack slot with a stack of ankhs; the size of the stack is kept in stoneLevel.
    // A stack already in that slot is replaced.
    void Ankhs(int slot, int count) {
        auto item = std::make_shared<GameItemsNode>();
        item->serial = Orvek_UI_GameOverMulti::kAnkh;
        item->stoneLevel = count;
        P::packageItemList[slot] = item;
    }
    engine::World world;
    engine::Object *root, *board, *bar, *ankh, *leave, *map;
    Orvek_UI_GameOverMulti* screen;
};

TEST_F(CoopDeathScreen, TheBarShrinksForAMinuteAndThenOnlyTheMapIsLeft) {
    world.Step();
    EXPECT_NEAR(Orvek_UI_GameOverMulti::timeToRelive, 60, 0.02f) << "a minute, counted from the first frame";
    // Subtracting 30 from whatever is left brings the clock to exactly 30 seconds, however much
    // the first frame took. The bar is then 2 * 30 / 60 = 1 wide.
    screen->Countdown(Orvek_UI_GameOverMulti::timeToRelive - 30);
    EXPECT_FLOAT_EQ(bar->LocalScale().x, 1) << "half the time, half the bar";
    // Uses up the remaining 30 seconds, so the countdown reaches zero.
    screen->Countdown(30);
    world.Step();
    EXPECT_FALSE(screen->reliveButtonCol.Get()) << "the ankh button is gone";
    EXPECT_FALSE(screen->waitingBackButtonCol.Get());
    EXPECT_FALSE(screen->reliveBarTrs.Get());
    EXPECT_TRUE(screen->toMapButtonCol.Get());
}

TEST_F(CoopDeathScreen, AnAnkhIsSpentOnlyWhenItRevivesTheHero) {
    Ankhs(3, 2);
    Ankhs(7, 1);
    world.Step();
    EXPECT_EQ(screen->ankhCount, 3) << "every stack counts";

    bool revives = false;
    int asked = 0;
    // Stands in for the revival: it counts each request and answers with the current value of
    // revives, so the test can switch from refusal to success without replacing the hook.
    CoopScreens::ReviveMySelf = [&] { return ++asked, revives; };
    // The hook is asked first and the ankh paid only on a yes, so a refusal leaves all three in
    // the backpack.
    EXPECT_FALSE(screen->SpendAnkh());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Orvek_UI_GameOverMulti::CountAnkhs(), 3) << "nobody was revived: the ankh stays";

    revives = true;
    EXPECT_TRUE(screen->SpendAnkh());
    EXPECT_EQ(P::packageItemList.at(3)->stoneLevel, 1) << "the first stack found pays";
    // Slot 3 held two: the first revival leaves one, this one takes the last and removes the slot.
    // Slot 7 still has its single ankh.
    EXPECT_TRUE(screen->SpendAnkh());
    EXPECT_FALSE(P::packageItemList.count(3)) << "an empty stack leaves the backpack";
    EXPECT_EQ(Orvek_UI_GameOverMulti::CountAnkhs(), 1);

    P::packageItemList.clear();
    EXPECT_FALSE(screen->SpendAnkh()) << "with no ankh nothing happens";
    // The three requests are the refusal and the two revivals; with an empty backpack the hook is
    // not asked at all.
    EXPECT_EQ(asked, 3);
}

TEST_F(CoopDeathScreen, AFingerDownOnTheMapButtonPlaysItsPressAndOnlyThere) {
    // All three buttons get the same clip, so a button that stays still does so because of the
    // touch handling and not for want of an animation.
    for (engine::Object* button : {ankh, leave, map}) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = "button";
        clip->length = 0.3f;
        button->AddComponent<engine::Animation>()->AddClip(clip, "button");
    }
    world.Step();
    auto pressed = [](engine::Object* o) { return o->GetComponent<engine::Animation>()->IsPlaying("button"); };
    // The touch is reported as handled on all three buttons, even on the two that play nothing.
    for (engine::Object* button : {ankh, leave, map}) EXPECT_TRUE(screen->OnTouchHit(flow::kBegan, button));
    EXPECT_TRUE(pressed(map));
    EXPECT_FALSE(pressed(ankh)) << "the ankh button acts on release alone";
    EXPECT_FALSE(pressed(leave));
}

TEST(CoopArrow, TheArrowSitsOverItsTargetOrWaitsAtTheEdgeTowardIt) {
    using L = Orvek_UI_NetworkOtherPlayerLocation;
    const L::Rect wide = L::RegionFor(false);
    // The camera looks toward -z, 45 degrees down: a point straight ahead on its axis is the screen's centre.
    L::Placement centre = L::Place({0, -6.36f, -6.36f}, wide);
    EXPECT_NEAR(centre.x, 0, 1e-4);
    EXPECT_NEAR(centre.y, 0, 1e-4);
    EXPECT_FALSE(centre.clamped);
    // Far toward -x is far to the right of the screen: held at the edge.
    L::Placement right = L::Place({-40, -6.36f, -6.36f}, wide);
    EXPECT_TRUE(right.clamped);
    // The region is a corner plus a size, so its right edge is x + width.
    EXPECT_FLOAT_EQ(right.x, wide.x + wide.width);
    // Along the view axis this point lies at (6.36 - 20) * 0.707, about -9.6, so it is behind the
    // camera, where a plain projection would flip it to the wrong side.
    L::Placement behind = L::Place({0, -6.36f, 20}, wide);
    EXPECT_TRUE(behind.clamped);
    EXPECT_FLOAT_EQ(behind.y, -0.5f) << "behind the camera shows at the bottom edge";
    EXPECT_FLOAT_EQ(L::RegionFor(true).width, 1.333f) << "the larger screens are 4:3";
}

TEST(CoopReplica, APeersTextNamesOnlyTheGamesOwnEquipmentAndLights) {
    using R = Orvek_PlayerSync;
    for (const char* good :
         {"FBX/Equipment/helmet/SM_helmet_warrior_0001", "FBX/Equipment/mainhand/SM_mainhand_warrior_0302"})
        EXPECT_TRUE(R::IsEquipmentPath(good)) << good;
    // Each path breaks the pattern in its own way: a boots model in the helmet folder, a climb out
    // of the equipment folder, a prefab from elsewhere, and an extra part after a valid name.
    for (const char* bad : {"FBX/Equipment/helmet/SM_boots_warrior_0001", "FBX/Equipment/../../scenes/Orvek_UI_Map",
                            "Prefabs/level door/level door_pfb", "FBX/Equipment/helmet/SM_helmet_warrior_0001/x", ""})
        EXPECT_FALSE(R::IsEquipmentPath(bad)) << bad;
    EXPECT_TRUE(R::IsWeaponLightPath("Prefabs/sword light/attack_02/attack_02_b/attack_02_b_pfb"));
    // The shape is right but the parts disagree: an attack_03 light under the attack_02 folder.
    // Matching each part alone would let it through.
    EXPECT_FALSE(R::IsWeaponLightPath("Prefabs/sword light/attack_02/attack_03_b/attack_03_b_pfb"));
    EXPECT_FALSE(R::IsWeaponLightPath("FBX/Character/Boar/Boar_pfb_network"));
    EXPECT_TRUE(R::IsEquipmentName("SM_plastron_warrior_0000"));
    EXPECT_FALSE(R::IsEquipmentName("Main Camera"));
}

TEST(CoopReplica, AMembersNewWeaponLightsReplaceTheOldOnesAndOnlyItsOwnCommandsCount) {
    engine::World world;
    engine::Object* avatar = world.CreateObject("Avatar");
    engine::Object* model = world.CreateObject("MainCharacter_Torvan_pfb", avatar);
    std::vector<engine::Object*> holders;
    for (const char* name : {"weapon_light_01", "weapon_light_02", "weapon_light_03"}) {
        holders.push_back(world.CreateObject(name, avatar));
        // Every holder starts with one light, so a count of 1 means untouched and 0 means cleared
        // with nothing added.
        world.CreateObject("old_light", holders.back());
    }
    auto* replica = avatar->AddComponent<Orvek_PlayerSync>();
    replica->m_characterObj = model;
    // The replica stands for member 7; commands are matched against this id by their sender.
    replica->m_uID = 7;

    Orvek_BindWeaponLightDatas lights;
    // None of the three may produce a light. The second has the same form as the light path
    // accepted in the test above, so it covers a well-formed name that still yields nothing.
    lights.m_lightPaths = {"scenes/Orvek_UI_Map", "Prefabs/sword light/attack_02/attack_02_a/attack_02_a_pfb",
                           "../outside"};
    lights.m_sender = std::make_shared<net::RNetUser>(8, "SV00008");
    replica->OnBindWeaponLight(lights);
    world.Step();
    for (engine::Object* h : holders) EXPECT_EQ(h->ChildCount(), 1) << "another member's lights change nothing";

    lights.m_sender = std::make_shared<net::RNetUser>(7, "SV00007");
    // The same command is sent again with only the sender changed, so the different outcome can
    // come from nothing but the sender's id. The old lights go even though no new one takes their
    // place.
    replica->OnBindWeaponLight(lights);
    world.Step();
    for (engine::Object* h : holders)
        EXPECT_EQ(h->ChildCount(), 0)
            << "the old lights go, and a light that is not the game's or not there is left out";
}

// Difficulties from 5 up map to the Multi nodes with an offset of 4, so 5 gives Multi01 and 9
// gives Multi05. The value 4 is a gap between the two groups, and it is tested along with both
// ends of the range.
TEST(CoopWaveNodes, EachRoomDifficultyHasItsWaveNode) {
    using S = Orvek_EnemyWaveController_Network;
    EXPECT_STREQ(S::WaveNodeName(1), "Knight_Monsters");
    EXPECT_STREQ(S::WaveNodeName(3), "Martyr_Monsters");
    EXPECT_STREQ(S::WaveNodeName(5), "Multi01_Monsters");
    EXPECT_STREQ(S::WaveNodeName(9), "Multi05_Monsters");
    for (int none : {0, 4, 10, -1}) EXPECT_STREQ(S::WaveNodeName(none), "") << none;
}

}  // namespace
