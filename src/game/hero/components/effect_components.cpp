/*
 * Draws trailing bands, moves a fish, pulses a light, scrolls a liquid's texture, holds objects in
 * place and carries out animation events. The trails, the fish, the light and the liquid keep
 * their mathematics in the hero namespace: on each update they pass in settings, time and pose,
 * and write the result to the object, mesh, light or material. Orvek_S_AnimationSwitch has no
 * update and acts only when one of its events is called.
 */
#include "game/hero/components/effect_components.h"

#include <glm/geometric.hpp>

#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/random.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/drops/common_operation.h"
#include "game/core/system/scene_ops.h"
#include "game/core/world/level_manager.h"
#include "game/hero/components/model_clips.h"

ENGINE_COMPONENT(Orvek_EffectTrail);
ENGINE_COMPONENT(Orvek_EffectTrail_T);
ENGINE_COMPONENT(Orvek_Flavor_Fish);
ENGINE_COMPONENT(Orvek_Light);
ENGINE_COMPONENT(Orvek_Liquid);
ENGINE_COMPONENT(Orvek_S_ObjectLock);
ENGINE_COMPONENT(Orvek_MinMap);
ENGINE_COMPONENT(Orvek_S_AnimationSwitch);

namespace {

// The band's own object stays at the world origin, so its vertices are world positions.
std::shared_ptr<engine::Mesh> MakeTrailObject(engine::World& world, const char* name, bool playerLayer) {
    engine::Object* obj = world.CreateObject(name);
    if (playerLayer) Orvek_CommonOperation::SetLayer(obj, "Player");
    auto* renderer = obj->AddComponent<engine::MeshRenderer>();
    renderer->mesh = std::make_shared<engine::Mesh>(name);
    renderer->SetSharedMaterial(engine::Resources::Load<engine::Material>("Textures/trail_M"));
    // The renderer and the calling component share this mesh, so filling it later changes what is
    // drawn. The material is shared too, by all bands.
    return renderer->mesh;
}

// Replaces the whole mesh with the strip as a single submesh. An empty strip therefore leaves an
// empty mesh and the band disappears. MarkChanged comes last, when all the arrays belong to the
// same strip.
void Fill(engine::Mesh& mesh, const hero::StripMesh& strip) {
    mesh.Clear();
    mesh.positions = strip.vertices;
    mesh.colors = strip.colors;
    mesh.uvs = strip.uvs;
    mesh.subMeshes.assign(1, std::vector<uint32_t>(strip.triangles.begin(), strip.triangles.end()));
    mesh.MarkChanged();
}

}  // namespace

void Orvek_EffectTrail::Describe(engine::Schema& s) {
    s.Field("m_height", m_height);
    s.Field("overLast", overLast);
    s.Field("m_maxSection", m_maxSection);
    s.Event("ShowTrail", &Orvek_EffectTrail::ShowTrail);
}

void Orvek_EffectTrail::OnStart() { mesh = MakeTrailObject(GetWorld(), "Trail", true); }

void Orvek_EffectTrail::OnUpdate() {
    // Copied on every update, so a changed field takes effect in the same frame's band.
    trail.m_height = m_height;
    trail.overLast = overLast;
    trail.m_maxSection = m_maxSection;
    hero::StripMesh strip = trail.Update(engine::Time::DeltaTime(), Object().Position(), Object().Forward());
    if (mesh) Fill(*mesh, strip);
}

void Orvek_EffectTrail_T::Describe(engine::Schema& s) {
    s.Field("m_height", m_height);
    s.Field("m_lastTime", m_lastTime);
    s.Field("m_endColor", m_endColor);
    s.Event("ShowTrail", &Orvek_EffectTrail_T::ShowTrail);
}

void Orvek_EffectTrail_T::OnStart() { mesh = MakeTrailObject(GetWorld(), "Trail_T", false); }

void Orvek_EffectTrail_T::OnUpdate() {
    trail.m_height = m_height;
    trail.m_lastTime = m_lastTime;
    trail.m_endColor = m_endColor;
    hero::StripMesh strip = trail.Update(engine::Time::DeltaTime(), Object().Position(), Object().Forward());
    if (mesh) Fill(*mesh, strip);
}

void Orvek_Flavor_Fish::OnStart() {
    float radius = engine::Random::Range(0.2f, 1.0f);
    fish.currentNodeIndex = engine::Random::Range(0, 4);
    Object().SetPosition(fish.StartPosition(radius));
    fish.vel = engine::Random::Range(0.4f, 1.0f);
    // One random number is both the fish's vel and the speed of its swim clip, so a faster fish
    // also moves its body faster.
    hero::ClipsOf(&Object())->SetSpeed("swim", fish.vel);
}

void Orvek_Flavor_Fish::OnUpdate() {
    // Step changes both values in place, so they are read before it and written back after it.
    glm::vec3 p = Object().Position(), f = Object().Forward();
    fish.Step(engine::Time::DeltaTime(), p, f);
    Object().SetForward(f);
    Object().SetPosition(p);
}

void Orvek_Light::Describe(engine::Schema& s) {
    s.Field("lightMin", lightMin);
    s.Field("lightMax", lightMax);
    s.Field("shrinkSpeed", shrinkSpeed);
}

// The brightness follows from the time since the start and not from a running sum, so it does not
// depend on the frame rate, and lights with equal settings pulse together.
void Orvek_Light::OnUpdate() {
    if (auto* light = Object().GetComponent<engine::Light>())
        light->intensity = hero::PulsingLight(lightMin, lightMax, shrinkSpeed, engine::Time::TimeSinceStart());
}

void Orvek_Liquid::Describe(engine::Schema& s) {
    s.Field("m_status", m_status);
    s.Field("m_dir", m_dir);
    s.Field("m_speed", m_speed);
}

