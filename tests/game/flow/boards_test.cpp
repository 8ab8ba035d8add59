// The boards in a running world, built from named objects as their scenes are.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "engine/render/material.h"
#include "flow_fixture.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/save/data_collection.h"
#include "game/core/save/game_data.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/text/font3d.h"
#include "game/core/world/level_manager.h"
#include "game/core/world/quest_parse.h"
#include "game/screens/flow/dialog_confirm.h"
#include "game/screens/flow/links.h"
#include "game/screens/flow/options.h"
#include "game/screens/flow/pause.h"
#include "game/screens/flow/result_boards.h"
#include "game/screens/flow/title.h"
#include "game/screens/flow/world_map.h"

namespace {

using P = Orvek_PlayerPref;

TEST_F(FlowTest, DialogWithoutPriceHasNoIconsAndAnswersOnce) {
    engine::Object* root = Make("MINIMAP_DIALOG_CONFIRM");
    engine::Object* content = Make("content", root);
    engine::Object* gold = Make("gold", root);
    engine::Object* diamond = Make("diamond", root);
    auto* dlg = root->AddComponent<Orvek_UI_Dialog_Confirm>();
    dlg->contentObj = content;
    dlg->goldIconObj = gold;
    dlg->diamondIconObj = diamond;
    int yes = 0, no = 0;
    dlg->SetDialog(
        "Abandon current mission?", -1, -1, [&] { ++yes; }, [&] { ++no; });
    // The two -1 arguments are the diamond and the gold price, in that order, and together they
    // mean no price; the message then sits at this place.
    EXPECT_EQ(content->LocalPosition(), glm::vec3(0, 0.1f, -0.65f));
    dlg->OnTouchHit(flow::kBegan, "DIALOG_Yes");
    // A touch that starts on Yes but is lifted elsewhere is no answer: the button under the
    // release decides.
    dlg->OnTouchHit(flow::kEnded, "Elsewhere");
    EXPECT_EQ(yes, 0);
    dlg->OnTouchHit(flow::kEnded, "DIALOG_Yes");
    // The dialog still exists until the next step, so a second release can reach it. It must
    // ignore that one, or both callbacks would run for one question.
    dlg->OnTouchHit(flow::kEnded, "DIALOG_No");
    Steps(1);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    EXPECT_EQ(world.Find("MINIMAP_DIALOG_CONFIRM"), nullptr);
}

TEST_F(FlowTest, DialogSetsALongMessageSmallerToStayOnItsParchment) {
    // The dialogs' font, as a small grid of cells 16 pixels wide, each glyph 10 pixels and its outline 1 either side.
    std::filesystem::create_directories(folder / "Fonts");
    std::ofstream(folder / "Fonts/OrvekFont_C_UI_M.json") << R"({"material": {"shader": "Text"}})";
    {
        // The inner block closes the file, so its text is on disk before a dialog loads the font.
        std::ofstream cfg(folder / "Fonts/OrvekFont_C_UI_cfg.txt");
        // The same layout as the test font: a texture of 160 x 192, cells of 16 x 32 and an x
        // offset of 1, followed by 95 widths for the codes 32 to 126.
        cfg << "160 192 16 32 1 0\n";
        for (int c = 32; c < 127; ++c) cfg << "10 ";
    }
    // Must come before SetDialog, which gives the content object its text and loads the font from
    // this folder.
    engine::Resources::SetRoot(folder);
    engine::RegisterMaterialKind();
    // At the dialog's 0.4 a cell, a letter takes 0.4 * 10 / 16 = 0.25 and the gap after it 0.02, and the line's
    // two ends add an outline of 0.025 each: 22 letters fill the 6 that the parchment holds.
    struct Case {
        std::string message;
        float width;
    } cases[] = {{"Buy this item?", 14 * 0.27f - 0.02f + 0.05f}, {std::string(40, 'a'), 6}};
    // Buy this item? has 14 characters and measures 3.81, so it keeps its size. Forty letters
    // would measure 40 * 0.27 + 0.03 = 10.83 and are scaled down to exactly 6.
    for (const Case& c : cases) {
        engine::Object* root = Make("dlg");
        engine::Object* content = Make("content", root);
        auto* dlg = root->AddComponent<Orvek_UI_Dialog_Confirm>();
        dlg->contentObj = content;
        dlg->SetDialog(c.message, [] {});
        auto* text = content->GetComponent<Orvek_S_Font3D>();
        ASSERT_TRUE(text);
        EXPECT_NEAR(text->Width(), c.width, 0.01f) << c.message;
        root->Destroy();
        Steps(1);
    }
}

TEST_F(FlowTest, DialogPriceChoosesItsIcon) {
    struct Case {
        int diamond, gold;
        bool goldIcon, diamondIcon;
    } cases[] = {{-1, 0, true, false}, {5, 1200, false, true}};
    // A gold price of 0 is still a price and shows its icon; only a negative one counts as none.
    // When both prices are given, the diamond icon wins and the gold one goes.
    for (const Case& c : cases) {
        engine::Object* root = Make("dlg");
        engine::Object* gold = Make("gold", root);
        engine::Object* diamond = Make("diamond", root);
        auto* dlg = root->AddComponent<Orvek_UI_Dialog_Confirm>();
        dlg->goldIconObj = gold;
        dlg->diamondIconObj = diamond;
        dlg->SetDialog(
            "Buy?", c.diamond, c.gold, [] {}, [] {});
        // The icon that is not needed is destroyed rather than hidden, so after a step its handle
        // gives null.
        Steps(1);
        EXPECT_EQ(static_cast<bool>(dlg->goldIconObj.Get()), c.goldIcon) << c.diamond;
        EXPECT_EQ(static_cast<bool>(dlg->diamondIconObj.Get()), c.diamondIcon) << c.diamond;
        root->Destroy();
        Steps(1);
    }
}

TEST_F(FlowTest, TitleDelaysDieWithTheTitle) {
    // bGaming is false until the first title of the process has taken its first step; that title
    // is the one with the logo.
    Orvek_Sys::bGaming = false;
    engine::Object* title = Make("SELECT_TITLE");
    title->AddComponent<Orvek_UI_Select>();
    Steps(6 * 60);  // past the logo: the advertisement's delay is under way, and so is the rating question
    EXPECT_TRUE(TimerHas("Rate"));
    EXPECT_TRUE(TimerHas("OnPavoroFullEnd"));
    // Both delayed calls work on the title, so they have to leave the timer with it instead of
    // running after it is gone.
    title->Destroy();
    Steps(1);
    EXPECT_FALSE(TimerHas("Rate"));
    EXPECT_FALSE(TimerHas("OnPavoroFullEnd"));
}

TEST_F(FlowTest, TitleIgnoresTouchesDuringTheLogo) {
    Orvek_Sys::bGaming = false;
    auto* title = Make("SELECT_TITLE")->AddComponent<Orvek_UI_Select>();
    Steps(1);
    // One step has already been taken off, so the logo lasts longer than 5 seconds.
    EXPECT_GT(title->logoTime, 5);
    EXPECT_TRUE(Orvek_Sys::bGaming);
    // A title shown again in the same process has no logo.
    auto* again = Make("SELECT_TITLE")->AddComponent<Orvek_UI_Select>();
    // Read before any step: the logo time is already settled when the component is added, and
    // bGaming, now true, rules the logo out.
    EXPECT_LE(again->logoTime, 0);
}

TEST_F(FlowTest, OptionsIgnoreTouchesOnceClosing) {
    auto* options = Make("OPTIONS")->AddComponent<Orvek_UI_Option>();
    Steps(1);
    // This Cancel starts the closing; the step after it turns it into movement.
    options->OnTouchHit(flow::kEnded, "MINIMAP_BUTTON_Cancel", nullptr);
    Steps(1);
    // A second Cancel, or Credits, while the board rises changes nothing.
    options->OnTouchHit(flow::kEnded, "MINIMAP_BUTTON_Cancel", nullptr);
    options->OnTouchHit(flow::kEnded, "MINIMAP_BUTTON_Credits", nullptr);
    Steps(2);
    // The board is on its way to target 1 and bClose is false, so the last touch below shows
    // whether a late Cancel could set it.
    EXPECT_EQ(options->nTarget, 1);
    EXPECT_FALSE(options->bClose);
    options->OnTouchHit(flow::kEnded, "MINIMAP_BUTTON_Cancel", nullptr);
    EXPECT_FALSE(options->bClose);
}

TEST_F(FlowTest, OptionSwitchesShowTheOtherButton) {
    // The setting is global and kept outside the board, so the test fixes it before the board
    // reads it.
    Orvek_S_AudioManager::bMusic(false);
    auto* options = Make("OPTIONS")->AddComponent<Orvek_UI_Option>();
    engine::Object* on = Make("MINIMAP_AUDIO_MusicOn");
    engine::Object* off = Make("MINIMAP_AUDIO_MusicOff");
    options->musicOnObj = on;
    options->musicOffObj = off;
    // The objects are assigned before this first step, in which the board sets its buttons to
    // match the setting.
    Steps(1);
    // Each button names what a press will do, not the present state: while the music is off, the
    // On button is the one to show.
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_FALSE(off->ActiveSelf());
    options->OnTouchHit(flow::kEnded, "MINIMAP_AUDIO_MusicOn", on);
    EXPECT_TRUE(Orvek_S_AudioManager::bMusic());
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_TRUE(off->ActiveSelf());
}

TEST_F(FlowTest, CreditsDragStaysInBoundsAndATapCloses) {
    engine::Object* root = Make("CREDITS");
    engine::Object* board = Make("board", root);
    auto* credits = Make("credits", root)->AddComponent<Orvek_UI_V_Credits>();
    credits->boardTrs = board;
    // Sets the upper limit of the drag; the lower one, -8 as seen below, is left as the component
    // has it.
    credits->zMax = 4;
    // Only a touch that begins on this collider starts a drag. After that the name under the
    // finger no longer matters, and the board follows the change in the touch point's z.
    credits->OnTouch(flow::kBegan, {0, 0, 0}, "Credits_Collider_Move");
    credits->OnTouch(flow::kMoved, {0, 0, 3}, "");
    EXPECT_FLOAT_EQ(board->LocalPosition().z, 3);
    // A change of 9 would carry the board past zMax, so it stops at 4; the long move back stops at
    // the other end in the same way.
    credits->OnTouch(flow::kMoved, {0, 0, 9}, "");
    EXPECT_FLOAT_EQ(board->LocalPosition().z, 4);
    credits->OnTouch(flow::kMoved, {0, 0, -20}, "");
    EXPECT_FLOAT_EQ(board->LocalPosition().z, -8);
    credits->OnTouch(flow::kEnded, {}, "");  // the end of a drag keeps the credits
    EXPECT_FALSE(root->IsDoomed());
    // This touch begins off the move collider, so it counts as a tap and not as a drag.
    credits->OnTouch(flow::kBegan, {}, "");
    credits->OnTouch(flow::kEnded, {}, "");  // a tap anywhere else closes them
    EXPECT_TRUE(credits->Object().IsDoomed());
}

TEST_F(FlowTest, PauseResumeTakesOneRealSecond) {
    // Both flags are raised as they are while the board is open, and Resume has to lower them
    // together.
    Orvek_Sys::Pause(true);
    Orvek_Sys::InNPC(true);
    auto* pause = Make("PAUSE")->AddComponent<Orvek_UI_Pause>();
    Steps(1);
    pause->OnTouchHit(flow::kEnded, "MINIMAP_BUTTON_Resume", nullptr);
    // Leaving is handed the elapsed seconds, and after 0.9 of them the game must still be paused.
    // The next 0.2 brings the total to 1.1, past the one second, and that same call lifts the
    // pause and removes the board.
    EXPECT_TRUE(pause->Leaving(0.9f));
    EXPECT_TRUE(Orvek_Sys::Pause());
    EXPECT_TRUE(pause->Leaving(0.2f));
    EXPECT_FALSE(Orvek_Sys::Pause());
    EXPECT_FALSE(Orvek_Sys::InNPC());
    EXPECT_TRUE(pause->Object().IsDoomed());
}

TEST_F(FlowTest, PauseAbandonAnsweredNoKeepsTheBoard) {
    auto* pause = Make("PAUSE")->AddComponent<Orvek_UI_Pause>();
    pause->bInDialogBox = true;
    // No only closes the question. If bInDialogBox stayed set, the board would go on as though the
    // question were still open.
    pause->Exit_No();
    EXPECT_FALSE(pause->bInDialogBox);
    EXPECT_FALSE(pause->Object().IsDoomed());
}

TEST_F(FlowTest, InTheVillageThePausesTwoButtonsGoDownAndStayInTheBoardsMiddle) {
    auto* pause = Make("PAUSE")->AddComponent<Orvek_UI_Pause>();
    engine::Object* resume = Make("MINIMAP_BUTTON_Resume");
    engine::Object* menu = Make("MINIMAP_BUTTON_MainMenu");
    engine::Object* exit = Make("MINIMAP_BUTTON_Exit");
    // The two buttons lie 1.45 apart. Resume takes the old place of the main menu button, and that
    // one moves on by the same 1.45, from 2.26 to 3.71, so their spacing is kept.
    resume->SetLocalPosition({0, 0.25f, 0.81f});
    menu->SetLocalPosition({0, 0.25f, 2.26f});
    pause->resumeObj = resume;
    pause->mainmenuObj = menu;
    pause->exitObj = exit;
    // Reads the present positions of the buttons and moves them from there, so they have to be in
    // place and assigned before the call.
    pause->PauseInVillage();
    EXPECT_FALSE(exit->ActiveSelf());
    EXPECT_EQ(resume->LocalPosition(), glm::vec3(0, 0.25f, 2.26f));
    EXPECT_EQ(menu->LocalPosition(), glm::vec3(0, 0.25f, 3.71f));
}

TEST_F(FlowTest, DefeatToTheMapLeavesTheHeroAbleToAct) {
    // Full health is the sum of HP and _HP, 180 + 20, and hp is what is left of it. Leaving for
    // the map must refill all 200, including the part in _HP.
    P::HP = 180;
    P::_HP = 20;
    P::hp = 0;
    // The entry has no owner, so the timer would not drop it together with the board. The button
    // itself must remove it, or it would come due 30 seconds later, after the player has already
    // left.
    Orvek_Timer::GetInstance().Add(30, Orvek_Timer::Callback(ReturnTimer::kMethod, [] { return false; }));
    auto* board = Make("GAMEOVER")->AddComponent<Orvek_UI_GameOver>();
    board->OnTouchHit(flow::kEnded, "MINIMAP_GAMEOVER01_map", nullptr);
    EXPECT_FLOAT_EQ(P::hp, 200);
    EXPECT_FALSE(TimerHas(ReturnTimer::kMethod));
}

TEST_F(FlowTest, DefeatRetryRestartsTheMissionCounters) {
    P::HP = 100;
    P::hp = 0;
    P::currentQuestGainKills = 7;
    P::currentQuestGainBottle = 2;
    Orvek_Timer::GetInstance().Add(30, Orvek_Timer::Callback(ReturnTimer::kMethod, [] { return false; }));
    auto* board = Make("GAMEOVER")->AddComponent<Orvek_UI_GameOver>();
    board->OnTouchHit(flow::kEnded, "MINIMAP_GAMEOVER01_retry", nullptr);
    // The counters belong to one attempt; kept over a retry, they would count toward the next one.
    EXPECT_EQ(P::currentQuestGainKills, 0);
    EXPECT_EQ(P::currentQuestGainBottle, 0);
    // The hero must come back alive, but the test leaves open how much health is restored.
    EXPECT_GE(P::hp, 1);
    EXPECT_FALSE(TimerHas(ReturnTimer::kMethod));
}

TEST_F(FlowTest, DefeatAnkhIsSpentOnlyOnARevival) {
    // The loader reports success without building anything, so the scene exists by name only. The
    // load is given a step to take effect.
    world.SetSceneLoader([](engine::World&, std::string_view, engine::Scene&) { return true; });
    world.LoadScene("Orvek_Scene_Net_Jungle01");
    Steps(1);
    ItemRef ankh = P::CreateAnItem("ankh_slot_0001", std::string());
    // For this item stoneLevel is the size of the stack, so there are two ankhs to spend.
    ankh->stoneLevel = 2;
    P::packageItemList[3] = ankh;
    struct Case {
        bool revived;
        int left;  // ankhs in the stack after the press
        bool boardStays;
    } cases[] = {{false, 2, true}, {true, 1, false}};
    // The order matters, since both presses draw on the same stack: the failed revival must leave
    // 2, so that the successful one ends at 1. A failure also keeps the board open for another
    // choice.
    for (const Case& c : cases) {
        // Stands in for the co-op revival, and its answer decides whether the ankh is spent. It
        // holds a reference to the case, so it is cleared after the loop.
        CoopScreens::ReviveMySelf = [&c] { return c.revived; };
        auto* board = Make("GAMEOVER")->AddComponent<Orvek_UI_GameOver>();
        board->OnTouchHit(flow::kEnded, "MINIMAP_GAMEOVER01_ankh", nullptr);
        EXPECT_EQ(ankh->stoneLevel, c.left) << c.revived;
        EXPECT_EQ(board->Object().IsDoomed(), !c.boardStays) << c.revived;
    }
    CoopScreens::ReviveMySelf = nullptr;
}

TEST_F(FlowTest, MapStartWithoutAQuestDoesNothing) {
    auto* map = Make("MAP")->AddComponent<Orvek_UI_Map>();
    // A value other than 0, because starting a mission would reset the counter and so give itself
    // away.
    P::currentQuestGainKills = 5;
    map->OnTouchHit(flow::kEnded, "SM_MINIMAP_MAP01_BUTTON_start", nullptr);
    EXPECT_EQ(P::currentQuestGainKills, 5);
    EXPECT_TRUE(Orvek_DataCollection::Instance().dailyQuest.empty());
}

TEST_F(FlowTest, FirstRunMapShowsOnlyTheTutorialSign) {
    // With neither tutorial quest done, the main progress of 3 must have no effect: no main sign
    // and no road.
    P::bFinishedTQ1 = P::bFinishedTQ2 = false;
    P::mainMissionIndex = 3;
    engine::Object* root = Make("MAP");
    engine::Object* road = Make("road", root);
    engine::Object* sign = Make("SM_MINIMAP_MAP01_sideSign", root);
    engine::Object* home = Make("SM_MINIMAP_MAP01_BUTTON_home", root);
    // Held by handle: the map destroys it within the step.
    const engine::Handle<engine::Object> main1(Make("SM_MINIMAP_MAP01_sign1", root));
    auto* map = root->AddComponent<Orvek_UI_Map>();
    map->roadObj = road;
    map->sideSignObj = sign;
    map->homeObj = home;
    map->signObjs = {main1};
    Steps(1);
    // Touches are recognised by object name, so the side sign is given the tutorial quest's name,
    // with a number after the bar.
    EXPECT_EQ(sign->Name(), "TutorQuest|1");
    EXPECT_EQ(sign->LocalPosition(), glm::vec3(-4.8f, 0, 0.4f));
    EXPECT_FALSE(home->ActiveSelf());
    EXPECT_EQ(road->LocalPosition(), glm::vec3(0));
    // Either state will do: already gone, or marked to go at the end of the step.
    EXPECT_TRUE(!main1.Get() || main1.Get()->IsDoomed());
}

TEST_F(FlowTest, RoadClimbsToTheNextMissionThenShowsItsSign) {
    P::bFinishedTQ1 = P::bFinishedTQ2 = true;
    P::mainMissionIndex = 3;
    engine::Object* root = Make("MAP");
    engine::Object* road = Make("road", root);
    std::vector<engine::Handle<engine::Object>> signs;
    for (int i = 1; i <= 4; ++i) {
        engine::Object* s = Make(("SM_MINIMAP_MAP01_sign" + std::to_string(i)).c_str(), root);
        // Each main sign has a board and a shadow as children, here under the names they have in
        // the scene.
        Make("SM_MINIMAP_MAP01_sign", s);
        Make("SM_MINIMAP_MAP01_shadow", s);
        signs.emplace_back(s);
    }
    auto* map = root->AddComponent<Orvek_UI_Map>();
    map->roadObj = road;
    map->signObjs = signs;
    Steps(1);
    // The road starts at the height for progress 3 and has not yet grown toward the next sign.
    EXPECT_NEAR(road->LocalPosition().y, 1.9f, 1e-5f);
    EXPECT_TRUE(signs[3].Get()->ActiveSelf());  // the next mission's sign stays up until the road arrives
    map->roadHeihtRaiseDeltaTime = 0.2f;
    // Six calls of 0.2 seconds cover the 0.6 from 1.9 to 2.5, or 0.1 for each interval. The
    // seventh call then shows that the road stops there and does not grow past the mission.
    for (int step = 0; step < 6; ++step) map->GrowRoad(0.2f);
    EXPECT_NEAR(road->LocalPosition().y, 2.5f, 1e-4f);
    map->GrowRoad(0.2f);
    EXPECT_NEAR(road->LocalPosition().y, 2.5f, 1e-4f);
}

TEST_F(FlowTest, MapDrawsTwoDistinctSideQuests) {
    P::bFinishedTQ1 = P::bFinishedTQ2 = true;
    P::lv = 9;
    engine::Object* root = Make("MAP");
    engine::Object* sign = Make("SM_MINIMAP_MAP01_sideSign", root);
    auto* map = root->AddComponent<Orvek_UI_Map>();
    map->sideSignObj = sign;
    Steps(1);
    ASSERT_EQ(map->subMissionListAll.size(), 2u);
    // The two quests are drawn at random, so the test cannot name them; it checks that the second
    // draw does not repeat the first and that both come from the pool of 4 to 10 and 30.
    EXPECT_NE(map->subMissionListAll[0].questIndex, map->subMissionListAll[1].questIndex);
    for (const auto& m : map->subMissionListAll)
        EXPECT_TRUE((m.questIndex >= 4 && m.questIndex <= 10) || m.questIndex == 30);
    ASSERT_EQ(map->sideSignObjs.size(), 2u);
    // The scene has a single side sign, so the map has to add one for the second quest. The index
    // after the bar tells a touch which of the two was meant.
    EXPECT_EQ(map->sideSignObjs[1].Get()->Name(), "SM_MINIMAP_MAP01_sideSign|1");
}

// Two documents as the campaign writes them, the panel's words beside the parts that the quest parser reads.
TEST_F(FlowTest, QuestPanelReadsTheDocumentsOwnTexts) {
    // The root element bears the document's name, and the three parts for the quest parser are
    // left empty, since the panel needs only QuestText.
    auto document = [](const char* name, const char* text) {
        return std::make_shared<engine::TextAsset>(
            std::string("Quests/") + name, std::string("<?xml version=\"1.0\"?><") + name +
                                               "><MapLink/><QuestAim/><QuestReward/>" + text + "</" + name + ">");
    };
    auto* map = Make("MAP")->AddComponent<Orvek_UI_Map>();
    map->mainQuest = {
        document("MainQuest_3", R"(<QuestText title="On a Boat" amount="x 7" level="Level: 7">)"
                                R"(<description>We're sick of walking everywhere!&#10;The ferryman will mend)"
                                R"( his boat</description><summary>Collect 7 sets of repair materials.</summary>)"
                                R"(</QuestText>)"),
        document("MainQuest_4", R"(<QuestText title="A Strange Letter" amount="x 1" level="Level: 10">)"
                                R"(<description>The local enchanter, Lorraine, has been missing</description>)"
                                R"(<summary>Defeat the chieftain&#10;in the poisonous swamp.</summary></QuestText>)"),
        document("MainQuest_5", ""),  // a document that carries no words
    };
    // title goes both ways: it brings the document's name in and takes the shown title out. The
    // other strings start as none, so a value that was never written can be told apart from an
    // empty one.
    std::string title = "MainQuest_3", content = "none", number = "none", level = "none", summary = "none";
    map->GetQuestInfo(title, content, number, level, summary);
    EXPECT_EQ(title, "On a Boat");
    // Line breaks are written in the documents as character references and must arrive as real
    // newlines.
    EXPECT_EQ(content, "We're sick of walking everywhere!\nThe ferryman will mend his boat");
    EXPECT_EQ(number, "x 7");
    EXPECT_EQ(level, "Level: 7");
    EXPECT_EQ(summary, "Collect 7 sets of repair materials.");

    // Must be set again, because the call before has overwritten the name with the title.
    title = "MainQuest_4";
    map->GetQuestInfo(title, content, number, level, summary);
    EXPECT_EQ(title, "A Strange Letter");
    EXPECT_EQ(level, "Level: 10");
    EXPECT_EQ(summary, "Defeat the chieftain\nin the poisonous swamp.");

    // One document exists but has no words, the other does not exist at all. Both end the same
    // way: the five strings stay as they were and exactly one error names the quest.
    for (const char* key : {"MainQuest_5", "SideQuest_99"}) {
        // Emptied on each pass, so that the count of one belongs to this lookup alone.
        engine::log::ClearErrors();
        std::string t = key, c = "none", n = "none", l = "none", s = "none";
        map->GetQuestInfo(t, c, n, l, s);
        EXPECT_EQ(t, key);
        EXPECT_EQ(c + n + l + s, "nonenonenonenone");
        ASSERT_EQ(engine::log::Errors().size(), 1u);
        EXPECT_EQ(engine::log::Errors()[0], std::string("No Quest Info of ") + key);
    }
}

TEST_F(FlowTest, LockedCoopSignGivesNoMessage) {
    P::lv = 5;
    // bLocked is static and may still be set from another map, so it is cleared before the touch.
    Orvek_UI_Map::bLocked = false;
    auto* map = Make("MAP")->AddComponent<Orvek_UI_Map>();
    map->OnTouchHit(flow::kEnded, "SM_MINIMAP_MAP01_multiSign|1", nullptr);
    EXPECT_FALSE(Orvek_UI_Map::bLocked);
}

TEST_F(FlowTest, MapWithoutAServerGoesOnQuietly) {
    int attempts = 0;
    CoopScreens::TryToConnect = [&] { ++attempts; };
    Make("MAP")->AddComponent<Orvek_UI_Map>();
    // Eleven seconds at 60 steps each: time for the attempts at 0 and 10 seconds, but not for a
    // third at 20.
    Steps(60 * 11);
    EXPECT_EQ(attempts, 2);  // at once, and again ten seconds later
    EXPECT_FALSE(Orvek_UI_Map::bLocked);
    // The hook is global and refers to a local counter, so it may not outlive the test.
    CoopScreens::TryToConnect = nullptr;
}

struct Complete : FlowTest {
    Orvek_UI_Complete* Open(const char* quest) {
        // Set before the component is added, because the board records the completion while it is
        // being created: the tests below read the progress straight after Open, without a step.
        Orvek_S_QuestParse::currentQuest = QuestNode{.name = quest};
        return Make("COMPLETE")->AddComponent<Orvek_UI_Complete>();
    }
};

TEST_F(Complete, FirstCompletionQueuesItsStoryOnce) {
    // Mission 4 is then the next one in the story, so finishing it moves the index on.
    P::mainMissionIndex = 3;
    Open("MainQuest_4");
    EXPECT_TRUE(P::bFinishedMQ4);
    EXPECT_EQ(P::mainMissionIndex, 4);
    EXPECT_EQ(Orvek_S_LevelManager::paperMovieSceneName, "PaperMovie_Scene08");
    EXPECT_TRUE(Orvek_S_LevelManager::bNeedToAtEnchant);
    // Cleared so that a second queueing would show; bFinishedMQ4 is already true by now, and that
    // must keep the story from being played again.
    Orvek_S_LevelManager::paperMovieSceneName.clear();
    Open("MainQuest_4");
    EXPECT_TRUE(Orvek_S_LevelManager::paperMovieSceneName.empty());
    EXPECT_EQ(P::mainMissionIndex, 4);
}

TEST_F(Complete, StoryCounterOnlyMovesOnTheNextMission) {
    P::mainMissionIndex = 4;
    Open("MainQuest_5");
    EXPECT_EQ(P::mainMissionIndex, 5);
    // Repeating an old mission must not set the progress back to 2 or push it on to 6.
    Open("MainQuest_2");
    EXPECT_EQ(P::mainMissionIndex, 5);
}

TEST_F(Complete, SkipsJumpOneStageEach) {
    auto* board = Open("SideQuest_1");
    std::vector<engine::Handle<engine::Object>> stars;
    stars.reserve(3);
    for (int i = 0; i < 3; ++i) stars.emplace_back(Make("star"));
    engine::Object* quit = Make("MINIMAP_COMPLETE01_cancel");
    board->starObjs = stars;
    board->quitButtonObj = quit;
    // One star each for the time, the kills and the potions. The mission below meets the first
    // two, with 61.4 of 100 seconds and 4 of 3 kills, but its one potion is over the limit of 0.
    Orvek_S_QuestParse::starConditions_time = 100;
    Orvek_S_QuestParse::starConditions_kills = 3;
    Orvek_S_QuestParse::starConditions_bottle = 0;
    Steps(1);
    // A mission of 61.4 seconds, four kills and one potion: two stars.
    P::currentQuestGainTime = 61.4f;
    P::currentQuestGainKills = 4;
    P::currentQuestGainBottle = 1;
    P::currentQuestGainAppraise = 2;
    // Drops the wait before the counting, so that the first Skip already acts on the time.
    board->timeToHold = 0;
    board->Skip();
    // Skip jumps to the whole seconds, 61, which is still below 61.4. The next Advance therefore
    // counts once more and ends at 62, so a part of a second is rounded up.
    EXPECT_EQ(board->fontTime, 61);
    board->Advance(0.016f);
    EXPECT_EQ(board->fontTime, 62);
    board->Skip();
    EXPECT_EQ(board->fontKills, 4);
    board->Skip();
    // The third count shows the potions in spite of its name: 1 is currentQuestGainBottle, while
    // the appraisals were set to 2 to tell them apart.
    EXPECT_EQ(board->fontGold, 1);
    board->Skip();
    EXPECT_TRUE(stars[0].Get()->ActiveSelf());
    EXPECT_TRUE(stars[1].Get()->ActiveSelf());
    EXPECT_FALSE(stars[2].Get()->ActiveSelf());
    // The last stage brings the stars and the close button together, so four presses of Skip reach
    // the end of the board.
    EXPECT_TRUE(quit->ActiveSelf());
}

TEST_F(Complete, WithoutStarsTheCloseButtonComesHalfASecondLater) {
    auto* board = Open("SideQuest_1");
    engine::Object* quit = Make("MINIMAP_COMPLETE01_cancel");
    board->quitButtonObj = quit;
    Steps(1);
    P::currentQuestGainTime = 0;
    P::currentQuestGainKills = P::currentQuestGainBottle = P::currentQuestGainAppraise = 0;
    board->timeToHold = 0;
    board->Advance(0.1f);  // the counts are done; the score sound stops
    // Four calls make 0.4 seconds, still under the half second. The last one adds 0.11 instead of
    // 0.1 to pass 0.5 clearly, where rounding could otherwise leave the sum just short.
    for (int i = 0; i < 4; ++i) board->Advance(0.1f);
    EXPECT_FALSE(quit->ActiveSelf());
    board->Advance(0.11f);
    EXPECT_TRUE(quit->ActiveSelf());
}

TEST_F(FlowTest, PlayFromTheTitleByProgress) {
    // With bGaming already true the title has no logo, so it takes touches at once and needs no
    // steps first.
    Orvek_Sys::bGaming = true;
    auto* title = Make("SELECT_TITLE")->AddComponent<Orvek_UI_Select>();
    // The first play ever shows the opening story and remembers it.
    Orvek_TutorCenter::bPaperMovie = false;
    title->OnTouchHit(flow::kEnded, "SELECT_TITLE_button03", nullptr);
    EXPECT_TRUE(Orvek_TutorCenter::bPaperMovie);
    // Quitting before the second tutorial quest starts the profile over.
    P::gold(500);
    // Together with the 500 gold this marks a profile in use: starting over has to change both,
    // while the last part below has to keep the gold.
    P::mainMissionIndex = 3;
    P::bFinishedTQ2 = false;
    title->OnTouchHit(flow::kEnded, "SELECT_TITLE_button03", nullptr);
    EXPECT_NE(P::gold(), 500);
    EXPECT_EQ(P::mainMissionIndex, 0);
    // With it done, every tutorial is marked and the hero goes home.
    P::bFinishedTQ2 = true;
    P::gold(500);
    title->OnTouchHit(flow::kEnded, "SELECT_TITLE_button03", nullptr);
    EXPECT_EQ(P::gold(), 500);
    // One press with the second quest done settles all the tutorials, so none of them starts when
    // the hero arrives at home.
    EXPECT_TRUE(Orvek_TutorCenter::bOperation);
    EXPECT_TRUE(P::bFinishedTQAll);
    EXPECT_EQ(Orvek_S_LevelManager::playerPosition, glm::vec3(0, 0, 2.5f));
}

TEST_F(Complete, ClosingRemovesTheBoardAndResumes) {
    auto* board = Open("SideQuest_1");
    board->Object().SetTag("tagUI");
    // Raised by hand, as nothing has paused the game here. Closing must lower both, or the game
    // would stay paused with no board left to resume it.
    Orvek_Sys::Pause(true);
    Orvek_Sys::InNPC(true);
    board->OnTouchHit(flow::kEnded, "MINIMAP_COMPLETE01_cancel", nullptr);
    EXPECT_TRUE(board->Object().IsDoomed());
    EXPECT_FALSE(Orvek_Sys::Pause());
    EXPECT_FALSE(Orvek_Sys::InNPC());
}

}  // namespace
