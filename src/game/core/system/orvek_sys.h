#pragma once
// Process-wide switches, version numbers, screen-fit values and a few global game flags, with small formatting
// and comparison helpers. Every member takes its default when first used; main thread only.

#include <glm/glm.hpp>
#include <string>

struct OrvekRect {
    float x = 0, y = 0, width = 0, height = 0;  // (x, y) is the lower-left corner
};

struct Orvek_Sys {
    // Designer and test switches: constants of a build.
    static inline bool DESIGNER = false;    // data tables are read from the documents folder as Data/<name>.xml
    static inline bool ALLCOVER = false;    // the world map lists every side mission
    static inline bool ENEMY_TEST = false;  // monsters fight by themselves
    static inline bool TUTORIAL = false;    // the title clears the tutorial flags and goes to the tutorial level
    static inline bool NOTUTOR = false;     // loading marks every tutorial and tutorial quest as done

    static inline int noVersion = 1;     // save-record major version
    static inline int noSubVersion = 1;  // save-record minor version
    static inline float version = 2.2f;  // client version
    static inline float versionOnServer = 2;

    static inline int SIZE = 1;  // scale of the first-generation 2D screens, 1 or 2
    static inline bool iPad = false;
    static inline glm::vec2 screenOffset{0, 0};  // pixels: half the excess of the screen over 960x640

    static inline bool bGaming = false;  // a game has been entered in this process
    static inline bool bUndead = false;  // the hero's health stays at least 1
    static inline bool bClear = false;   // the current mission's aim is reached
    static inline bool bPeace = false;   // hits are ignored on both sides
    static inline bool bFixed = false;   // the world is frozen for a scripted moment
    static inline float rateOnSale = 0.125f;
    static inline int AudioMax_Gold = 5;  // gold pick-up sounds playing at once

    static inline bool bPause3D = false;
    static inline bool bInNPC = false;
    static inline bool bInIAP = false;

    /// Paused scenes run at a time scale of 0.001; co-op dungeons are never paused.
    static bool Pause() { return bPause3D; }
    static void Pause(bool value);
    /// A screen, dialog or cut-scene lies over the scene.
    static bool InNPC() { return bInNPC; }
    static void InNPC(bool value) { bInNPC = value; }
    static bool InIAP() { return bInIAP; }
    static void InIAP(bool value) { bInIAP = value; }

    /// Fits the 2D screens to the device's screen.
    static void Orvek_SysInit();
    static void Orvek_SysInit(int screenWidth, int screenHeight);
    /// Strictly inside: points on an edge are outside.
    static bool PointInRect(glm::vec2 point, const OrvekRect& rect);
    static std::string NumberToStringSeparationByComma(int number);
    static std::string NumberToStringSeparationByColon(int number);
    /// Seconds as "ss", "mm:ss" or "hh:mm:ss" by the number of sections.
    static std::string NumberToStringSeparationByColon(int number, int sections);
    /// Local date as yyyy-MM-dd.
    static std::string GetDate();
    /// Local time as H:mm:ss.
    static std::string GetTime();
    /// 1 when date1 is earlier, -1 when later, 0 when equal; -2 or 2 when date1 or date2 lacks a part.
    static int CompareDate(const std::string& date1, const std::string& date2);
};
