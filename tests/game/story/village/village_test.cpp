// The village's start, its shop buttons, the talkers, the storage chest and the compendium.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/animation/animation.h"
#include "engine/assets/resources.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/core_fixture.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/game_data.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/text/font3d.h"
#include "game/core/world/timer.h"
#include "game/story/tutorial/triggers.h"
#include "game/story/village/beastiary.h"
#include "game/story/village/npc.h"
#include "game/story/village/village_scene.h"

namespace {

using P = Orvek_PlayerPref;

// Gives each test a world whose scene loader only records the names asked for, so opening a shop
// or the storage screen shows up as a string in loaded. Village adds the objects that the
// village's start component decides about. Components act during world.Step, so a test fills their
// fields first, steps, and then looks at what is left or what was requested.
class VillageTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::Time::Reset();
        engine::Time::SetFixedDeltaTime(1.0f / 60);
        P::tempInited = true;
        // Shared state: a screen left open by an earlier test would make the shop buttons ignore
        // their clicks.
        Orvek_Sys::InNPC(false);
        world.SetSceneLoader([this](engine::World&, std::string_view name, engine::Scene&) {
            loaded.emplace_back(name);
            return true;
        });
    }
    /// The village scene's objects and its start component, in a scene of that name.
    Orvek_Scene_Village* Village(const char* scene) {
        // The scene is loaded and stepped before the component is added, so the component starts
        // under this scene name, which decides whether the boats and the enchanter may stay.
        world.LoadScene(scene);
        world.Step();
        auto* v = world.CreateObject("Village")->AddComponent<Orvek_Scene_Village>();
        // The order matters: the rowing boat first, then the sailing boat that replaces it after
        // the third main quest.
        v->boatObjs = {world.CreateObject("Boat_Rowing"), world.CreateObject("Boat_Sail")};
        v->enchanter = world.CreateObject("Shop_Enchant_pfb");
        // The reward dialog's button exists beforehand; whether it survives the start tells if a
        // reward was due.
        world.CreateObject("MINIMAP_DIALOG_CONFIRM_OK");
        return v;
    }
    bool Exists(const char* name) { return world.Find(name) != nullptr; }
    engine::World world;
    std::vector<std::string> loaded;
};

// The third main quest swaps the rowing boat for the sailing boat and the fourth brings the
// enchanter. In the tutorial village all three are gone even with both quests done, so the scene
// name outranks the flags.
TEST_F(VillageTest, TheBoatAndTheEnchanterFollowTheMainQuests) {
    struct Case {
        const char* scene;
        bool mq3, mq4;
        bool rowing, sail, enchanter;
    };
    for (Case c : {Case{"Orvek_Scene_Village", false, false, true, false, false},
                   Case{"Orvek_Scene_Village", true, false, false, true, false},
                   Case{"Orvek_Scene_Village", true, true, false, true, true},
                   Case{"Orvek_Tutor_Village", true, true, false, false, false}}) {
        // The objects are looked up by name, so those of the row before must be destroyed, and a
        // step run to carry that out, before new ones of the same names are made.
        for (engine::Object* root : world.Roots()) root->Destroy();
        world.Step();
        P::bFinishedMQ3 = c.mq3;
        P::bFinishedMQ4 = c.mq4;
        Village(c.scene);
        world.Step();
        world.Step();
        EXPECT_EQ(Exists("Boat_Rowing"), c.rowing) << c.scene << c.mq3 << c.mq4;
        EXPECT_EQ(Exists("Boat_Sail"), c.sail) << c.scene << c.mq3 << c.mq4;
        EXPECT_EQ(Exists("Shop_Enchant_pfb"), c.enchanter) << c.scene << c.mq3 << c.mq4;
        EXPECT_FALSE(Exists("MINIMAP_DIALOG_CONFIRM_OK"));  // no reward is due
    }
}