void Orvek_Liquid::OnUpdate() {
    // Only the states 1 to 3 move the texture; in any other the offset stays where it was.
    if (m_status < 1 || m_status > 3) return;
    auto* renderer = Object().GetComponent<engine::Renderable>();
    engine::Material* material = renderer ? renderer->GetMaterial(0) : nullptr;
    if (!material) return;
    liquid.m_status = m_status;
    liquid.m_dir = m_dir;
    liquid.m_speed = m_speed;
    // The present offset goes in and the new one comes out, so the material itself carries the
    // scroll from frame to frame.
    material->textureOffset =
        liquid.Offset(material->textureOffset, engine::Time::TimeSinceStart(), engine::Time::DeltaTime());
}

void Orvek_S_ObjectLock::Describe(engine::Schema& s) {
    s.Field("positionLock", positionLock);
    s.Field("rotationLock", rotationLock);
    s.Field("localPositionLock", localPositionLock);
    s.Field("localRotationLock", localRotationLock);
}

void Orvek_S_ObjectLock::OnStart() {
    // Without a parent at the start the lock turns itself off before any pose is recorded, and
    // gaining a parent later does not turn it on.
    if (!Object().Parent()) {
        bEnabled = false;
        engine::log::Warning("Orvek_S_ObjectLock Disabled, because it's parent is null!!");
        return;
    }
    startPosition = Object().Position();
    startRotation = Object().EulerAngles();
    startLocalPosition = Object().LocalPosition();
    startLocalRotation = Object().LocalEulerAngles();
}

void Orvek_S_ObjectLock::OnUpdate() {
    if (!bEnabled) return;
    engine::Object* parent = Object().Parent();
    if (positionLock) Object().SetPosition(startPosition);
    if (rotationLock) Object().SetEulerAngles(startRotation);
    // The offset is added along the world's axes, so the parent's turning does not swing the
    // object around: a parent at (10, 0, 5) and a start offset of (0, 2, 0) give (10, 2, 5).
    // Coming after positionLock, it wins when both are set.
    if (localPositionLock && parent) Object().SetPosition(parent->Position() + startLocalPosition);
    if (localRotationLock && parent) Object().SetLocalEulerAngles(parent->EulerAngles() + startLocalRotation);
}

void Orvek_S_AnimationSwitch::Describe(engine::Schema& s) {
    s.Field("objects", objects);
    s.Field("anims", anims);
    s.Event("TakeOnGameObject", &Orvek_S_AnimationSwitch::TakeOnGameObject);
    s.Event("PutDownGameObject", &Orvek_S_AnimationSwitch::PutDownGameObject);
    s.Event("NextAnimation", &Orvek_S_AnimationSwitch::NextAnimation);
    s.Event("NextScene", &Orvek_S_AnimationSwitch::NextScene);
    s.Event("NextSceneAdditive", &Orvek_S_AnimationSwitch::NextSceneAdditive);
    s.Event("LoadLevelWithoutLoading", &Orvek_S_AnimationSwitch::LoadLevelWithoutLoading);
    s.Event("NextPrefab", &Orvek_S_AnimationSwitch::NextPrefab);
}

// Turns an event's number into an object. With two objects, 0 and 1 are valid; -1, 2 or an empty
// handle is logged and gives null, on which the callers do nothing.
engine::Object* Orvek_S_AnimationSwitch::Target(int id) {
    engine::Object* obj =
        id >= 0 && id < static_cast<int>(objects.size()) ? objects[static_cast<size_t>(id)].Get() : nullptr;
    if (!obj) engine::log::Error("No Target objects of {}", id);
    return obj;
}

void Orvek_S_AnimationSwitch::TakeOnGameObject(int id) {
    if (engine::Object* obj = Target(id)) obj->SetParent(&Object());
}

// The object goes to this object's own parent and not to the one it had before TakeOnGameObject.
// If there is no such parent, it is left without one.
void Orvek_S_AnimationSwitch::PutDownGameObject(int id) {
    if (engine::Object* obj = Target(id)) obj->SetParent(Object().Parent());
}

void Orvek_S_AnimationSwitch::NextAnimation(int id) {
    engine::Object* obj = Target(id);
    if (!obj) return;
    // The clip names run parallel to the objects and may be fewer. Only the upper end needs a
    // check, because Target has already refused negative numbers.
    if (id >= static_cast<int>(anims.size()) || anims[static_cast<size_t>(id)].empty()) {
        engine::log::Error("No Target anims of {}", id);
        return;
    }
    auto clips = hero::ClipsOf(obj);
    // Stopped first so that a clip still running begins again.
    clips->Stop(anims[static_cast<size_t>(id)]);
    clips->Play(anims[static_cast<size_t>(id)]);
}

// This and the additive load below go straight to the world, leaving the level manager's target
// name and the music untouched. LoadLevelWithoutLoading goes through the manager and changes both.
void Orvek_S_AnimationSwitch::NextScene(const std::string& sceneName) { GetWorld().LoadScene(sceneName); }
void Orvek_S_AnimationSwitch::NextSceneAdditive(const std::string& sceneName) { GetWorld().LoadSceneOnTop(sceneName); }
void Orvek_S_AnimationSwitch::LoadLevelWithoutLoading(const std::string& levelName) {
    Orvek_S_LevelManager::LoadLevel(levelName, false, false);
}

void Orvek_S_AnimationSwitch::NextPrefab(const std::string& scenePath) {
    sceneops::Instantiate(scenePath);
    // Removes the whole tree this component belongs to, not just its own object. The new prefab is
    // made first, and the short delay lets the two overlap.
    Object().Root()->Destroy(0.1f);
}
