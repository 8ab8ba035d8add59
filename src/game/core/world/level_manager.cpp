/*
 * Switches scenes and prepares the shared static values that the next scene starts from. LoadLevel
 * takes one of three routes and records the target scene on the two that are not additive.
 * BackToVillage first saves what is still pending, then sets the hero's arrival place, and only
 * then calls LoadLevel, so the place is ready before a scene change begins.
 */
#include "game/core/world/level_manager.h"

#include "engine/assets/resources.h"
#include "engine/scene/world.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/game_data.h"
#include "game/core/system/orvek_sys.h"

void Orvek_S_LevelManager::LoadLevel(const std::string& levelName, bool bAdditive, bool bLoading) {
    engine::World& world = engine::World::Current();
    if (bAdditive) {
        Orvek_Sys::InNPC(true);
        world.LoadSceneOnTop(levelName);
    } else if (!bLoading) {
        Orvek_Sys::InNPC(false);
        targetLevelName = levelName;
        world.LoadScene(levelName);
        Orvek_S_AudioManager::MusicFadeIn();
    } else if (levelName != targetLevelName) {
        // A repeated request for the scene already being loaded is dropped.
        Orvek_Sys::InNPC(true);
        targetLevelName = levelName;
        world.LoadSceneOnTop("Orvek_UI_Loading");
        Orvek_S_AudioManager::MusicFadeOut();
    }
}

void Orvek_S_LevelManager::UnloadLevel(const std::string& tag) {
    Orvek_Sys::InNPC(false);
    for (engine::Object* obj : engine::World::Current().FindObjectsWithTag(tag)) obj->Destroy();
    engine::Resources::ReleaseUnused();
}

std::string Orvek_S_LevelManager::GetCurrentLevelName() { return engine::World::Current().CurrentSceneName(); }

bool Orvek_S_LevelManager::BackToVillage() {
    using P = Orvek_PlayerPref;
    // Reward gold, drunk potions and new items of the mission reach the files together, whatever screen is open.
    if (P::tempInited) Orvek_GameData::SaveProfileTogether();
    if (P::bNeedToSaveKnownEnemy) Orvek_GameData::SavePlayerData("KnownEnemy");
    // The request holds for one return: it is cleared as it is used, so the next return takes the
    // ordinary place again.
    if (bNeedToAtEnchant) {
        bNeedToAtEnchant = false;
        playerPosition = {-10.2f, 0, -6.5f};
        playerForward = {-1, 0, -1};
    } else {
        playerPosition = {0, 0, 2.5f};
        playerForward = {0, 0, 1};
    }
    std::string village = "Orvek_Scene_Village";
    // An unfinished tutorial part goes before a waiting story, whose name is then kept for a later
    // return.
    if (!P::bFinishedTQ1 || !P::bFinishedTQ2 || !P::bFinishedTQAll) {
        village = "Orvek_Tutor_Village";
    } else if (!paperMovieSceneName.empty()) {
        // Copied before the clearing, because LoadLevel takes a reference and would otherwise
        // receive an empty name.
        const std::string story = paperMovieSceneName;
        paperMovieSceneName.clear();
        LoadLevel(story, false, false);
        return false;
    }
    LoadLevel(village, false, true);
    return false;
}