TEST_F(VillageTest, TheRewardAfterTheTutorialIsGrantedAndSavedOnceBeforeAnyPress) {
    Orvek_Pick_Coin::bNeedShowCrystalDialog = true;
    // Starting from zero makes the balance equal to the reward itself.
    P::diamond(0);
    Village("Orvek_Scene_Village");
    world.Step();
    EXPECT_EQ(P::diamond(), 10);
    // The cleared flag is what keeps a later entry from granting the ten again.
    EXPECT_FALSE(Orvek_Pick_Coin::bNeedShowCrystalDialog);
    EXPECT_TRUE(Exists("MINIMAP_DIALOG_CONFIRM_OK"));
    // Overwrites the balance in memory and then loads the save; ten coming back proves that the
    // grant had already been written, although no button event was sent.
    P::diamond(3);
    Orvek_GameData::LoadPlayerData("PlayerBase");
    EXPECT_EQ(P::diamond(), 10);
}

TEST_F(VillageTest, AShopButtonOpensItsShopOnTopOnlyOnAClickAndNotWhileAScreenIsOpen) {
    // With the fourth quest done, the bar has no reason to hide the enchant button, which this
    // test leaves unset.
    P::bFinishedMQ4 = true;
    auto* bar = world.CreateObject("Shops")->AddComponent<Orvek_RUI_Scene_Village>();
    auto* armor = world.CreateObject("Armor", &bar->Object())->AddComponent<RUIButtonClick>();
    bar->m_ShopArmorBtn = &armor->Object();
    world.Step();
    bar->HandleEvent(armor, RUIButtonClick::CommandDown, 0, 0, nullptr);
    // Requests show up in loaded only after a step, so without this one a load wrongly started by
    // the press would go unnoticed here.
    world.Step();
    EXPECT_TRUE(loaded.empty());
    bar->HandleEvent(armor, RUIButtonClick::CommandClick, 0, 0, nullptr);
    world.Step();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0], "Orvek_UI_Shop_Armor");
    EXPECT_TRUE(Orvek_Sys::InNPC());
    // Opening the shop marked a screen as open, so an identical second click must leave the count
    // at one.
    bar->HandleEvent(armor, RUIButtonClick::CommandClick, 0, 0, nullptr);
    world.Step();
    EXPECT_EQ(loaded.size(), 1u);
}

TEST_F(VillageTest, TheEnchantButtonWaitsForTheFourthMainQuest) {
    P::bFinishedMQ4 = false;
    auto* bar = world.CreateObject("Shops")->AddComponent<Orvek_RUI_Scene_Village>();
    // Assigned before the first step, because the bar decides about the button when it starts.
    bar->m_ShopEnchantBtn = world.CreateObject("Enchant", &bar->Object());
    world.Step();
    EXPECT_FALSE(bar->m_ShopEnchantBtn->ActiveSelf());
}

TEST_F(VillageTest, ATalkerKeepsOneBubbleUntilItsClipEndsAndTurnsTowardTheHero) {
    engine::Object* npc = world.CreateObject("Natalie");
    auto* talker = npc->AddComponent<Orvek_NPC_ArmorShop>();
    engine::Object* box = world.CreateObject("DIALOGBOX");
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Anim_dialogbox";
    // One second long, against the half second of steps below, so the turn is checked while the
    // bubble's clip still has time to run.
    clip->length = 1;
    box->AddComponent<engine::Animation>()->AddClip(clip);
    talker->dialogBoxObj = box;
    world.Step();
    // The talker's start fills both text lines in the first step; the test stops here if either is
    // null, before the talker is used.
    ASSERT_TRUE(talker->dialogLine1Com && talker->dialogLine2Com);
    talker->BeActived({3, 0, 0});
    EXPECT_TRUE(box->GetComponent<engine::Animation>()->IsPlaying("Anim_dialogbox"));
    // The talker stands at the origin, so the direction equals the hero's position: it is the
    // plain difference and is not scaled to length one.
    EXPECT_EQ(talker->NPCCurrentDirection, glm::vec3(3, 0, 0));
    // The turn is spread over steps. After 30 of them the talker must face within about 26 degrees
    // of the hero, whose direction is +x, since the cosine of that angle is 0.9.
    for (int i = 0; i < 30; ++i) world.Step();
    EXPECT_GT(npc->Forward().x, 0.9f);
}

