/*
 * Gives the hero's rules their access to the engine through the HeroWorld interface, so that rule
 * code asks for positions, rays, clips, sounds and effects without handling scene objects itself.
 * HeroScene works on a HeroRefs that belongs to someone else and looks objects up through its
 * handles, while it owns the ModelClips that wrap the model's animation. Effects cross the
 * interface as int ids: SpawnEffect returns one, and DestroyEffect takes one back. The HeroRefs
 * has to outlive the HeroScene built on it.
 */
#pragma once
// The hero's rules played in a real scene: the world seen from the hero's root object, its model's clips, the
// scene's rays, the monster registry and the hero's effect objects.

#include <memory>
#include <vector>

#include "engine/scene/handle.h"
#include "game/hero/components/model_clips.h"
#include "game/hero/hero_world.h"

// Forward declarations are enough here, because both types appear in this header only as arguments
// of engine::Handle.
class Orvek_S_Camera;
class AudioManager;

namespace hero {

/// The scene references of a hero, as its component holds them.
struct HeroRefs {
    engine::Handle<engine::Object> root;
    engine::Handle<engine::Object> characterObj;
    engine::Handle<engine::Object> shadowObject;
    engine::Handle<Orvek_S_Camera> cameraParentCom;
    std::vector<engine::Handle<engine::Object>> effect_weaponLight;
    std::vector<engine::Handle<engine::Object>> effect_attackObj;
    std::vector<engine::Handle<engine::Object>> effect_defenseObj;
};

class HeroScene final : public HeroWorld {
public:
    explicit HeroScene(HeroRefs& refs);
    ~HeroScene() override;

    glm::vec3 Position() const override;
    void SetPosition(const glm::vec3& p) override;
    glm::vec3 Forward() const override;
    void SetForward(const glm::vec3& f) override;
    glm::vec3 ModelPosition() const override;
    glm::vec3 ModelForward() const override;
    float DeltaTime() const override;
    double GameTime() const override;
    float Chance() override;
    float Range(float min, float max) override;
    int RangeInt(int min, int max) override;
    std::optional<RayHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float length,
                                  std::initializer_list<std::string_view> layers) override;
    // Both overloads dereference clips without a check, so it must be set before the first call.
    // The reference lasts only as long as clips holds the same object, so fetch it anew instead of
    // storing it.
    ModelClips& Clips() override { return *clips; }
    const ModelClips& Clips() const override { return *clips; }
    bool HasMonsterRegistry() const override;
    std::vector<std::pair<int, Orvek_EnemyCom*>> Monsters() override;
    Orvek_EnemyCom* Monster(int id) override;
    Orvek_EnemyCom* EnemyOn(engine::Object* obj) override;
    int SpawnEffect(const Effect& effect) override;
    void DestroyEffect(int id) override;
    void EmitHitParticle(int index) override;
    void EmitShieldParticles(float yAngle) override;
    void ShowNumber(const FloatingNumber& number) override;
    bool SoundOn() const override;
    void PlaySound(HeroSound sound) override;
    void StopSound(HeroSound sound) override;
    void ShakeCamera(float time, float range, float attenuation) override;
    void ShowTakeMedicine() override;
    bool PlayWeaponLight(int index) override;
    void Reparent(std::string_view childName, int underEffect, std::string_view underChild) override;
    void LoadLevel(std::string_view name, bool additive, bool loading) override;
    std::optional<std::string> MapLinkTarget(std::string_view key) const override;
    std::string MapLinkKey(std::string_view exitName) const override;
    void GoToMapFrom(std::string_view key) override;
    void MusicFadeOut() override;
    void PlaceShadow(const glm::vec3& point, const glm::vec3& normal) override;
    void DropOneItem(const LootDrop& drop, const glm::vec3& position) override;
    void Log(LogLevel level, std::string_view text) override;
    void Analytics(std::string_view event, std::string_view value, std::string_view valueName) override;

    /// The model's clips, rebound when the model changes.
    void Rebind();

private:
    // Resolves the handle on every call, so a root changed in HeroRefs is picked up at once. The
    // result can be null when the handle points at nothing.
    engine::Object* Root() const { return refs.root.Get(); }
    engine::Object* AudioParent() const;
    // A reference, not a copy: changes made by the owner of the HeroRefs are seen here
    // immediately.
    HeroRefs& refs;
    std::unique_ptr<ModelClips> clips;
    std::vector<engine::Handle<engine::Object>> effects;
    engine::Handle<AudioManager> hitBlunt, hitSharp, faint, unlocking;
};

}  // namespace hero
