#pragma once
// Turns the clip events of the hero's model into calls on the hero controller on the model's parent, and plays
// the sound events that clips name. The co-op receiver derives from it and forwards only the local player's.

#include <string>
#include <string_view>

class Orvek_PlayerCom;

namespace hero {

/// The sound events kept under the model's "Audio" child, one object per event name.
class SoundBank {
public:
    virtual ~SoundBank() = default;
    virtual bool SoundOn() const = 0;
    virtual bool Has(std::string_view childName) const = 0;
    /// Creates the child from the template "SoundEvent/" + eventName; false when there is no such template.
    virtual bool Create(std::string_view childName, std::string_view eventName) = 0;
    virtual void Play(std::string_view childName) = 0;
    virtual void Stop(std::string_view childName) = 0;
    /// The speed of the model's run clip, 1 when it has none.
    virtual float RunSpeed() const = 0;
    virtual void LogError(std::string_view text) = 0;
    virtual void LogInfo(std::string_view) {}
};

/// The child name of a sound event: the part after its last "/".
std::string_view SoundChildName(std::string_view eventName);

}  // namespace hero

class Orvek_PlayerAnimationReceiver {
public:
    virtual ~Orvek_PlayerAnimationReceiver() = default;

    Orvek_PlayerCom* playerCom = nullptr;
    hero::SoundBank* sounds = nullptr;

    virtual void OnPlayerAttack_ChangeWeapon();
    virtual void OnPlayerAttack_TakeMedicine();
    virtual void OnAttackHit();
    virtual void OnSkillHit(int step);
    virtual void OnSkillNumbStart();
    virtual void OnSkillNumbEnd();

    /// Every other event by name, with its int argument where it has one. False for names it does not know.
    bool Forward(std::string_view event, int step);
    void PlayAudio(std::string_view objName);
    void StartAudio(std::string_view objName) { PlayAudio(objName); }
    void StopAudio(std::string_view objName);
};