TEST_F(VillageTest, TheChestOpensTheStorageScreenWhenItsLidStandsOpen) {
    engine::Object* chest = world.CreateObject("StorageBox_pfb");
    auto* box = chest->AddComponent<Orvek_NPC_StorageBox>();
    chest->AddComponent<engine::BoxCollider>();
    EXPECT_EQ(box->ObjectName(), "StorageBox_pfb");
    world.Step();
    // Called directly in place of the lid's movement; the screen is requested in the step that
    // follows.
    box->OnOpen();
    world.Step();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0], "Orvek_UI_Storage");
}

// Harry has no box collider of his own, so the name comes from the parent that carries one. The
// chest above has its own box and answers with its own name.
TEST_F(VillageTest, AShopkeepersNameIsThatOfTheHolderWithTheProbedBox) {
    engine::Object* holder = world.CreateObject("Shop_Item_pfb");
    holder->AddComponent<engine::BoxCollider>();
    auto* harry = world.CreateObject("Harry", holder)->AddComponent<Orvek_NPC_ItemShop>();
    EXPECT_EQ(harry->ObjectName(), "Shop_Item_pfb");
}

// Pages and panels count from 0 and monsters from 1. Thirteen monsters at six a page fill three
// pages, and an empty list still has one. Panel 0 of page 2 shows 2 * 6 + 0 + 1 = 13; panel 1
// would be 14, past the end, so it has none. Icon indices start at 0, so Monster3 gives 2, and
// numbers outside 1 to 26 are refused.
TEST(Compendium, PagesPanelsIconsAndSpecialClips) {
    EXPECT_EQ(bestiary::PageCount(13, 6), 3);
    EXPECT_EQ(bestiary::PageCount(0, 6), 1);
    EXPECT_EQ(bestiary::MonsterOnPanel(2, 0, 6, 13), 13);
    EXPECT_FALSE(bestiary::MonsterOnPanel(2, 1, 6, 13));
    EXPECT_EQ(bestiary::IconIndex("Monster3", 26), 2u);
    EXPECT_FALSE(bestiary::IconIndex("Monster27", 26));
    EXPECT_FALSE(bestiary::IconIndex("Monster0", 26));
    // The weights add up along the list: below 0.2 the roll picks Attack01, from there to 0.5
    // Idle02. A roll of 0.6 lies past the total, so no special clip plays.
    std::vector<std::pair<std::string, float>> clips{{"Attack01", 0.2f}, {"Idle02", 0.3f}};
    EXPECT_EQ(bestiary::SpecialClip(clips, 0.1f), "Attack01");
    EXPECT_EQ(bestiary::SpecialClip(clips, 0.4f), "Idle02");
    EXPECT_FALSE(bestiary::SpecialClip(clips, 0.6f));
}

