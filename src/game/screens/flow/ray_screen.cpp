/*
 * Gives the boards their common tools: clip, material, text and activation helpers that accept a
 * null object and then do nothing, and a base component that casts rays through the board's own
 * camera. A board passes a finger to Cast, picks an action by the name hit, and can remove itself
 * with CloseBoard. Real time is worked back from the engine's scaled time, so delays and clips
 * keep their pace while the game is slowed. The music and sound settings are kept by
 * Orvek_S_AudioManager, not here.
 */
#include "game/screens/flow/ray_screen.h"

#include "engine/animation/animation.h"
#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderable.h"
#include "engine/scene/time.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/text/font3d.h"

namespace flow {

// A frame of 0.002 scaled seconds at a scale of 0.1 gives 0.02 real seconds. A scale of 0 cannot
// be divided by, so the engine's unscaled time is used then.
float RealDeltaTime() {
    float scale = engine::Time::TimeScale();
    return scale > 0 ? engine::Time::DeltaTime() / scale : engine::Time::UnscaledDeltaTime();
}

float RealSpeed() {
    float scale = engine::Time::TimeScale();
    return scale > 0 ? 1 / scale : 1;
}

void PlayClip(engine::Object* obj, std::string_view clip) {
    if (!obj) return;
    if (auto* anim = obj->GetComponent<engine::Animation>()) anim->Play(clip);
}

bool ClipPlaying(engine::Object* obj, std::string_view clip) {
    if (!obj) return false;
    auto* anim = obj->GetComponent<engine::Animation>();
    return anim && anim->IsPlaying(clip);
}

void StopClips(engine::Object* obj) {
    if (!obj) return;
    if (auto* anim = obj->GetComponent<engine::Animation>()) anim->Stop();
}

void SetClipSpeed(engine::Object* obj, std::string_view clip, float speed) {
    if (!obj) return;
    if (auto* anim = obj->GetComponent<engine::Animation>())
        if (auto* state = anim->Find(clip)) state->speed = speed;
}

void SetActive(engine::Object* obj, bool active) {
    if (obj) obj->SetActive(active);
}

// While the button's press clip is still playing, another press fails the first test and does not
// match the second prefix, so it neither clicks nor restarts the clip.
void PressBoardButton(const std::string& name, engine::Object* hit) {
    if (StartsWith(name, "MINIMAP_BUTTON_") && !ClipPlaying(hit, "button")) {
        Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Click);
        PlayClip(hit, "button");
    } else if (StartsWith(name, "MINIMAP_AUDIO_")) {
        Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Click);
    }
}

// With music on, musicOff is the object shown; releasing it turns music off, and the next call
// shows musicOn in its place. Sound works the same way.
void ShowSoundSwitches(engine::Object* musicOn, engine::Object* musicOff, engine::Object* soundOn,
                       engine::Object* soundOff) {
    const bool music = Orvek_S_AudioManager::bMusic(), sound = Orvek_S_AudioManager::bSound();
    SetActive(musicOn, !music);
    SetActive(musicOff, music);
    SetActive(soundOn, !sound);
    SetActive(soundOff, sound);
}

bool PressSoundSwitch(const std::string& name) {
    if (EndsWith(name, "_MusicOff"))
        Orvek_S_AudioManager::bMusic(false);
    else if (EndsWith(name, "_MusicOn"))
        Orvek_S_AudioManager::bMusic(true);
    else if (EndsWith(name, "_SoundOff"))
        Orvek_S_AudioManager::bSound(false);
    else if (EndsWith(name, "_SoundOn"))
        Orvek_S_AudioManager::bSound(true);
    else
        return false;
    return true;
}

std::string MaterialName(engine::Object* obj) {
    if (!obj) return {};
    auto* r = obj->GetComponentInChildren<engine::Renderable>(true);
    if (!r || !r->SharedMaterial()) return {};
    std::string name = r->SharedMaterial()->name;
    // Materials are named by their path; the game compares the last part.
    if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
    // A path such as "boards/star.json" ends up as "star"; the length test leaves a bare ".json"
    // as it is.
    if (name.size() > 5 && name.ends_with(".json")) name.resize(name.size() - 5);
    return name;
}

bool SetMaterial(engine::Object* obj, std::string_view path) {
    if (!obj) return false;
    auto* r = obj->GetComponentInChildren<engine::Renderable>(true);
    if (!r) return false;
    // Loaded before the renderer is touched, so a failed load leaves the old picture in place.
    auto mat = engine::Resources::Load<engine::Material>(path);
    if (!mat) return false;
    r->SetSharedMaterial(mat);
    return true;
}

void WriteText(engine::Object* obj, const std::string& font, const std::string& text, float space, float cell,
               glm::vec3 rotation, int align) {
    if (!obj) return;
    auto* t = obj->GetComponent<Orvek_S_Font3D>();
    // The font is applied only when the text component is made here; later calls rewrite the
    // string without passing their font on.
    if (!t) {
        t = obj->AddComponent<Orvek_S_Font3D>();
        t->SetFont(font);
    }
    // The boards' spacings are gaps between letters set at their faces' own advances; neighbouring outlines then
    // overlap, which the Text shader, writing no depth, blends.
    t->SetString(text, t->FaceGap(space, cell), cell, rotation, Orvek_S_Font3D::BoardType::Hold,
                 static_cast<Orvek_S_Font3D::AlignStyle>(align));
}

}  // namespace flow

std::optional<glm::vec3> Orvek_RayScreen::RayOrigin(const UITouchInner& touch) const {
    engine::Object* cam = cmr.Get();
    auto* camera = cam ? cam->GetComponent<engine::Camera>() : nullptr;
    if (!camera) return std::nullopt;
    return camera->ScreenPointToRay(glm::vec3(touch.position, 0)).origin;
}

// A missing camera and a ray that hits nothing both come back empty, so callers need only one
// test.
std::optional<engine::RaycastHit> Orvek_RayScreen::Cast(const UITouchInner& touch, uint32_t mask, float length) const {
    engine::Object* cam = cmr.Get();
    auto* camera = cam ? cam->GetComponent<engine::Camera>() : nullptr;
    if (!camera) return std::nullopt;
    engine::Ray ray = camera->ScreenPointToRay(glm::vec3(touch.position, 0));
    return engine::Physics::Raycast(ray.origin, ray.direction, length, mask);
}

void Orvek_RayScreen::CheckCamera() const {
    if (!cmr.Get()) engine::log::Error("cmr is Null!!");
}

// The component's object may stand outside the camera's tree, so it is destroyed separately unless
// it is itself the root. Without a camera the component's own root is taken.
void Orvek_RayScreen::CloseBoard(float delay) {
    engine::Object* root = cmr.Get() ? cmr.Get()->Root() : Object().Root();
    if (root && root != &Object()) root->Destroy(delay);
    Object().Destroy(delay);
}
