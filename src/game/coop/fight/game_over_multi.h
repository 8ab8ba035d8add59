#pragma once
// The co-op death screen, loaded over the dungeon when the local hero dies. It gives the player a minute of game
// time in which a mate's aid kit or one ankh from the backpack brings the hero back; a bar shrinks with the time
// left. When the time is up the ankh and waiting buttons go, the defeat is booked, and only the way to the map is
// left. The dungeon runs on underneath. An ankh is spent only when it does revive the hero.

#include "game/screens/flow/ray_screen.h"

class Orvek_UI_GameOverMulti : public Orvek_RayScreen {
public:
    static inline engine::Handle<engine::Object> instanceObj;  // the screen's object while it is up
    static inline float timeToRelive = 0;                      // seconds left; the corpse sinks at 0 or less
    static constexpr float TimeToRelive = 60;
    static constexpr const char* kAnkh = "ankh_slot_0001";

    engine::Handle<engine::Object> chain1, chain2;
    engine::Handle<engine::Object> reliveBarTrs;
    engine::Handle<engine::Object> reliveButtonCol, waitingBackButtonCol, toMapButtonCol;
    engine::Handle<engine::Object> fnt_reliveCoinNumber;
    glm::vec3 barSize{1};
    int ankhCount = 0;

    void Describe(engine::Schema& schema) override;
    /// One frame of the countdown, in seconds of game time.
    void Countdown(float dt);
    /// Answers false when the frame's other touches are to be ignored.
    bool OnTouchHit(int phase, engine::Object* hit);
    /// Spends one ankh on reviving the local hero; false, with the ankh kept, when nobody was revived.
    bool SpendAnkh();
    void Quit();
    /// The ankhs in the backpack, over all their stacks.
    static int CountAnkhs();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void ShowCount();
    void TimeOut();
};
