// The in-game HUD in a running world: its buttons, the wheel, the mission counter and the first openings of
// the hero's screens.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/resources.h"
#include "flow_fixture.h"
#include "game/core/save/game_data.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/world/quest_parse.h"
#include "game/hero/controller/player_com.h"
#include "game/screens/flow/hud.h"
#include "game/screens/flow/links.h"

namespace {

// Keeps the command numbers in the order the HUD sends them, so a test catches a doubled or
// missing command as well as a wrong one.
struct Hero : engine::Component, Orvek_PlayerCom {
    std::vector<int> attacks;
    void PlayerAttack(int index) override { attacks.push_back(index); }
};

// A HUD built by hand, with each icon under its background so that one can be hidden without
// changing the other's own flag. The starting materials matter: the bottle slot shows the blank
// one and the pause button its pause face, and two tests change what a touch does by swapping
// them.
struct Hud : FlowTest {
    Hero* hero = nullptr;
    Orvek_UI_V_Main* hud = nullptr;
    engine::Object *skillBG = nullptr, *skillIcon = nullptr, *bottleBG = nullptr, *bottleIcon = nullptr;
    engine::Object* pause = nullptr;

    void SetUp() override {
        FlowTest::SetUp();
        Orvek_TutorCenter::bOperation = true;
        hero = Make("Hero")->AddComponent<Hero>();
        engine::Object* root = Make("UI_MAIN_1136_pfb");
        skillBG = Make("skillBG", root);
        skillIcon = Drawn("skillIcon", "UI/Skill/Warrior_Charge_M", skillBG);
        bottleBG = Make("bloodBottleBG", root);
        bottleIcon = Drawn("bottleIcon", "FBX/Map/UIMain/Mat_Null", bottleBG);
        pause = Drawn("pause", "FBX/Map/UIMain/Mat_Pause", root);
        hud = root->AddComponent<Orvek_UI_V_Main>();
        hud->skillBGObj = skillBG;
        hud->skillIconObj = skillIcon;
        hud->bloodBottleBGObj = bottleBG;
        hud->bottleIconObj = bottleIcon;
        hud->pauseObj = pause;
        hud->SetPlayerCom(hero);
        Steps(1);
    }
};

TEST_F(FlowTest, TheMissionCounterStandsOnlyForABillWithSomethingToGather) {
    Orvek_TutorCenter::bOperation = true;
    for (const int aim : {0, 8}) {
        QuestNode bill{.name = aim ? "MainQuest_1" : "Arena"};
        bill.collection_aimNumber = aim;
        Orvek_S_QuestParse::currentQuest = bill;
        Hero* hero = Make("Hero")->AddComponent<Hero>();
        engine::Object* root = Make("UI_MAIN_1136_pfb");
        // Handles turn false once their object is destroyed, where a raw pointer would still look
        // set. After two steps both must be gone for an aim of 0 and both must stand for 8.
        engine::Handle<engine::Object> bar(Make("missionBar", root));
        engine::Handle<engine::Object> count(Make("missionAimNum", bar.Get()));
        auto* hud = root->AddComponent<Orvek_UI_V_Main>();
        hud->missionBarObj = bar.Get();
        hud->missionAimIconObj = Drawn("missionAimIcon", "FBX/Map/UIMain/Mat_Null", bar.Get());
        hud->missionAimNumObj = count.Get();
        hud->SetPlayerCom(hero);
        Steps(2);
        EXPECT_EQ(static_cast<bool>(bar), aim > 0) << aim;
        EXPECT_EQ(static_cast<bool>(count), aim > 0) << aim;
        root->Destroy();
        hero->Object().Destroy();
        Steps(1);
    }
    // The bill is static and outlives this world, so it is taken away before another test builds a
    // HUD.
    Orvek_S_QuestParse::currentQuest.reset();
}

// Seven touches must give five commands: the attack's release adds nothing, and the weapon change,
// sent with both phases, counts once.
TEST_F(Hud, ButtonsActOnTheirPhases) {
    hud->OnTouchHit(flow::kBegan, "attack", {});
    hud->OnTouchHit(flow::kEnded, "attack", {});  // the attack acts on the press only
    hud->OnTouchHit(flow::kBegan, "weaponChange", {});
    hud->OnTouchHit(flow::kEnded, "weaponChange", {});
    hud->OnTouchHit(flow::kEnded, "key", {});
    hud->OnTouchHit(flow::kEnded, "aidkit", {});
    hud->OnTouchHit(flow::kEnded, "skill", {});
    EXPECT_EQ(hero->attacks, (std::vector<int>{0, 1, 2, 5, 3}));
}

TEST_F(Hud, SkillAndPotionNeedAShownIcon) {
    // An unarmed hero's skill icon is hidden but keeps the last weapon's picture.
    hud->SetSkillIcon("");
    hud->OnTouchHit(flow::kEnded, "skill", {});
    // The empty potion slot shows the blank material.
    hud->OnTouchHit(flow::kEnded, "bloodBottle", {});
    EXPECT_TRUE(hero->attacks.empty());

    // Between the refused touch and the accepted one nothing but the renderer's material changes
    // and no HUD method is called, so the slot's state is read from the material at the moment of
    // the touch.
    bottleIcon->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<engine::Material>("UI/Equip/bottle_hp_0001_M"));
    hud->OnTouchHit(flow::kEnded, "bloodBottle", {});
    EXPECT_EQ(hero->attacks, (std::vector<int>{4}));
}