// Builds a compendium screen with two panels a page over three monster kinds, of which only
// Monster2 has been met. Tables, panels and text lines are all filled in before the single step
// that starts the screen, because the start reads them to count the monsters and lay out the first
// page.
class CompendiumTest : public VillageTest {
protected:
    void SetUp() override {
        VillageTest::SetUp();
        // The compendium's lines are written in the game's own font.
        engine::Resources::SetRoot(VILLAGE_TEST_ASSETS);
        engine::RegisterMaterialKind();
        screen = world.CreateObject("BEASTIARY")->AddComponent<Orvek_Beastiary>();
        // The note between the entries must not be counted as a monster: the expected total is
        // three.
        screen->monsterAtlasXml = std::make_shared<engine::TextAsset>("Tables/MonsterAtlas", R"(<MonsterAtlas>
            <Monster1 kindAndName="" fireDef="10" iceDef="20" lightDef="30" poisionDef="40"/>
            <!-- a note -->
            <Monster2 kindAndName=""/><Monster3 kindAndName=""/></MonsterAtlas>)");
        // Three description lines against one, so that switching from the first monster to the
        // second would reveal lines left behind.
        screen->beastiaryXml = std::make_shared<engine::TextAsset>("Tables/Beastiary", R"(<Beastiary>
            <Monster1 position="0, 0, 0" scale="1, 1, 1"><Name text="Goblin"/>
              <Description><A text="one"/><B text="two"/><C text="three"/></Description>
              <Animation><X name="Attack01" weight="1"/></Animation></Monster1>
            <Monster2 position="0, 0, 0" scale="1, 1, 1"><Name text="Archer"/>
              <Description><A text="only"/></Description></Monster2></Beastiary>)");
        for (int i = 0; i < 2; ++i) {
            engine::Object* panel = world.CreateObject("Panel");
            // The box sits on the panel's first child, where the tests look to see whether the
            // panel can be opened.
            world.CreateObject("MINIMAP_SHOP_BEASTIARY", panel)->AddComponent<engine::BoxCollider>();
            screen->arrMonsterPanels.emplace_back(panel);
        }
        for (int i = 0; i < 3; ++i) screen->arrMonsterDescs.emplace_back(world.CreateObject("Line"));
        screen->monsterName = world.CreateObject("Name");
        P::ltKnownEnemy = {"Monster2"};
        world.Step();
    }
    // Stands in for the shown text by its vertex count: "0" is a line that was built and holds no
    // glyphs, "none" a line without a font component or mesh.
    std::string Line(size_t i) {
        auto* font = screen->arrMonsterDescs[i]->GetComponent<Orvek_S_Font3D>();
        return font && font->_mesh ? std::to_string(font->_mesh->positions.size()) : "none";
    }
    Orvek_Beastiary* screen = nullptr;
};

TEST_F(CompendiumTest, CountsTheAtlasKindsAndOpensOnlyMonstersMet) {
    EXPECT_EQ(screen->monsterCount, 3);
    EXPECT_EQ(screen->maxPage, 2);
    auto collider = [&](int i) { return screen->arrMonsterPanels[i]->Child(0)->GetComponent<engine::Collider>(); };
    EXPECT_FALSE(collider(0)->Enabled());
    EXPECT_TRUE(collider(1)->Enabled());
    // Page 1 starts at monster 3, so its second panel would be 1 * 2 + 1 + 1 = 4 of 3; an empty
    // panel is moved to y = -10.
    screen->curPage = 1;
    screen->ShowPage(1);
    EXPECT_FLOAT_EQ(screen->arrMonsterPanels[1]->LocalPosition().y, -10);  // past the last monster
}

TEST_F(CompendiumTest, AShortDescriptionLeavesNoLineOfTheMonsterBefore) {
    screen->choiceIndex = 0;
    screen->RefreshDataPanel();
    EXPECT_NE(Line(2), "0");
    screen->choiceIndex = 1;
    screen->RefreshDataPanel();
    EXPECT_NE(Line(0), "0");
    EXPECT_EQ(Line(1), "0");
    EXPECT_EQ(Line(2), "0");
}

TEST_F(CompendiumTest, TheOpenedMonsterStaysTheOneShownWhenThePageTurns) {
    screen->choiceIndex = 1;
    screen->RefreshDataPanel();
    // Panel 1 on page 0 is monster 2. Worked out again after turning to page 1, the same panel
    // would give 4, so the number has to be kept from the moment the monster was opened.
    EXPECT_EQ(screen->OpenedMonster(), 2);
    screen->curPage = 1;
    screen->ShowPage(1);
    EXPECT_EQ(screen->OpenedMonster(), 2);
}

TEST_F(CompendiumTest, TheReturnToIdleDiesWithTheScreen) {
    // The entry names the screen as its owner. Once the screen is destroyed, the timer's next
    // update has to drop it, or the callback would be left to run for an object that no longer
    // exists.
    Orvek_Timer::GetInstance().Add(1,
                                   Orvek_Timer::Callback(screen, "Orvek_Beastiary.BackToIdle", [] { return false; }));
    screen->Object().Destroy();
    world.Step();
    Orvek_Timer::GetInstance().Update();
    for (const auto& e : Orvek_Timer::GetInstance().Entries()) EXPECT_NE(e.func.method, "Orvek_Beastiary.BackToIdle");
}

}  // namespace
