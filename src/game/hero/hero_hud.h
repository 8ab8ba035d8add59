#pragma once
// The one way the hero reaches its HUD. The 3D HUD and the 2D HUD both implement it; the hero skips every
// call while it has none. Fractions run from 0 to 1.

#include <string_view>

namespace engine {
class Component;
}

class HeroHud {
public:
    virtual ~HeroHud() = default;

    /// The hero that the HUD sends its commands to: the hero's scene component, which is an Orvek_PlayerCom.
    /// Keep it as a handle and cross-cast on use (dynamic_cast<Orvek_PlayerCom*>), since the hero may go first.
    virtual void SetPlayerCom(engine::Component* heroComponent) = 0;

    virtual void SetClipHP(float fraction) = 0;
    virtual void SetClipEnergy(float fraction) = 0;
    /// Full energy balls, 0 to 6.
    virtual void SetEnergyNumber(int balls) = 0;
    virtual void PlayEnergyAddPtl() = 0;
    virtual void SetClipExp(float fraction) = 0;
    /// An empty name hides the icon.
    virtual void SetSkillIcon(std::string_view material) = 0;
    virtual void SetBottleIcon(std::string_view material, int count) = 0;
    virtual void ShowKey(bool show) = 0;
    virtual bool GetKey() const = 0;
    virtual void ShowAidKit(bool show) = 0;
    virtual bool GetAidKit() const = 0;
    virtual void ShowBackBtn() = 0;
    virtual void SetMissionNumber(int number) = 0;
    virtual void SetBlackCoverAlpha(float alpha) = 0;
    virtual float BlackCoverAlpha() const = 0;
    virtual void ResetWheel() = 0;
};
