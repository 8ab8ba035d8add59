/*
 * Drives a capture from the distance between crystal and hero, measured in OnUpdate. Beyond the
 * radius the timer, its text and the beam are put back; within it the monsters are summoned once,
 * the beam is stretched and time is added, until a full timer leads to Complete. The radius, the
 * time, the monster node and the spawner are set after CreateInstance and must be there by the
 * first update. Hero, text and beam are held as handles and looked up at each use, so an absent
 * one is passed over.
 */
#include "game/monsters/encounters/crystal.h"

#include <fmt/format.h>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/profile/player_pref.h"
#include "game/core/text/font3d.h"
#include "game/core/world/level_manager.h"
#include "game/monsters/controller/enemy_controller.h"
#include "game/monsters/encounters/wave_spawner.h"
#include "game/monsters/loot/ground_loot.h"

ENGINE_COMPONENT(Orvek_Crystal);

void Orvek_Crystal::Describe(engine::Schema& s) {
    s.Field("lightningPrefab", lightningPrefab);
    s.Field("lightningPos", lightningPos);
}

Orvek_Crystal* Orvek_Crystal::CreateInstance(const engine::Template* prefab, const std::string& name,
                                             const glm::vec3& position, const glm::quat& rotation) {
    if (!prefab) return nullptr;
    engine::Object* obj = engine::World::Current().Instantiate(*prefab, position, rotation);
    if (!obj) return nullptr;
    obj->SetName(name);
    return obj->GetComponent<Orvek_Crystal>();
}

// The handle holds a plain component, so the cast gives null when it is empty or holds something
// else.
WaveSpawner* Orvek_Crystal::EnemyWaveController() const { return dynamic_cast<WaveSpawner*>(spawner.Get()); }
void Orvek_Crystal::EnemyWaveController(WaveSpawner* value) { spawner = value; }

void Orvek_Crystal::OnCreate() {
    if (engine::Object* text = Object().Find("GUI Text")) timeText = text->GetComponent<Orvek_S_Font3D>();
    ShowText(false);
    characterTrans = GetWorld().FindWithTag("tagCharacter");
    if (lightningPrefab) {
        engine::Object* beam = GetWorld().Instantiate(*lightningPrefab, &Object());
        beam->SetLocalPosition(lightningPos);
        lightning = beam;
        lightningRenderer = beam->GetComponentInChildren<engine::MeshRenderer>(true);
        if (auto* r = lightningRenderer.Get()) {
            r->SetEnabled(false);
            // Meshes are shared between their holders, so this one is copied before its corners
            // move; the others keep their shape.
            if (r->mesh && r->mesh->positions.size() >= 4) {
                // A unit-wide quad from its origin one unit along -x, stretched to the hero by its scale.
                r->mesh = std::make_shared<engine::Mesh>(*r->mesh);
                r->mesh->positions[0] = {0, -0.5f, -1};
                r->mesh->positions[1] = {-1, -0.5f, -1};
                r->mesh->positions[2] = {0, 0.5f, -1};
                r->mesh->positions[3] = {-1, 0.5f, -1};
                r->mesh->MarkChanged();
            }
        }
    }
}

void Orvek_Crystal::OnStart() {
    // The timer's text names no font of its own; it counts in the numbers that monsters' hits use. Set here, not
    // at creation: a template's children get their renderers after the crystal's own creation hook, and a font set
    // before that would leave the timer without its material, drawn nowhere.
    if (auto* t = timeText.Get()) t->SetFont("OrvekFont_EnemyHurt");
}

void Orvek_Crystal::SetBeam(bool on) {
    if (auto* r = lightningRenderer.Get()) r->SetEnabled(on);
}

void Orvek_Crystal::ShowText(bool on) {
    timeTextShown = on;
    if (auto* t = timeText.Get()) t->Object().SetActive(on);
}

