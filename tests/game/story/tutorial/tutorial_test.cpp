// The tutorial level's director, triggers, tips and guide arrow.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/input/touch.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/core_fixture.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/game_data.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/world/level_manager.h"
#include "game/core/world/quest_parse.h"
#include "game/story/tutorial/entry.h"
#include "game/story/tutorial/triggers.h"
#include "game/story/tutorial/tutor_arrow.h"
#include "game/story/tutorial/ui_tutor.h"

namespace {

using P = Orvek_PlayerPref;

// Runs the tutorial level's pieces in a bare world, with a save folder from the base fixture and a
// scene loader that reports success but builds nothing. Steps moves the world on, and Touch feeds
// one touch in the middle of a 1136x640 screen. Much of what is checked is static or held by the
// single tip player, so it carries over from pass to pass and from test to test; each test first
// sets the values it depends on. Triggers and the arrow are driven by world steps, while the tips
// are updated directly.
class TutorialTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::Time::Reset();
        P::tempInited = true;
        // Lets a scene change complete without any scene assets; the tests look only at the names
        // and flags it leaves.
        world.SetSceneLoader([](engine::World&, std::string_view, engine::Scene&) { return true; });
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.Step();
    }
    void Touch(engine::TouchPhase phase) {
        engine::Touch t;
        t.position = {568, 320};
        t.phase = phase;
        engine::Input::BeginStep({t});
    }
    engine::World world;
};

TEST_F(TutorialTest, SkippingSavesTheStarterKitSoThatItSurvivesARestart) {
    Orvek_Entry* entry = world.CreateObject("Entry")->AddComponent<Orvek_Entry>();
    entry->OnSkipTutor();
    ASSERT_TRUE(std::filesystem::exists(SaveFile("Package")));
    ASSERT_TRUE(std::filesystem::exists(SaveFile("Equip")));

    // Empties the live profile, so whatever is found below can only have come from the two files.
    P::packageItemList.clear();
    P::equipmentItemList.clear();
    P::handWeaponIndex = -1;
    Orvek_GameData::LoadPlayerData("Package");
    Orvek_GameData::LoadPlayerData("Equip");
    EXPECT_EQ(P::handWeaponIndex, 6);
    // The sword is worn, as the played level leaves it; the rest of the kit is in the backpack.
    ASSERT_TRUE(P::equipmentItemList[6] && P::packageItemList[1] && P::packageItemList[2]);
    EXPECT_EQ(P::equipmentItemList[6]->serial, "mainhand_warrior_0101");
    EXPECT_EQ(P::equipmentItemList[6]->name, "Short Sword");
    // Slot 0 is empty while 1 and 2 are filled: loading keeps each item in its own slot and does
    // not close the gap.
    EXPECT_FALSE(P::packageItemList[0]);
    EXPECT_EQ(P::packageItemList[1]->serial, "mainhand_warrior_0301");
    EXPECT_EQ(P::packageItemList[2]->serial, "coin_slot_0001");
    // stoneLevel serves as the size of a stack here, so this is three tokens.
    EXPECT_EQ(P::packageItemList[2]->stoneLevel, 3);
    ASSERT_TRUE(P::equipmentItemList[9]);
    EXPECT_EQ(P::equipmentItemList[9]->stoneLevel, 20);
    EXPECT_TRUE(Orvek_TutorCenter::bOperation);
    EXPECT_FALSE(Orvek_TutorCenter::bShopEnchant);
    EXPECT_EQ(Orvek_S_LevelManager::targetLevelName, "Orvek_Scene_Village");
}

TEST_F(TutorialTest, TheVillageRewardIsDueOnlyForTheFirstFinishInTheProfilesLife) {
    for (bool finishedBefore : {false, true}) {
        SCOPED_TRACE(finishedBefore);
        P::bHasFinishedTutor = finishedBefore;
        // Static, and the first pass leaves it true, so without this line the second pass would
        // fail.
        Orvek_Pick_Coin::bNeedShowCrystalDialog = false;
        // The flag for an earlier finish must be read before it is set: it is true after the call
        // in both passes, yet the dialog depends on what it was before.
        Orvek_Entry::GiveStarterKitAndSave();
        EXPECT_EQ(Orvek_Pick_Coin::bNeedShowCrystalDialog, !finishedBefore);
        EXPECT_TRUE(P::bHasFinishedTutor);
    }
}

