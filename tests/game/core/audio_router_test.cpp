/*
 * Drives sounds, music, scene changes, pausing, timers and saving in a real engine world whose
 * scene loader just records the requested names. LoadLevel sets the static target level and, with
 * it, the music and the in-NPC flag that later calls read, so the order of calls within a test
 * matters. Destroyed objects disappear at a step, which is why tests hold handles and call Steps
 * before expecting them gone. The saving tests go through the timer or the quit path and read the
 * records back from their files.
 */
#include "engine/audio/audio_source.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/game_data.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/world/level_manager.h"
#include "game/core/world/timer.h"
#include "scene_fixture.h"

namespace {

using A = Orvek_S_AudioManager;
using L = Orvek_S_LevelManager;

class SoundAndScenes : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Returning true reports the scene as loaded although nothing is put into it; the recorded
        // names let a test count the loads.
        world.SetSceneLoader([this](engine::World&, std::string_view name, engine::Scene&) {
            loaded.emplace_back(name);
            return true;
        });
    }
    // The playing object's name carries "(Clone)", as in "HomeMap(Clone)", while musicName holds
    // the bare "HomeMap". Empty when there is no music object.
    std::string MusicPlaying() const { return A::musicObj ? A::musicObj->Name() : ""; }
    std::vector<std::string> loaded;
};

TEST_F(SoundAndScenes, EveryKindHasItsEvent) {
    // Both serials begin with mainhand_warrior, so the digits after it separate the wooden weapon
    // from the other one.
    EXPECT_EQ(A::SoundPlayTemplate(SoundKind::Menu_Item_PickUp, "mainhand_warrior_1002"),
              "SoundEvent/item_pickup_woodweapon");
    EXPECT_EQ(A::SoundPlayTemplate(SoundKind::Menu_Item_PickUp, "mainhand_warrior_0101"),
              "SoundEvent/item_pickup_weapon");
    EXPECT_EQ(A::SoundPlayTemplate(SoundKind::Menu_Item_PutDown, "helmet_warrior_0001"), "SoundEvent/item_put_armor");
    EXPECT_EQ(A::SoundPlayTemplate(SoundKind::Menu_Item_PutDown, "bottle_blood_0001"), "SoundEvent/item_put_drug");
    EXPECT_EQ(A::SoundPlayTemplate(SoundKind::Menu_Item_Sell, ""), "SoundEvent/menu_buy");
    // The two lookups cover different kinds: Menu_Score has its event in DontDestroyTemplate,
    // Menu_Click in SoundPlay's. An empty string means that the kind has no event there.
    EXPECT_EQ(A::SoundPlayTemplate(SoundKind::Menu_Score, ""), "");
    EXPECT_EQ(A::DontDestroyTemplate(SoundKind::Menu_Score), "SoundEvent/menu_score1");
    EXPECT_EQ(A::DontDestroyTemplate(SoundKind::Action_Hit_Sharp), "SoundEvent/fx_sharp_hit_flesh");
    EXPECT_EQ(A::DontDestroyTemplate(SoundKind::Menu_Click), "");
}

TEST_F(SoundAndScenes, SoundsHonourTheSwitchAndReportKindsWithoutAnEvent) {
    A::SoundPlay(SoundKind::Menu_Score);
    ASSERT_FALSE(engine::log::Errors().empty());
    EXPECT_EQ(engine::log::Errors().back(), "Menu_Score");
    EXPECT_TRUE(A::SoundPlayDontDestroy(SoundKind::Menu_Score, nullptr));

    engine::log::ClearErrors();
    A::bSound(false);
    // This same call logged an error above; with the switch off it stays silent, so the switch
    // also covers kinds without an event.
    A::SoundPlay(SoundKind::Menu_Score);
    EXPECT_FALSE(A::SoundPlayDontDestroy(SoundKind::Menu_Score, nullptr));
    A::SoundPlay(SoundKind::Menu_Click);
    EXPECT_TRUE(engine::log::Errors().empty());
    EXPECT_FALSE(world.Find("menu_click(Clone)"));
}

TEST_F(SoundAndScenes, ASoundLivesItsTimeInRealSeconds) {
    // At this scale game time passes a thousand times slower, so a life of 2 s counted in it would
    // be far from over after 130 steps. The sound has to end between step 60 and step 130.
    engine::Time::SetTimeScale(0.001f);
    A::SoundPlay(SoundKind::Menu_Click, nullptr, 2);
    engine::Handle<engine::Object> sound(world.Find("menu_click(Clone)"));
    ASSERT_TRUE(sound);
    Steps(60);
    EXPECT_TRUE(sound);
    Steps(70);
    EXPECT_FALSE(sound);
}

