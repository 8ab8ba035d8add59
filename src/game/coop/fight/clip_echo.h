#pragma once
// The local co-op hero's view of its world: every call goes to the real one, and the clips that the hero starts
// and stops are noted so that they can be told to the other members, each with the speed it ends up playing at.
// Walking and standing are told only when they change, since the hero asks for them every frame.

#include <string>
#include <vector>

#include "game/hero/hero_world.h"

namespace coop {

class ClipEcho final : public hero::HeroWorld {
public:
    struct Change {
        bool stop = false;
        std::string clip;
        float fade = 0;
        float speed = 1;
    };

    explicit ClipEcho(hero::HeroWorld& inner) : inner(inner) {}
    /// The changes noted since the last call, oldest first.
    std::vector<Change> Take();
    /// Forgets which locomotion clip was told last, so that the next one is told again.
    void ForgetLocomotion() { lastLocomotion.clear(); }

    glm::vec3 Position() const override { return inner.Position(); }
    void SetPosition(const glm::vec3& p) override { inner.SetPosition(p); }
    glm::vec3 Forward() const override { return inner.Forward(); }
    void SetForward(const glm::vec3& f) override { inner.SetForward(f); }
    glm::vec3 ModelPosition() const override { return inner.ModelPosition(); }
    glm::vec3 ModelForward() const override { return inner.ModelForward(); }
    float DeltaTime() const override { return inner.DeltaTime(); }
    double GameTime() const override { return inner.GameTime(); }
    float Chance() override { return inner.Chance(); }
    float Range(float min, float max) override { return inner.Range(min, max); }
    int RangeInt(int min, int max) override { return inner.RangeInt(min, max); }
    std::optional<hero::RayHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float length,
                                        std::initializer_list<std::string_view> layers) override {
        return inner.Raycast(origin, direction, length, layers);
    }
    hero::ModelClips& Clips() override { return inner.Clips(); }
    const hero::ModelClips& Clips() const override { return inner.Clips(); }
    void CrossFade(std::string_view clip, float fade) override;
    void Play(std::string_view clip) override;
    void Stop(std::string_view clip) override;
    void SetClipSpeed(std::string_view clip, float speed) override;
    bool HasMonsterRegistry() const override { return inner.HasMonsterRegistry(); }
    std::vector<std::pair<int, Orvek_EnemyCom*>> Monsters() override { return inner.Monsters(); }
    Orvek_EnemyCom* Monster(int id) override { return inner.Monster(id); }
    Orvek_EnemyCom* EnemyOn(engine::Object* obj) override { return inner.EnemyOn(obj); }
    int SpawnEffect(const hero::Effect& effect) override { return inner.SpawnEffect(effect); }
    void DestroyEffect(int id) override { inner.DestroyEffect(id); }
    void EmitHitParticle(int index) override { inner.EmitHitParticle(index); }
    void EmitShieldParticles(float yAngle) override { inner.EmitShieldParticles(yAngle); }
    void ShowNumber(const hero::FloatingNumber& number) override { inner.ShowNumber(number); }
    bool SoundOn() const override { return inner.SoundOn(); }
    void PlaySound(hero::HeroSound sound) override { inner.PlaySound(sound); }
    void StopSound(hero::HeroSound sound) override { inner.StopSound(sound); }
    void ShakeCamera(float time, float range, float attenuation) override {
        inner.ShakeCamera(time, range, attenuation);
    }
    void ShowTakeMedicine() override { inner.ShowTakeMedicine(); }
    bool PlayWeaponLight(int index) override { return inner.PlayWeaponLight(index); }
    void Reparent(std::string_view childName, int underEffect, std::string_view underChild) override {
        inner.Reparent(childName, underEffect, underChild);
    }
    void LoadLevel(std::string_view name, bool additive, bool loading) override {
        inner.LoadLevel(name, additive, loading);
    }
    std::optional<std::string> MapLinkTarget(std::string_view key) const override { return inner.MapLinkTarget(key); }
    std::string MapLinkKey(std::string_view exitName) const override { return inner.MapLinkKey(exitName); }
    void GoToMapFrom(std::string_view key) override { inner.GoToMapFrom(key); }
    void MusicFadeOut() override { inner.MusicFadeOut(); }
    void DropOneItem(const hero::LootDrop& drop, const glm::vec3& position) override {
        inner.DropOneItem(drop, position);
    }
    void PlaceShadow(const glm::vec3& point, const glm::vec3& normal) override { inner.PlaceShadow(point, normal); }
    void Log(hero::LogLevel level, std::string_view text) override { inner.Log(level, text); }
    void Analytics(std::string_view event, std::string_view value, std::string_view valueName) override {
        inner.Analytics(event, value, valueName);
    }

private:
    hero::HeroWorld& inner;
    std::vector<Change> changes;
    std::string lastLocomotion;
};

}  // namespace coop
