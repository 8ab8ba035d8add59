#pragma once
// The warrior in a dungeon: the status-to-clip table, the command handler, the per-frame sequence and the
// dungeon's movement and collision. The co-op warrior derives from it and calls Start, SetAnimationState and
// Update as its base.

#include "game/hero/controller/player_com.h"

class Orvek_PlayerCom_Warrior : public Orvek_PlayerCom {
public:
    Orvek_PlayerCom_Warrior() = default;

    /// Before the first frame; the HUD has been attached by the component. False when the scene left out a
    /// required reference (the hero then stands without weapon, bars or clip layers).
    bool Start(bool referencesPresent, bool missionStartTip, glm::vec3 spawnPosition, glm::vec3 spawnForward);
    void SetAnimationState();
    /// Once per frame.
    virtual void Update();

    void PlayerAttack(int attackIndex) override;
    void updateSkillMove() override;
    void updateMove() override;
    void updateTurnRound() override;
    void updateCollide() override;
    void switchPlayerStatus(int layer, OrvekPlayerStatus toStatus, bool bSwitch) override;

    /// The HUD template for a screen: the wide, 3:2 and 4:3 layouts.
    static std::string_view HudTemplate(int width, int height);

private:
    void UpdateClouds(float groundDistance);
    void UpdateExits();
};

/// Further careers that the game names but does not play: they add nothing to the base controller.
class Orvek_PlayerCom_Amazon : public Orvek_PlayerCom {};
class Orvek_PlayerCom_Assassin : public Orvek_PlayerCom {};
class Orvek_PlayerCom_Barbarian : public Orvek_PlayerCom {};