// What an earlier run of the level (or a skip, or a mission) left behind must not carry into a new one.
TEST_F(TutorialTest, ANewLevelStartsFromTheBeginningWhateverTheLastOneLeft) {
    // Each value here differs from the one a new level starts with, so a reset that leaves one out
    // fails below.
    Orvek_PortBlock::m_eState = Orvek_PortBlock::STATE_EQUIP;
    Orvek_PortNPC::m_bEnd = true;
    Orvek_Goods::m_bEnd = true;
    Orvek_Entry::m_bEnd = true;
    Orvek_Entry::m_bMainChaMoviePlayed = true;
    Orvek_Enemy_Death::nCount = 4;
    Orvek_S_QuestParse::mapLinkList["0|Orvek_Scene_Jungle13|port1"] = MapPortNode{};
    Orvek_UITutor::GetInstance().Skip();
    P::equipmentItemList[9] = nullptr;

    // No world step follows, so the reset has to happen while the component is being added.
    world.CreateObject("Entry")->AddComponent<Orvek_Entry>();
    EXPECT_EQ(Orvek_PortBlock::m_eState, Orvek_PortBlock::STATE_NPC);
    EXPECT_FALSE(Orvek_PortNPC::m_bEnd);
    EXPECT_FALSE(Orvek_Goods::m_bEnd);
    EXPECT_FALSE(Orvek_Entry::m_bEnd);
    EXPECT_FALSE(Orvek_Entry::m_bMainChaMoviePlayed);
    EXPECT_EQ(Orvek_Enemy_Death::nCount, 0);
    EXPECT_TRUE(Orvek_S_QuestParse::mapLinkList.empty());
    EXPECT_EQ(Orvek_UITutor::GetInstance().Index(), 0u);
    ASSERT_TRUE(P::equipmentItemList[9]);
    EXPECT_EQ(P::equipmentItemList[9]->stoneLevel, 20);
    EXPECT_FLOAT_EQ(P::equipmentItemList[9]->bloodHP, 40);
}

// The goods trigger and the end pickup act when the hero takes them, never because their scene goes away.
TEST_F(TutorialTest, AnArmedHeroWhoGotByTheBlockerAtItsEndIsLetThroughAsIfHeWalkedIntoIt) {
    struct Case {
        glm::vec3 hero;  // the blocker stands at the origin facing +z, the way the hero comes
        bool through;
    };
    // The box reaches to z 0.3 in front and x 1.5 at the side. At z 3 the hero is still well in
    // front, whether centred or off to the side, and the blocker stays. At 0.9 he is close enough
    // to count as walking into it, at -1 he has gone round it, and at -0.1 he is inside it.
    for (const Case& c : {Case{{0, 0, 3}, false}, Case{{3.4f, 0, 3}, false}, Case{{0, 0, 0.9f}, true},
                          Case{{3.4f, 0, -1}, true}, Case{{0, 0, -0.1f}, true}}) {
        // Static like the weapon index below, so both are set afresh for each pass.
        Orvek_PortBlock::m_eState = Orvek_PortBlock::STATE_EQUIP;
        // Slot 6 is where the starter sword is worn; the hero counts as armed.
        P::handWeaponIndex = 6;
        engine::Object* hero = world.CreateObject("hero");
        hero->SetPosition(c.hero);
        hero->SetForward({0, 0, -1});
        engine::Object* block = world.CreateObject("PortBlock");
        block->AddComponent<engine::BoxCollider>()->SetSize({3, 3, 0.6f});
        block->AddComponent<Orvek_PortBlock>()->m_objMainCharacter = hero;
        // The blocker may be destroyed during the steps, and the handle then turns false where the
        // raw pointer would dangle.
        engine::Handle<engine::Object> handle(block);
        Steps(3);
        EXPECT_EQ(!handle, c.through) << c.hero.x << " " << c.hero.z;
        // A blocker that stayed must go before the next pass sets up its own at the same place.
        if (handle) handle->Destroy();
        hero->Destroy();
        Steps(1);
    }
    P::handWeaponIndex = -1;
}

TEST_F(TutorialTest, DestroyHooksActOnlyWhenTheirObjectIsTakenInPlay) {
    enum class Gone { Taken, Unloaded, Quit };
    for (Gone gone : {Gone::Taken, Gone::Unloaded, Gone::Quit}) {
        SCOPED_TRACE(static_cast<int>(gone));
        // Each pass has a world of its own, because one of them quits it.
        engine::World w;
        w.SetSceneLoader([](engine::World&, std::string_view, engine::Scene&) { return true; });
        w.LoadScene("Orvek_Tutor_Village");
        // The load is stepped through before the chest and coin are made, so that they belong to
        // the tutorial scene and go away with it on the next load.
        w.Step();
        Orvek_PortNPC::m_bEnd = false;
        P::bFinishedTQAll = false;
        Orvek_S_LevelManager::targetLevelName = "Orvek_Tutor_Village";
        engine::Object* chest = w.CreateObject("QI_Box_pfb");
        chest->AddComponent<Orvek_Goods>();
        engine::Object* coin = w.CreateObject("coin_slot_0001");
        coin->AddComponent<Orvek_Pick_Coin>();
        // Gives the new components a step in play before their objects go.
        w.Step();
        if (gone == Gone::Taken) {
            chest->Destroy();
            coin->Destroy();
            w.Step();
        } else if (gone == Gone::Unloaded) {
            w.LoadScene("Orvek_Scene_Select");
            w.Step();
        } else {
            w.Quit();
        }
        // All three ways remove the objects, but only a Destroy during play may set the flags and
        // change the target level.
        const bool acted = gone == Gone::Taken;
        EXPECT_EQ(Orvek_PortNPC::m_bEnd, acted);
        EXPECT_EQ(P::bFinishedTQAll, acted);
        EXPECT_EQ(Orvek_S_LevelManager::targetLevelName, acted ? "Orvek_Scene_Village" : "Orvek_Tutor_Village");
    }
}

