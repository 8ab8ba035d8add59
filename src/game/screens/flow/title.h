#pragma once
// The entry scene's starter, the title screen and the loading scene.

#include <vector>

#include "game/screens/flow/ray_screen.h"

/// The first thing that runs: puts the title on top of the entry scene.
class Orvek_UI_Logo : public engine::Component {
private:
    void OnStart() override;
};

/// The title: a logo time on the first show of a process, then the board with play, options and a third button.
/// It decides where a new or returning player goes, and asks once for a rating on the third start.
class Orvek_UI_Select : public Orvek_RayScreen {
public:
    static inline bool bHasShowRate = false;  // the rating question was asked in this process

    std::vector<engine::Handle<engine::Object>> environmentAudios;
    engine::Handle<engine::Object> boardObj;
    float counter = 0;   // seconds until the options board opens
    float logoTime = 0;  // seconds of logo left
    bool bModal = false;
    bool boardAtStart = false;  // back from the game: the board drops in as the title starts

    void Describe(engine::Schema& schema) override;

    void ShowMainBoard();
    bool Rate();
    void GoToReview();
    void NotGoToReview();
    bool OnPavoroFullEnd();

    void OnTouchHit(int phase, const std::string& name, engine::Object* hit);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
};

/// Fades in over the current scene, then loads the router's target alone.
class Orvek_UI_Loading : public engine::Component {
public:
    void Describe(engine::Schema& schema) override;
    void OnFadeInOver();

private:
    void OnCreate() override;
};
