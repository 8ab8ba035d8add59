#pragma once
// What every board of the game shares: its own camera, colliders on one layer, and a touch step that turns each
// finger into a ray and acts on the name of the collider it hits. A board shown over a paused game counts its
// delays in real seconds and plays its clips at normal speed.

#include <optional>
#include <string>
#include <string_view>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/ui/touch/iphone_input_mgr.h"

namespace flow {

enum Phase { kBegan = 0, kMoved = 1, kStationary = 2, kEnded = 3, kCanceled = 4 };

inline bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
inline bool EndsWith(std::string_view s, std::string_view p) {
    return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}

/// The frame time in real seconds, whatever the time scale.
float RealDeltaTime();
/// 1 over the time scale: the clip speed that plays at normal pace over a paused game.
float RealSpeed();
void PlayClip(engine::Object* obj, std::string_view clip);
bool ClipPlaying(engine::Object* obj, std::string_view clip);
void StopClips(engine::Object* obj);
void SetClipSpeed(engine::Object* obj, std::string_view clip, float speed);
void SetActive(engine::Object* obj, bool active);
/// The music and sound buttons of the options and pause boards: each shows the switch that turns its sound the
/// other way.
/// A finger coming down on a board's button: it clicks, and a "MINIMAP_BUTTON_" also plays its press clip.
void PressBoardButton(const std::string& name, engine::Object* hit);
void ShowSoundSwitches(engine::Object* musicOn, engine::Object* musicOff, engine::Object* soundOn,
                       engine::Object* soundOff);
/// A release on a board's music or sound switch ("..._MusicOff", "..._MusicOn", "..._SoundOff", "..._SoundOn")
/// turns it over; false for any other name. The board then shows its switches again.
bool PressSoundSwitch(const std::string& name);
/// The name of the material the object's picture (its renderer, or the first below it) draws with; empty
/// without one.
std::string MaterialName(engine::Object* obj);
/// Gives the object's picture the material at the path; false when there is none.
bool SetMaterial(engine::Object* obj, std::string_view path);
/// A 3D text on the object (made when missing) in the font, written at once.
void WriteText(engine::Object* obj, const std::string& font, const std::string& text, float space, float cell,
               glm::vec3 rotation, int align = 1);

}  // namespace flow

/// The touch step of a board. Subclasses say which layer and length their rays have and what a hit name does.
class Orvek_RayScreen : public engine::Component {
public:
    engine::Handle<engine::Object> cmr;

protected:
    /// The nearest collider under the finger on the mask, within the length.
    std::optional<engine::RaycastHit> Cast(const UITouchInner& touch, uint32_t mask, float length) const;
    /// The ray's origin in world space: the finger's place on the board.
    std::optional<glm::vec3> RayOrigin(const UITouchInner& touch) const;
    void CheckCamera() const;
    /// Removes the topmost ancestor of the camera and this component's object.
    void CloseBoard(float delay = 0);
};