TEST_F(SoundAndScenes, MapTracksGoOnBetweenDungeonsAndSwitchForBossMaps) {
    L::LoadLevel("Orvek_Scene_Jungle11", false, false);
    const std::string first = A::musicName;
    // The family is compared rather than the full name, because map tracks are called "Map_" and
    // something more.
    EXPECT_EQ(A::MusicFamily(first), "Map");
    engine::Handle<engine::Object> music = A::musicObj;
    L::LoadLevel("Orvek_Scene_Jungle13", false, false);
    // Both dungeons use the Map family, so the same object plays on instead of the music starting
    // over.
    EXPECT_TRUE(music == A::musicObj);
    L::LoadLevel("Orvek_Scene_Jungle02", false, false);
    EXPECT_EQ(A::MusicFamily(A::musicName), "BossMap");
    EXPECT_FALSE(music == A::musicObj);
    // The new track takes over musicObj at once; the old object is gone after the step.
    Steps(1);
    EXPECT_FALSE(music);
    ASSERT_TRUE(A::musicObj);
    EXPECT_TRUE(A::musicObj->GetScene() == nullptr);  // kept across scene changes
}

TEST_F(SoundAndScenes, AfterADefeatTheRetrySwitchesBackToTheMapMusic) {
    L::LoadLevel("Orvek_Scene_Jungle11", false, false);
    A::MusicFadeIn("Lose");
    // The defeat music plays without being entered in musicName, so the retry does not take the
    // map track for one that is still playing.
    EXPECT_EQ(A::musicName, "");
    EXPECT_EQ(MusicPlaying(), "Lose(Clone)");
    L::LoadLevel("Orvek_Scene_Jungle11", false, false);
    EXPECT_EQ(MusicPlaying().substr(0, 4), "Map_");
}

TEST_F(SoundAndScenes, TheMusicSwitchMutesAtOnceAndFreezesTheChoice) {
    L::LoadLevel("Orvek_Scene_Village", false, false);
    ASSERT_EQ(MusicPlaying(), "HomeMap(Clone)");
    A::bMusic(false);
    // Switching the music off mutes the playing object and keeps it, so switching it on again can
    // simply unmute it.
    EXPECT_TRUE(A::musicObj->GetComponent<engine::AudioSource>()->mute);
    L::LoadLevel("Orvek_Scene_Jungle11", false, false);
    // While the music is off, a change of level leaves the choice alone: the jungle would call for
    // a Map track, but HomeMap stays.
    EXPECT_EQ(A::musicName, "HomeMap");
    A::MusicPlay();  // the title after its advertisement
    EXPECT_EQ(MusicPlaying(), "HomeMap(Clone)");
    A::bMusic(true);
    EXPECT_FALSE(A::musicObj->GetComponent<engine::AudioSource>()->mute);
}

