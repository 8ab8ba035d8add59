#pragma once
// The one place through which every scene change passes, and the values one scene leaves for the next: where the
// hero is placed, which map of the mission is shown, which once-only things are used up, which scene is being
// loaded and which picture story waits for the next return to the village. None of it is saved.

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"

struct Orvek_S_LevelManager {
    static inline bool bNeedToAtEnchant = false;  // the next return to the village places the hero at the enchanter
    static inline glm::vec3 playerPosition{0, 0, 0};
    static inline glm::vec3 playerForward{0, 0, 1};  // need not be of unit length
    static inline std::string mapKey = "0";
    static inline std::string mapName = "Orvek_UI_Map";
    static inline std::string mapDispose;   // the monster arrangement of the last map link
    static inline std::string mapKeyDoor;   // map key of the mission's entrance map
    static inline std::string mapQuitDoor;  // exit of the entrance map beside which the door home stands
    static inline bool bMissionStartTip = false;
    static inline engine::Handle<engine::Object> bossNeedToTalk;
    static inline std::vector<std::string> sthOnlyOnceInRoom;  // "<map key>|<element name>"
    static inline std::string targetLevelName;
    static inline std::string paperMovieSceneName;

    /// On top (screens), direct, or through the loading scene (dropped when it is already the target).
    static void LoadLevel(const std::string& levelName, bool bAdditive, bool bLoading);
    static void UnloadLevel(const std::string& tag);
    static std::string GetCurrentLevelName();
    /// Home to the village, the tutorial village or a waiting picture story. Always false, so that it serves as a
    /// one-shot timer callback.
    static bool BackToVillage();
    /// The timer identity of the return home that a won mission schedules, by which every way home removes it
    /// before it goes: left behind, it would fire in the next mission and send the hero home from it.
    static constexpr const char* kReturnHome = "Orvek_S_LevelManager.BackToVillage";
};
