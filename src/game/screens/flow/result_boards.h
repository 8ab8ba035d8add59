#pragma once
// The boards at the end of a mission: the result board that scores it with up to three stars and counts its
// time, kills and potions up, and the defeat board that offers a retry, an ankh in co-op, or the map.

#include <array>
#include <vector>

#include "game/screens/flow/ray_screen.h"

class AudioManager;

namespace flow {
/// Stars for a mission: one each for time, kills and potions within the quest's conditions.
int CountStars(float seconds, int kills, int bottles, float maxSeconds, int minKills, int maxBottles);
}  // namespace flow

class Orvek_UI_Complete : public Orvek_RayScreen {
public:
    engine::Handle<engine::Object> board01Obj, board02Obj, quitButtonObj;
    float quitInterval = 0.5f;  // real seconds from the last star to the close button
    std::vector<engine::Handle<engine::Object>> starObjs;
    std::vector<float> starInterval{0.3f, 0.3f, 0.3f};  // real seconds before each star
    float timeToHold = 1;                               // real seconds before the count starts
    engine::Handle<engine::Object> timeFontObj, killedFontObj, goldFontObj;
    int fontTime = 0, fontKills = 0, fontGold = 0;

    void Describe(engine::Schema& schema) override;
    void OnTouchHit(int phase, const std::string& name, engine::Object* hit);
    /// A release anywhere once the hold is over: jumps over the stage under way.
    void Skip();
    /// One frame of the board, `dt` in real seconds.
    void Advance(float dt);
    bool QuitShown() const;

private:
    engine::Handle<engine::Component> scoreSound;
    bool scoreStopped = false;
    void ShowStars(int count);
    void WriteTime();
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
};

class Orvek_UI_GameOver : public Orvek_RayScreen {
public:
    engine::Handle<engine::Object> chain1, chain2, retryObj, ankhObj;

    void Describe(engine::Schema& schema) override;
    /// Answers false when the rest of the frame's touches are to be ignored.
    bool OnTouchHit(int phase, const std::string& name, engine::Object* hit);

private:
    void Refill();
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
};
