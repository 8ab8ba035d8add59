#pragma once
// Everything the hero's rules need of the running game, behind one interface: its own transform and model
// clips, ray casts against named layers, the monster registry, effects, sounds, the router and the clock.
// The hero's scene component implements it over the engine; tests implement it with a small fake scene.

#include <array>
#include <functional>
#include <glm/vec3.hpp>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/hero/components/model_clips.h"

class Orvek_EnemyCom;
namespace engine {
class Object;
}

namespace hero {

struct RayHit {
    glm::vec3 point{0};
    glm::vec3 normal{0, 1, 0};
    float distance = 0;
    std::string collider;  // the collider's object name
    std::string layer;
    std::string tag;
    float bodyWidth = 0;      // a box's widest side across the ground, in metres; 0 for any other shape
    glm::vec3 bodyCentre{0};  // the middle of the box
};

/// An effect template placed as a child of the hero (or in world space), removed after a while.
struct Effect {
    std::string path;
    glm::vec3 position{0};   // local to the hero, or world when `world`
    glm::vec3 angles{0};     // local Euler degrees
    float destroyAfter = 1;  // seconds; negative keeps it
    bool world = false;
};

/// A floating number above the hero.
struct FloatingNumber {
    float raise = 0.5f;
    std::string text;
    float space = 0.01f;
    float cell = 0.35f;
    int style = 2;  // 1 rises (heals), 2 jumps (damage)
    std::optional<std::array<float, 4>> color;
};

/// The hero's own sounds. Hit sounds and the stun and unlocking sounds are kept and reused.
enum class HeroSound { HitBlunt, HitSharp, Faint, Unlocking, LevelUp };

/// One drop handed to the drop code: coins ("Gold") or an item ("Equip").
struct LootDrop {
    std::string itemPathName;
    std::string itemFileName;
    std::string name;
    int itemGoldNum = 0;
    int lv = 0;
    float itemDropProb = 0;
    float gold = 0;
    float hp = 0;
};

enum class LogLevel { Info, Warning, Error };

/// Ray casts of the running scene against named layers: the nearest hit of an active collider. Tests put a fake
/// scene here; while it is unset, rays go to the engine's physics.
inline std::function<std::optional<RayHit>(const glm::vec3& origin, const glm::vec3& direction, float length,
                                           std::initializer_list<std::string_view> layers)>
    SceneRaycast;

/// Casts through SceneRaycast when set, else through the engine's physics. `direction` is a unit vector.
std::optional<RayHit> CastSceneRay(const glm::vec3& origin, const glm::vec3& direction, float length,
                                   std::initializer_list<std::string_view> layers);

class HeroWorld {
public:
    virtual ~HeroWorld() = default;

    // The hero's root object.
    virtual glm::vec3 Position() const = 0;
    virtual void SetPosition(const glm::vec3& p) = 0;
    virtual glm::vec3 Forward() const = 0;
    virtual void SetForward(const glm::vec3& f) = 0;
    /// The model's world position and forward, which effects in front of the hero use.
    virtual glm::vec3 ModelPosition() const { return Position(); }
    virtual glm::vec3 ModelForward() const { return Forward(); }

    // Clock and chance.
    virtual float DeltaTime() const = 0;
    virtual double GameTime() const = 0;
    /// Uniform in [0, 1]; every chance test draws its own.
    virtual float Chance() = 0;
    virtual float Range(float min, float max) = 0;
    /// Uniform in [min, max).
    virtual int RangeInt(int min, int max) = 0;

    virtual std::optional<RayHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float length,
                                          std::initializer_list<std::string_view> layers) = 0;

    // Clips on the model. They go to the model's own clips; a world that must see some of them (to tell them to
    // others) overrides those.
    virtual ModelClips& Clips() = 0;
    virtual const ModelClips& Clips() const = 0;
    virtual void CrossFade(std::string_view clip, float fade) { Clips().CrossFade(clip, fade); }
    virtual void Play(std::string_view clip) { Clips().Play(clip); }
    virtual void Stop(std::string_view clip) { Clips().Stop(clip); }
    bool IsPlaying(std::string_view clip) const { return Clips().IsPlaying(clip); }
    bool HasClip(std::string_view clip) const { return Clips().HasClip(clip); }
    virtual void SetClipSpeed(std::string_view clip, float speed) { Clips().SetSpeed(clip, speed); }
    float ClipSpeed(std::string_view clip) const { return Clips().Speed(clip); }
    void SetClipWeight(std::string_view clip, float weight) { Clips().SetWeight(clip, weight); }
    float ClipLength(std::string_view clip) const { return Clips().Length(clip); }
    void SetClipLayer(std::string_view clip, int layer) { Clips().SetLayer(clip, layer); }
    void AddMixingBone(std::string_view clip, std::string_view bonePath) { Clips().AddMixingBone(clip, bonePath); }

    // Monsters, in the registry's order. Absent until a spawner has made the registry.
    virtual bool HasMonsterRegistry() const = 0;
    virtual std::vector<std::pair<int, Orvek_EnemyCom*>> Monsters() = 0;
    /// nullptr when the id left the registry or its object is gone.
    virtual Orvek_EnemyCom* Monster(int id) = 0;
    /// The monster controller on an attacker's object; nullptr when the object or its controller is gone.
    virtual Orvek_EnemyCom* EnemyOn(engine::Object* obj) = 0;

    // Effects and feedback. SpawnEffect answers an id for effects that are kept and removed later.
    virtual int SpawnEffect(const Effect& effect) = 0;
    virtual void DestroyEffect(int id) = 0;
    /// Emits the hero's own particle objects once: the hit sparks (0 none, 1 to 4 the elements) and the three
    /// shield particles (turned to yAngle).
    virtual void EmitHitParticle(int index) = 0;
    virtual void EmitShieldParticles(float yAngle) = 0;
    virtual void ShowNumber(const FloatingNumber& number) = 0;
    virtual bool SoundOn() const = 0;
    virtual void PlaySound(HeroSound sound) = 0;
    virtual void StopSound(HeroSound sound) = 0;
    virtual void ShakeCamera(float time, float range, float attenuation) = 0;
    virtual void ShowTakeMedicine() = 0;
    /// Plays "sword light" on the trail light of a combo step; false when there is no such light.
    virtual bool PlayWeaponLight(int index) = 0;
    /// Moves an effect child of the hero under a child of another kept effect (the shield break's rush).
    virtual void Reparent(std::string_view childName, int underEffect, std::string_view underChild) = 0;

    // Scenes and the world outside the hero.
    virtual void LoadLevel(std::string_view name, bool additive, bool loading) = 0;
    /// The scene that a map-link key leads to; none when the key is not in the current quest's table.
    virtual std::optional<std::string> MapLinkTarget(std::string_view key) const = 0;
    virtual std::string MapLinkKey(std::string_view exitName) const = 0;
    virtual void GoToMapFrom(std::string_view key) = 0;
    virtual void MusicFadeOut() = 0;
    /// Drops loot at a point, flying to the hero.
    virtual void DropOneItem(const LootDrop& drop, const glm::vec3& position) = 0;
    /// Lays the hero's shadow on a surface: its up along the normal, just above the point.
    virtual void PlaceShadow(const glm::vec3& point, const glm::vec3& normal) = 0;
    virtual void Log(LogLevel level, std::string_view text) = 0;
    virtual void Analytics(std::string_view event, std::string_view value, std::string_view valueName) = 0;
};

}  // namespace hero