// ActiveSelf reads the icon's own flag, not its parent's, so hiding the background does not turn
// it false by itself. It would be false if SetSkillIcon went on to the icon.
TEST_F(Hud, HiddenButtonBackgroundsIgnoreTheirSetters) {
    skillBG->SetActive(false);
    hud->SetSkillIcon("");
    EXPECT_TRUE(skillIcon->ActiveSelf());
}

TEST_F(Hud, WayHomeRemovesThePendingReturn) {
    int returns = 0;
    // The callback holds a reference to a local variable while the timer is reached through a
    // shared instance, so the entry has to be gone before the test returns. Removing it is also
    // what cancels the trip home.
    Orvek_Timer::GetInstance().Add(30, Orvek_Timer::Callback(ReturnTimer::kMethod, [&] { return ++returns, false; }));
    pause->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<engine::Material>("FBX/Map/UIMain/Retina4/Mat_Back"));
    hud->OnTouchHit(flow::kEnded, "pause", {});
    EXPECT_FALSE(TimerHas(ReturnTimer::kMethod));
    EXPECT_FALSE(Orvek_Sys::Pause());
}

TEST_F(Hud, PauseButtonPausesAndOpensTheBoard) {
    hud->OnTouchHit(flow::kEnded, "pause", {});
    EXPECT_TRUE(Orvek_Sys::Pause());
    Orvek_Sys::Pause(false);
}

TEST_F(Hud, FirstEquipOpeningTellsTheTutorialAndSavesOnce) {
    struct Tutor : Orvek_UIMain_CallBack {
        int equip = 0, skill = 0;
        void CallBack_OnEquipOpenFirstTime() override { ++equip; }
        void CallBack_OnPassiveSkillOpenFirstTime() override { ++skill; }
    } tutor;
    hud->callback_handler = &tutor;
    hud->OnTouchHit(flow::kEnded, "equip", {});
    hud->OnTouchHit(flow::kEnded, "equip", {});
    EXPECT_EQ(tutor.equip, 1);
    EXPECT_TRUE(Orvek_TutorCenter::bEquip);
    EXPECT_TRUE(std::filesystem::exists(SaveFile("Tutor")) || !std::filesystem::is_empty(folder));
    Orvek_Sys::Pause(false);
}

TEST_F(Hud, EveryHalfMinuteItLetsGoOfWhatNothingHolds) {
    engine::Resources::SetRoot(folder);
    { std::ofstream(folder / "loose.txt") << "a note nothing keeps"; }
    std::weak_ptr<engine::TextAsset> loose = engine::Resources::Load<engine::TextAsset>("loose");
    ASSERT_FALSE(loose.expired());  // the cache still holds it
    // The counter runs upwards in seconds. Thirty steps of 1/60 bring it to 29.5, and forty more
    // to about 30.17, past the half minute. The unload then restarts it near zero, hence the last
    // check for a value below 1.
    hud->timeToUnload = 29;
    Steps(30);  // half a second: not yet
    EXPECT_FALSE(loose.expired());
    Steps(40);
    EXPECT_TRUE(loose.expired());
    EXPECT_LT(hud->timeToUnload, 1);
}

TEST_F(Hud, WheelFollowsTheFingerAndStopsAtItsRim) {
    engine::Object* base = Make("WheelBG", &hud->Object());
    engine::Object* knob = Make("WheelSub", base);
    base->SetPosition({2, 0, 1});
    hud->wheelBGObj = base;
    hud->wheelSubObj = knob;
    // The base stands away from the origin to show that the finger is measured from it: {3, 0, 1}
    // less {2, 0, 1} is one unit in x, cut to 0.36. Taken raw, the same touch would give about
    // 0.34.
    hud->OnTouchHit(flow::kMoved, "wheelCollider", {3, 0, 1});  // one unit to the side
    hud->SteerWheel();
    EXPECT_NEAR(knob->LocalPosition().x, 0.36f, 1e-5f);
    EXPECT_NEAR(knob->LocalPosition().y, 0.1f, 1e-5f);
    hud->ResetWheel();
    EXPECT_EQ(knob->LocalPosition(), glm::vec3(0, 0.1f, 0));
}

TEST_F(Hud, AKnobPushedWhenACutSceneBeginsComesBackToTheMiddle) {
    engine::Object* base = Make("WheelBG", &hud->Object());
    engine::Object* knob = Make("WheelSub", base);
    hud->wheelBGObj = base;
    hud->wheelSubObj = knob;
    hud->OnTouchHit(flow::kMoved, "wheelCollider", {1, 0, 0});
    hud->SteerWheel();
    ASSERT_NE(knob->LocalPosition().x, 0);
    Orvek_Sys::InNPC(true);
    // No release of the finger is sent: one step with the cut-scene flag set has to bring the knob
    // back by itself.
    Steps(1);
    Orvek_Sys::InNPC(false);
    EXPECT_EQ(knob->LocalPosition(), glm::vec3(0, 0.1f, 0));
}

}  // namespace
