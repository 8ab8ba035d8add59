#pragma once
// The options board over the title (music, sound, review and support pages, erasing the save, credits) and
// the credits board that can be dragged along and closes on any other release.

#include <string>

#include "game/screens/flow/ray_screen.h"

enum class TouchMode {
    None = 0,
    FramePush = 1,
    StorageScroll = 2,
    ArmorShopScroll = 3,
    AvatarScroll = 4,
    CreditsScroll = 5,
    SkillDesc = 6,
    FrameUnlock = 7
};

class Orvek_UI_Option : public Orvek_RayScreen {
public:
    engine::Handle<engine::Object> optionObj, musicOnObj, musicOffObj, soundOnObj, soundOffObj;
    bool bClose = false;
    int nTarget = 0;                  // 1 back to the title board, 2 the credits
    float holdTimeToMoveOut = 0.01f;  // seconds before the board rises
    float holdToSwitch = 0;           // seconds from the board's removal to the next screen
    bool bInDialogBox = false;
    std::string supportURL;

    void Describe(engine::Schema& schema) override;
    void Reset_Yes();
    void Reset_No();
    void OnTouchHit(int phase, const std::string& name, engine::Object* hit);

private:
    bool risen = false;
    void ShowSwitches();
    void OnStart() override;
    void OnUpdate() override;
};

class Orvek_UI_V_Credits : public Orvek_RayScreen {
public:
    engine::Handle<engine::Object> boardTrs;
    std::vector<engine::Handle<engine::Object>> titlesObj, namesObj;
    TouchMode touchMode = TouchMode::None;
    float zMin = -8, zMax = 0, zLast = 0;

    void Describe(engine::Schema& schema) override;
    /// A finger's phase; `origin` is the ray's start and `hit` the name under a press.
    void OnTouch(int phase, glm::vec3 origin, const std::string& hit);

private:
    void OnStart() override;
    void OnUpdate() override;
};