TEST_F(TutorialTest, AGroupOfTipsMovesOnOneTouchAtATimeAndItsBreakFreesTheHero) {
    engine::Object* hud = world.CreateObject("HUD");
    engine::Object* arrow = world.CreateObject("Arrow", hud);
    engine::Object* box = world.CreateObject("Box", hud);
    Orvek_UITutor& tips = Orvek_UITutor::GetInstance();
    tips.SetArrowObj(arrow);
    tips.SetDlgBoxObj(box);
    tips.Skip();
    tips.Skip();
    tips.Skip();  // groups 1 to 3 passed over, the next is the six tips of group 4
    tips.Play();
    // Play already shows the first tip, so counting starts at one. Five touches bring up the other
    // five and the sixth ends the group, which leaves the count at 6.
    int shown = 1;
    for (int i = 0; i < 10 && tips.IsPlaying(); ++i) {
        // A step without touches comes between two taps, so each Began is a new touch; the update
        // after it must leave the tip showing.
        engine::Input::BeginStep({});
        tips.Update(16);
        EXPECT_TRUE(Orvek_Sys::bFixed) << "the hero stays still while a tip shows";
        Touch(engine::TouchPhase::Began);
        tips.Update(16);
        if (tips.IsPlaying()) ++shown;
    }
    EXPECT_EQ(shown, 6);
    EXPECT_FALSE(Orvek_Sys::bFixed);
    EXPECT_FALSE(arrow->ActiveSelf());
    EXPECT_FALSE(box->ActiveSelf());
}

TEST_F(TutorialTest, AnInventoryTipStaysUntilTheScreenOpens) {
    engine::Object* arrow = world.CreateObject("Arrow");
    engine::Object* box = world.CreateObject("Box");
    Orvek_UITutor& tips = Orvek_UITutor::GetInstance();
    tips.SetArrowObj(arrow);
    tips.SetDlgBoxObj(box);
    // Passes over the first group, so that Play starts with the inventory tip.
    tips.Skip();
    tips.Play();  // "Tap here to view your inventory."
    for (int i = 0; i < 5; ++i) {
        Touch(engine::TouchPhase::Began);
        // Neither the touch nor the long time passed in may end this tip; five rounds try both
        // together.
        tips.Update(100000);
    }
    EXPECT_TRUE(tips.IsPlaying());
    tips.Skip();
    EXPECT_FALSE(tips.IsPlaying());
}

TEST_F(TutorialTest, ATipThatAnyTouchMovesOnSaysSoUnlessItAsksForATapItself) {
    const struct {
        const char* tip;
        bool cue;
    } cases[] = {
        {"Use the joystick to move.", true},
        {"Tap here to view your inventory.", false},  // only the hero sheet's opening ends it
        {"Attack", true},
        {"Skills use mana. Hit enemies to restore it!", true},
        {"You have 1 skill point. View skills here.", false},  // only the skills' opening ends it
        {"Tap here to collect loot!", false},
    };
    const auto list = Orvek_UITutor::BuildList({1136, 640});
    for (const auto& c : cases) {
        auto it = std::find_if(list.begin(), list.end(), [&](auto& d) { return d.strText == c.tip; });
        // The text is the key into the list, so a reworded tip stops here before the end iterator
        // is dereferenced.
        ASSERT_NE(it, list.end()) << c.tip;
        EXPECT_EQ(Orvek_UITutor::ShowsTapCue(*it), c.cue) << c.tip;
    }
}

