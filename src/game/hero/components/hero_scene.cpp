/*
 * Carries out what the hero's controller asks of the scene: reading and moving the hero, casting
 * rays, listing monsters, and making effects, sounds, numbers and drops. Objects are reached
 * through the handles in HeroRefs and looked up on each use, so most calls quietly do nothing or
 * give a neutral answer when their object is gone. Spawned effects are known to the controller by
 * an index into one list, which SpawnEffect hands out and DestroyEffect and Reparent take back.
 * The clips are the exception: they are held from construction and need Rebind after the model is
 * changed.
 */
#include "game/hero/components/hero_scene.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/assets/log.h"
#include "engine/render/particles.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/drops/common_operation.h"
#include "game/core/system/scene_ops.h"
#include "game/core/text/font3d.h"
#include "game/core/world/level_manager.h"
#include "game/core/world/neighbours.h"
#include "game/core/world/quest_parse.h"
#include "game/hero/components/camera_components.h"
#include "game/hero/components/loot_components.h"
#include "game/hero/enemy_base.h"
#include "game/hero/hero_types.h"

namespace hero {
namespace {

Orvek_EnemyCom* EnemyOf(engine::Object* obj) { return obj ? obj->GetComponent<Orvek_EnemyCom>() : nullptr; }

SoundKind KindOf(HeroSound s) {
    switch (s) {
        case HeroSound::HitBlunt:
            return SoundKind::Action_Hit_Blunt;
        case HeroSound::HitSharp:
            return SoundKind::Action_Hit_Sharp;
        case HeroSound::Faint:
            return SoundKind::Effect_Faint;
        case HeroSound::Unlocking:
            return SoundKind::Action_UnlockLast;
        case HeroSound::LevelUp:
            return SoundKind::Effect_LevelUp;
    }
    // Reached only by a value outside the enumeration, since each named sound returns above.
    return SoundKind::Effect_LevelUp;
}

}  // namespace

// Looks up the model's clips at once, so characterObj must already be set in refs.
HeroScene::HeroScene(HeroRefs& refs) : refs(refs), clips(ClipsOf(refs.characterObj.Get())) {}
HeroScene::~HeroScene() = default;

void HeroScene::Rebind() { clips = ClipsOf(refs.characterObj.Get()); }

// Without a root the hero counts as standing at the origin, and Forward below answers the +Z axis,
// so callers still get a usable direction.
glm::vec3 HeroScene::Position() const { return Root() ? Root()->Position() : glm::vec3(0); }
void HeroScene::SetPosition(const glm::vec3& p) {
    if (Root()) Root()->SetPosition(p);
}
glm::vec3 HeroScene::Forward() const { return Root() ? Root()->Forward() : glm::vec3(0, 0, 1); }
void HeroScene::SetForward(const glm::vec3& f) {
    if (Root()) Root()->SetForward(f);
}
// The model can stand or face differently from the root that carries it; if there is no model, the
// root's values are used.
glm::vec3 HeroScene::ModelPosition() const {
    engine::Object* m = refs.characterObj.Get();
    return m ? m->Position() : Position();
}
glm::vec3 HeroScene::ModelForward() const {
    engine::Object* m = refs.characterObj.Get();
    return m ? m->Forward() : Forward();
}
float HeroScene::DeltaTime() const { return engine::Time::DeltaTime(); }
double HeroScene::GameTime() const { return engine::Time::TimeSinceStart(); }
float HeroScene::Chance() { return engine::Random::Value(); }
float HeroScene::Range(float min, float max) { return engine::Random::Range(min, max); }
int HeroScene::RangeInt(int min, int max) { return engine::Random::Range(min, max); }

std::optional<RayHit> HeroScene::Raycast(const glm::vec3& origin, const glm::vec3& direction, float length,
                                         std::initializer_list<std::string_view> layers) {
    // The squared length is compared, so directions shorter than about 1e-6 count as none;
    // normalising a zero vector would give NaN.
    if (glm::dot(direction, direction) < 1e-12f) return std::nullopt;
    // Normalised so that length is a distance: a direction of (0, 0, 2) with length 5 is cast as
    // (0, 0, 1) with 5.
    return CastSceneRay(origin, glm::normalize(direction), length, layers);
}

// Tells a scene that has no enemy list at all from one whose list is merely empty; Monsters
// answers an empty vector for both.
bool HeroScene::HasMonsterRegistry() const { return Orvek_EnemyWaveController::enemyList.has_value(); }

// Entries whose object is gone or has no enemy component are left out, so the result can be
// shorter than the registry.
std::vector<std::pair<int, Orvek_EnemyCom*>> HeroScene::Monsters() {
    std::vector<std::pair<int, Orvek_EnemyCom*>> out;
    if (!Orvek_EnemyWaveController::enemyList) return out;
    for (auto& [id, obj] : *Orvek_EnemyWaveController::enemyList)
        if (Orvek_EnemyCom* e = EnemyOf(obj.Get())) out.emplace_back(id, e);
    return out;
}

Orvek_EnemyCom* HeroScene::Monster(int id) {
    if (!Orvek_EnemyWaveController::enemyList) return nullptr;
    for (auto& [key, obj] : *Orvek_EnemyWaveController::enemyList)
        if (key == id) return EnemyOf(obj.Get());
    return nullptr;
}

// The pointer is only compared with the live handles and not followed until one matches, so an
// object destroyed in the meantime gives null.
Orvek_EnemyCom* HeroScene::EnemyOn(engine::Object* obj) {
    // The attacker's object may have been destroyed since the hit was sent: look it up afresh.
    for (auto& [id, handle] :
         Orvek_EnemyWaveController::enemyList.value_or(std::vector<std::pair<int, engine::Handle<engine::Object>>>{}))
        if (handle.Get() == obj && obj) return EnemyOf(obj);
    return nullptr;
}

// Answers the effect's index in the list, or -1 if the template could not be made. With three
// effects stored, the next one gets 3.
int HeroScene::SpawnEffect(const Effect& e) {
    engine::Object* parent = e.world ? nullptr : Root();
    engine::Object* obj = sceneops::Instantiate(e.path, parent);
    if (!obj) return -1;
    // A world effect has no parent and is placed in scene coordinates; the others hang on the root
    // and follow the hero, so their position and angles are local.
    if (e.world) {
        obj->SetPosition(e.position);
        obj->SetEulerAngles(e.angles);
    } else {
        obj->SetLocalPosition(e.position);
        obj->SetLocalEulerAngles(e.angles);
    }
    // A negative time means no timer: the effect then stays until something else destroys it.
    if (e.destroyAfter >= 0) obj->AddComponent<Orvek_S_AutoDestroy>()->timeToDestroy = e.destroyAfter;
    effects.emplace_back(obj);
    return static_cast<int>(effects.size()) - 1;
}

// The entry stays in the list after its object is destroyed, because erasing it would shift the
// ids given out for later effects.
void HeroScene::DestroyEffect(int id) {
    if (id < 0 || id >= static_cast<int>(effects.size())) return;
    if (engine::Object* obj = effects[static_cast<size_t>(id)].Get()) obj->Destroy();
}

void HeroScene::EmitHitParticle(int index) {
    if (index < 0 || index >= static_cast<int>(refs.effect_attackObj.size())) return;
    if (engine::Object* obj = refs.effect_attackObj[static_cast<size_t>(index)].Get())
        if (auto* emitter = obj->GetComponent<engine::ParticleEmitter>()) emitter->Emit();
}

void HeroScene::EmitShieldParticles(float yAngle) {
    if (refs.effect_defenseObj.empty() || !refs.effect_defenseObj[0]) return;
    // Read once before the loop, which also turns the first object. All of them take its x and z
    // angles and the given y; if the first is missing, none emits.
    glm::vec3 first = refs.effect_defenseObj[0]->LocalEulerAngles();
    for (auto& handle : refs.effect_defenseObj)
        if (engine::Object* obj = handle.Get()) {
            obj->SetLocalEulerAngles({first.x, yAngle, first.z});
            if (auto* emitter = obj->GetComponent<engine::ParticleEmitter>()) emitter->Emit();
        }
}

void HeroScene::ShowNumber(const FloatingNumber& n) {
    engine::Object* root = Root();
    if (!root) return;
    engine::Object* number = root->GetWorld().CreateObject("hurtNumberObj");
    // Placed in the world and not under the hero, so the number stays where it appeared while he
    // moves on. A hero at height 1 and a raise of 2 put it at height 3.
    number->SetPosition(root->Position() + glm::vec3(0, n.raise, 0));
    auto* text = number->AddComponent<Orvek_S_Font3D>();
    text->SetFont("OrvekFont_EnemyHurt");
    text->SetString(n.text, n.space, n.cell, {-30, 0, 0}, static_cast<Orvek_S_Font3D::BoardType>(n.style));
    if (n.color) text->SetColor({(*n.color)[0], (*n.color)[1], (*n.color)[2], (*n.color)[3]});
}

bool HeroScene::SoundOn() const { return Orvek_S_AudioManager::bSound(); }

engine::Object* HeroScene::AudioParent() const {
    engine::Object* root = Root();
    return root ? root->Find(std::string(kModelName) + "/Audio") : nullptr;
}

void HeroScene::PlaySound(HeroSound s) {
    if (!SoundOn()) return;
    // Makes the sound object on first use and remembers it in the slot; later calls replay it, and
    // one that has been destroyed is made anew.
    auto keep = [&](engine::Handle<AudioManager>& slot) {
        if (AudioManager* m = slot.Get())
            m->RandomPlaySound();
        else
            slot = Orvek_S_AudioManager::SoundPlayDontDestroy(KindOf(s), AudioParent());
    };
    switch (s) {
        case HeroSound::HitBlunt:
            keep(hitBlunt);
            break;
        case HeroSound::HitSharp:
            keep(hitSharp);
            break;
        case HeroSound::Faint:
            keep(faint);
            break;
        case HeroSound::Unlocking:
            keep(unlocking);
            break;
        case HeroSound::LevelUp:
            // Not kept in a slot, so StopSound has no hold on it.
            Orvek_S_AudioManager::SoundPlay(SoundKind::Effect_LevelUp, Root(), 1.5f);
            break;
    }
}

// Only the faint and unlocking sounds can be stopped; for others the slot is null. SoundOn is not
// asked, so a sound that began before the setting was switched off can still be ended.
void HeroScene::StopSound(HeroSound s) {
    engine::Handle<AudioManager>* slot = s == HeroSound::Faint       ? &faint
                                         : s == HeroSound::Unlocking ? &unlocking
                                                                     : nullptr;
    if (slot)
        if (AudioManager* m = slot->Get()) m->StopCurrent();
}

void HeroScene::ShakeCamera(float time, float range, float attenuation) {
    if (Orvek_S_Camera* rig = refs.cameraParentCom.Get()) {
        rig->cameraShakeTime = time;
        rig->cameraShakeRange = range;
        rig->cameraShakeAttenuation = attenuation;
    }
}

void HeroScene::ShowTakeMedicine() {
    if (Orvek_S_Camera* rig = refs.cameraParentCom.Get()) rig->ShowTakeMedicine();
}

bool HeroScene::PlayWeaponLight(int index) {
    if (index < 0 || index >= static_cast<int>(refs.effect_weaponLight.size())) return false;
    engine::Object* light = refs.effect_weaponLight[static_cast<size_t>(index)].Get();
    // The clips sit on the light's first child, so a light without children counts as missing and
    // the caller gets false.
    if (!light || light->ChildCount() == 0) return false;
    ClipsOf(light->Child(0))->Play("sword light");
    return true;
}

// Moves a child of the hero under a named part of a spawned effect. Both ends are found before
// anything moves, so a missing one leaves the hierarchy as it was.
void HeroScene::Reparent(std::string_view childName, int underEffect, std::string_view underChild) {
    engine::Object* root = Root();
    if (!root || underEffect < 0 || underEffect >= static_cast<int>(effects.size())) return;
    engine::Object* holder = effects[static_cast<size_t>(underEffect)].Get();
    engine::Object* under = holder ? holder->Find(underChild) : nullptr;
    engine::Object* child = root->Find(childName);
    if (under && child) child->SetParent(under);
}

void HeroScene::LoadLevel(std::string_view name, bool additive, bool loading) {
    Orvek_S_LevelManager::LoadLevel(std::string(name), additive, loading);
}

std::optional<std::string> HeroScene::MapLinkTarget(std::string_view key) const {
    auto it = Orvek_S_QuestParse::mapLinkList.find(std::string(key));
    if (it == Orvek_S_QuestParse::mapLinkList.end()) return std::nullopt;
    return it->second.mapName;
}

std::string HeroScene::MapLinkKey(std::string_view exitName) const {
    // Joins three parts with bars: map key "A", map name "B" and exit "C" give "A|B|C".
    return Orvek_S_LevelManager::mapKey + "|" + Orvek_S_LevelManager::mapName + "|" + std::string(exitName);
}

void HeroScene::GoToMapFrom(std::string_view key) { Orvek_S_QuestParse::GoToMapFrom(std::string(key), false); }
void HeroScene::MusicFadeOut() { Orvek_S_AudioManager::MusicFadeOut(); }

void HeroScene::PlaceShadow(const glm::vec3& point, const glm::vec3& normal) {
    engine::Object* shadow = refs.shadowObject.Get();
    if (!shadow) return;
    // A normal too short to normalise is taken as straight up.
    glm::vec3 n = glm::length(normal) > 1e-6f ? glm::normalize(normal) : glm::vec3(0, 1, 0);
    // The shortest turn from up to the surface normal; on level ground it leaves the shadow
    // unturned.
    shadow->SetRotation(glm::rotation(glm::vec3(0, 1, 0), n));
    // Raised slightly along the normal so that it does not lie in the same plane as the ground: on
    // level ground at height 0 it sits at 0.03.
    shadow->SetPosition(point + n * 0.03f);
}

// Copies the drop field by field into the type the drop code takes; fields not named here keep
// their defaults. The cast on gold drops any fraction.
void HeroScene::DropOneItem(const LootDrop& d, const glm::vec3& position) {
    OrvekDropItems item;
    item.itemPathName = d.itemPathName;
    item.itemFileName = d.itemFileName;
    item.name = d.name;
    item.itemGoldNum = d.itemGoldNum;
    item.lv = d.lv;
    item.itemDropProb = d.itemDropProb;
    item.gold = static_cast<int>(d.gold);
    item.hp = d.hp;
    Orvek_CommonOperation::DropOneItem(item, position, Root());
}

void HeroScene::Log(LogLevel level, std::string_view text) {
    switch (level) {
        case LogLevel::Info:
            engine::log::Info(text);
            break;
        case LogLevel::Warning:
            engine::log::Warning(text);
            break;
        case LogLevel::Error:
            engine::log::Error(text);
            break;
    }
}

void HeroScene::Analytics(std::string_view event, std::string_view value, std::string_view valueName) {
    AnalyticsLink::Send(event, value, valueName);
}

}  // namespace hero
