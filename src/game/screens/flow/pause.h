#pragma once
// The pause board over a dungeon or the village: resume, back to the title, abandon the mission, music and
// sound. It counts real time over the paused game.

#include "game/screens/flow/ray_screen.h"

class Orvek_UI_Pause : public Orvek_RayScreen {
public:
    engine::Handle<engine::Object> board, musicOnObj, musicOffObj, soundOnObj, soundOffObj;
    engine::Handle<engine::Object> resumeObj, mainmenuObj, exitObj;
    bool bInDialogBox = false;
    float holdBeforeDestroy = 0;  // real seconds left before the board goes after resume

    void Describe(engine::Schema& schema) override;
    void PauseInVillage();
    void MainMenu_Yes();
    void MainMenu_No();
    void Exit_Yes();
    void Exit_No();
    void OnTouchHit(int phase, const std::string& name, engine::Object* hit);
    /// Counts the leaving board down by real seconds; true while it is leaving.
    bool Leaving(float realDt);

private:
    void ShowSwitches();
    void Ask(const char* question, void (Orvek_UI_Pause::*yes)(), void (Orvek_UI_Pause::*no)());
    void LeaveTo(const char* scene);
    void OnStart() override;
    void OnUpdate() override;
};