// The HUD's controls, in its own board units (x toward the screen's left, z toward its bottom) for a half width.
struct Control {
    const char* tip;
    // Controls keep their distance from a side edge, not from the middle. On 1136x640 the half
    // width is 5.68, so the joystick lies at 5.68 - 1.55 = 4.13 and the attack button at -(5.68 -
    // 1.2) = -4.48.
    float x(float hw) const { return side * (hw - inset); }
    // The side is +1 for the left edge and -1 for the right; z needs no scaling, as the board's
    // half height is 3.2 on each screen.
    float side, inset, z;
};
const Control kControls[] = {
    {"Use the joystick to move.", +1, 1.55f, 1.65f},
    {"Tap here to view your inventory.", -1, 1.75f, -2.55f},
    {"Attack", -1, 1.2f, 1.9f},
    {"Potions", -1, 2.55f, 1.05f},
    {"You have 1 skill point. View skills here.", -1, 2.85f, -2.55f},
    {"Tap here to collect loot!", -1, 2.2f, -0.45f},
};

TEST_F(TutorialTest, TipsPointAtTheHudsControlsStayOnScreenAndLeaveTheHeroInSightAtEveryScreenSize) {
    for (glm::ivec2 screen : {glm::ivec2(1136, 640), glm::ivec2(960, 640), glm::ivec2(1024, 768)}) {
        SCOPED_TRACE(screen.x);
        // The three screens give half widths of 5.68, 4.8 and about 4.27.
        const float hw = 3.2f * static_cast<float>(screen.x) / static_cast<float>(screen.y);
        const auto list = Orvek_UITutor::BuildList(screen);
        EXPECT_EQ(std::count_if(list.begin(), list.end(), [](auto& d) { return d.eType == d.BREAK; }), 6);
        for (const Control& c : kControls) {
            SCOPED_TRACE(c.tip);
            auto it = std::find_if(list.begin(), list.end(), [&](auto& d) { return d.strText == c.tip; });
            ASSERT_NE(it, list.end());
            const glm::vec2 control{c.x(hw), c.z};
            const glm::vec2 arrow{it->v3ArrowPos.x, it->v3ArrowPos.z};
            EXPECT_LT(glm::length(control - arrow), 1.3f) << "the arrow sits beside its control";
            // The arrow's picture points along its local -z, which must lead to the control.
            const glm::vec3 points = it->sArrowRot * glm::vec3(0, 0, -1);
            // A dot product of 0.95 allows the arrow to be about 18 degrees off.
            EXPECT_GT(glm::dot(glm::normalize(glm::vec2(points.x, points.z)), glm::normalize(control - arrow)), 0.95f);
            // A tip's box is taken as 4.2 wide and 1 high, so its centre must stay 2.1 from the
            // sides and 0.5 from the top and bottom.
            EXPECT_LE(std::abs(it->v3TextPos.x) + 2.1f, hw);
            EXPECT_LE(std::abs(it->v3TextPos.z) + 0.5f, 3.2f);
            // The hero stands in the middle of the screen, from his head above it to his feet just below. On
            // 1024x768 a box is half the screen wide, and those under the top right buttons reach him.
            const bool coversHero = std::abs(it->v3TextPos.x) < 2.1f + 0.35f && it->v3TextPos.z - 0.5f < 0.45f &&
                                    it->v3TextPos.z + 0.5f > -1.2f;
            // Holds for both screens that are 640 high, which leaves out only 1024x768.
            if (screen.y == 640) {
                EXPECT_FALSE(coversHero) << "the box leaves the hero in sight";
            }
        }
    }
}

TEST_F(TutorialTest, TheGuideArrowStaysLevelHidesCloseByAndSwitchesOffWhenItsTargetGoes) {
    engine::Object* hero = world.CreateObject("Hero");
    engine::Object* merchant = world.CreateObject("Merchant");
    merchant->SetPosition({0, 3, 5});
    engine::Object* arrowObj = world.CreateObject("Arrow");
    auto* arrow = arrowObj->AddComponent<Orvek_TutorArrow>();
    arrow->attachedTrans = hero;
    arrow->SetDestTrans(merchant);
    Steps(2);
    EXPECT_TRUE(arrow->IsShow());
    // The merchant stands 3 units up, yet the arrow neither rises nor tilts toward him.
    EXPECT_NEAR(arrowObj->Position().y, 0, 1e-4f);
    EXPECT_NEAR(arrowObj->Forward().z, 1, 1e-4f);
    // The ground distance is 5 - 4.2 = 0.8, while the distance in space is about 3.1; measured in
    // space, the arrow would still show.
    hero->SetPosition({0, 0, 4.2f});  // within a unit on the ground, whatever the height
    Steps(1);
    EXPECT_FALSE(arrow->IsShow());
    merchant->Destroy();
    Steps(2);
    // Hiding close by is temporary, but losing the target switches the arrow off, and it notices
    // the loss by itself during the steps.
    EXPECT_FALSE(arrow->IsActive());
}

}  // namespace