void Orvek_Crystal::OnUpdate() {
    // With the hero down only the beam goes out; the time gathered so far is not reset here.
    if (Orvek_PlayerPref::hp < 1) {
        SetBeam(false);
        return;
    }
    engine::Object* hero = characterTrans.Get();
    if (!hero) return;
    float d = glm::distance(Object().Position(), hero->Position());
    if (d > triggerRadius) {
        ShowText(false);
        elapsedTime = 0;
        SetBeam(false);
        return;
    }
    if (WaveSpawner* s = EnemyWaveController(); s && !hasRefreshedMonster) {
        // Set before the call and not cleared on leaving, so neither a group that failed to appear
        // nor a second entry summons again.
        hasRefreshedMonster = true;
        // An id without a registered monster becomes an empty handle, which Complete skips.
        if (auto ids = s->WaveCrystal(monsterNode))
            for (int id : *ids) arrEnemyCom.emplace_back(monsters::RegistryFind(id));
    }
    SetBeam(true);
    UpdateBeam(d);
    elapsedTime += engine::Time::DeltaTime();
    if (needTime <= elapsedTime) {
        // Complete reads the crystal's position and name, so it has to come before the
        // destruction.
        Complete();
        Object().Destroy();
    }
    // The need is written in its shortest form: "3.27 / 10".
    timeTextValue = fmt::format("{:.2f} / {}", elapsedTime, needTime);
    ShowText(true);
    if (auto* t = timeText.Get())
        t->SetString(timeTextValue, 0, kTimerCell, {0, 0, 0}, Orvek_S_Font3D::BoardType::None,
                     Orvek_S_Font3D::AlignStyle::left);
}

// The timer reads as a line of the screen, right of its middle and toward its top, wherever the camera looks.
void Orvek_Crystal::OnLateUpdate() {
    auto* t = timeText.Get();
    engine::Camera* camera = engine::Camera::Main(GetWorld());
    if (!t || !timeTextShown || !camera) return;
    t->Object().SetPosition(camera->ViewportToWorldPoint({kTimerAt.x, kTimerAt.y, kTimerDistance}));
    t->Object().SetRotation(camera->Object().Rotation() * glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
}

void Orvek_Crystal::UpdateBeam(float d) {
    engine::Object* beam = lightning.Get();
    engine::Object* hero = characterTrans.Get();
    if (!beam || !hero) return;
    float sx = Object().LossyScale().x;
    // The beam is the crystal's child and inherits its scale, so that is divided out: 6 units at a
    // scale of 2 gives 3, which shows as 6. A zero scale is not divided by.
    beam->SetLocalScale({sx != 0 ? d / sx : d, 1, 1});
    glm::vec3 toHero = hero->Position() - Object().Position();
    glm::vec3 left = -Object().Right();
    float a = 0;
    // Standing on the crystal gives no direction, and the angle stays 0. The clamp matters because
    // rounding can take the dot product just past 1, where acos has no value.
    if (glm::length(toHero) > 1e-6f)
        a = glm::degrees(std::acos(glm::clamp(glm::dot(glm::normalize(left), glm::normalize(toHero)), -1.0f, 1.0f)));
    // acos gives 0 to 180 degrees without a side, so the sign comes from which of the two has the
    // smaller z.
    beam->SetLocalEulerAngles({90, hero->Position().z < Object().Position().z ? -a : a, 0});
    if (triggerRadius != 0)
        if (auto* r = lightningRenderer.Get())
            if (engine::Material* m = r->GetMaterial(0)) {
                glm::vec4 c = m->GetColor("_TintColor");
                // Opacity falls with distance: 1.1 at the crystal, 0.6 at half the radius and 0.1
                // at its edge, so the beam is still faintly there just before it goes out.
                c.w = 1 - d / triggerRadius + 0.1f;
                m->SetColor("_TintColor", c);
            }
}

void Orvek_Crystal::Complete() {
    for (auto& handle : arrEnemyCom) {
        engine::Object* obj = handle.Get();
        auto* m = obj ? obj->GetComponent<EnemyController>() : nullptr;
        if (!m) continue;
        // Set before Suicide, so that the death already finds the monster marked as not returning.
        m->ReliveTime = -1;
        if (monsters::RegistryHas(m->currentKey)) m->Suicide();
    }
    engine::Object* hero = characterTrans.Get();
    Orvek_S_AutoCollect::Release(GetWorld(), Object().Position(), hero ? hero->Root() : nullptr, Object().Name());
    // Must have the same form as the record the spawner looks up, with the element's name as the
    // object's name, or the crystal would stand here again on the next visit.
    Orvek_S_LevelManager::sthOnlyOnceInRoom.push_back(Orvek_S_LevelManager::mapKey + "|" + Object().Name());
}