TEST_F(SoundAndScenes, MusicPlayReplacesTheMusicThatPlays) {
    // The target is set by hand, without LoadLevel, so MusicPlay has to find the track for this
    // level by itself.
    L::targetLevelName = "Orvek_Scene_Select";
    A::MusicPlay();
    engine::Handle<engine::Object> first = A::musicObj;
    A::MusicPlay();
    Steps(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(MusicPlaying(), "Menu(Clone)");
    EXPECT_EQ(world.FindObjectsOfType<engine::AudioSource>().size(), 1u);
}

TEST_F(SoundAndScenes, TheLoadingSceneDropsARepeatedRequest) {
    L::LoadLevel("Orvek_UI_Map", false, true);
    EXPECT_TRUE(Orvek_Sys::InNPC());
    EXPECT_EQ(L::targetLevelName, "Orvek_UI_Map");
    // The flag is cleared by hand so that the last check can show that the dropped request does
    // not set it again.
    Orvek_Sys::InNPC(false);
    Steps(1);
    const size_t loads = loaded.size();
    L::LoadLevel("Orvek_UI_Map", false, true);
    Steps(1);
    EXPECT_EQ(loaded.size(), loads);
    EXPECT_FALSE(Orvek_Sys::InNPC());
}

TEST_F(SoundAndScenes, ScreensOpenOnTopAndCloseByTag) {
    L::LoadLevel("Orvek_UI_Pause", true, false);
    EXPECT_TRUE(Orvek_Sys::InNPC());
    engine::Object* screen = world.CreateObject("screen");
    screen->SetTag("tagUI");
    engine::Handle<engine::Object> handle(screen);
    // The flag falls at once, while the tagged screen is destroyed with the next step.
    L::UnloadLevel("tagUI");
    EXPECT_FALSE(Orvek_Sys::InNPC());
    Steps(1);
    EXPECT_FALSE(handle);
}

TEST_F(SoundAndScenes, HomeGoesToTheTutorialVillageUntilTheTutorialIsDone) {
    L::paperMovieSceneName = "PaperMovie_Scene08";
    // The false result matters when this runs as a timer callback: it ends the entry, as the
    // one-shot in the saving test below shows.
    EXPECT_FALSE(L::BackToVillage());
    EXPECT_EQ(L::targetLevelName, "Orvek_Tutor_Village");
    // The waiting story is kept for later while the tutorial is unfinished.
    EXPECT_EQ(L::paperMovieSceneName, "PaperMovie_Scene08");
    EXPECT_EQ(L::playerPosition, glm::vec3(0, 0, 2.5f));
}

TEST_F(SoundAndScenes, AWaitingStoryComesBeforeTheVillageAtTheEnchanter) {
    using P = Orvek_PlayerPref;
    P::bFinishedTQ1 = P::bFinishedTQ2 = P::bFinishedTQAll = true;
    L::bNeedToAtEnchant = true;
    L::paperMovieSceneName = "PaperMovie_Scene08";
    // The first call uses up both the story's name and the enchanter flag, so the second one goes
    // on to the village.
    L::BackToVillage();
    EXPECT_EQ(L::targetLevelName, "PaperMovie_Scene08");
    EXPECT_EQ(L::paperMovieSceneName, "");
    EXPECT_EQ(L::playerPosition, glm::vec3(-10.2f, 0, -6.5f));
    EXPECT_EQ(L::playerForward, glm::vec3(-1, 0, -1));
    EXPECT_FALSE(L::bNeedToAtEnchant);
    L::BackToVillage();
    EXPECT_EQ(L::targetLevelName, "Orvek_Scene_Village");
}

TEST_F(SoundAndScenes, GoingHomeSavesTheProfileAndTheMonstersMet) {
    using P = Orvek_PlayerPref;
    P::InitOrvek_PlayerPref();
    P::gold(640);  // reward gold of the mission
    P::ltKnownEnemy = {"Goblin"};
    P::bNeedToSaveKnownEnemy = true;
    Orvek_Timer::GetInstance().Add(0, {"BackToVillage", &L::BackToVillage});
    for (int i = 0; i < 3; ++i) {
        engine::Time::Advance();
        Orvek_Timer::GetInstance().Update();
    }
    EXPECT_TRUE(Orvek_Timer::GetInstance().Entries().empty());  // a one-shot
    std::string record;
    ASSERT_EQ(Orvek_S_FileIO::LoadFile("PlayerBase", record), Orvek_S_FileIO::Good);
    // The separators are part of the search, so 640 has to be a whole field; 1640 would not match.
    EXPECT_NE(record.find("&640&"), std::string::npos);
    ASSERT_EQ(Orvek_S_FileIO::LoadFile("KnownEnemy", record), Orvek_S_FileIO::Good);
    EXPECT_NE(record.find("&Goblin"), std::string::npos);
    EXPECT_FALSE(P::bNeedToSaveKnownEnemy);
}

TEST_F(SoundAndScenes, PausingSlowsTheGameExceptInCoop) {
    Orvek_Sys::Pause(true);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.001f);
    // The physics step shrinks with the time scale: 0.02 * 0.001 = 0.00002.
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.00002f);
    Orvek_Sys::Pause(false);
    // The scene is what differs between the two pauses; in this one the request is ignored, and
    // Pause() still answers false.
    world.LoadScene("Orvek_Scene_Net_Jungle01");
    Steps(1);
    Orvek_Sys::Pause(true);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_FALSE(Orvek_Sys::Pause());
    Orvek_Sys::Pause(false);
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.02f);
}

TEST_F(SoundAndScenes, OnlyTheFirstTimerDriverLives) {
    engine::Object* first = world.CreateObject("timer");
    first->AddComponent<Orvek_TimerInstance>();
    engine::Object* second = world.CreateObject("timer again");
    second->AddComponent<Orvek_TimerInstance>();
    engine::Handle<engine::Object> kept(first), extra(second);
    int runs = 0;
    // The callback's result is true on each run, which keeps the entry alive, and a delay of 0
    // makes it due at each update. Two working drivers would bring the count above 11.
    Orvek_Timer::GetInstance().Add(0, {"Count", [&] { return ++runs > 0; }});
    Steps(11);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(extra);
    EXPECT_EQ(runs, 11);  // once per step, by the one driver
}

TEST_F(SoundAndScenes, QuittingSavesTheLoadedProfileAndTheMonstersMet) {
    world.CreateObject("timer")->AddComponent<Orvek_TimerInstance>();
    Steps(1);
    Orvek_PlayerPref::InitOrvek_PlayerPref();
    Orvek_PlayerPref::gold(77);
    Orvek_PlayerPref::currentQuestGainBottle = 1;
    // A monster first met in the mission being played, which saves the compendium only on the way home.
    Orvek_PlayerPref::ltKnownEnemy.push_back("Monster7");
    Orvek_PlayerPref::bNeedToSaveKnownEnemy = true;
    world.Quit();
    std::string record;
    ASSERT_EQ(Orvek_S_FileIO::LoadFile("PlayerBase", record), Orvek_S_FileIO::Good);
    EXPECT_NE(record.find("&77&"), std::string::npos);
    ASSERT_EQ(Orvek_S_FileIO::LoadFile("KnownEnemy", record), Orvek_S_FileIO::Good);
    EXPECT_NE(record.find("Monster7"), std::string::npos);
}

}  // namespace
