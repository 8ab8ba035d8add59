#pragma once
// What the autopilot and the walking commands share: finding the hero, his HUD and the monsters in the scene, and
// a thumb on the HUD's wheel. They read the scene to decide and act only by touching the screen.

#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "api/playtest_api.h"

namespace engine {
class Object;
class World;
}  // namespace engine
class Orvek_UI_V_Main;

namespace autopilot {

/// The object that carries the hero's controller in this scene (dungeon or village), or none.
engine::Object* Hero(engine::World& world);
/// The HUD that the hero made, or none.
Orvek_UI_V_Main* Hud(engine::World& world);
/// An active object of that name (or child path), or none.
engine::Object* Shown(engine::World& world, const std::string& name);
/// Taps the object where a camera shows it; false when it is hidden or off screen.
bool TapShown(playtest::Session& s, const std::string& name);
bool TapShown(playtest::Session& s, engine::Object* object);
/// Taps one of the HUD's controls where the HUD's own camera sees it: its colliders lie on a layer that no camera
/// draws. False when it is hidden or off screen.
bool TapHud(playtest::Session& s, Orvek_UI_V_Main& hud, engine::Object* control);
/// The living monster nearest the hero, or none.
engine::Object* NearestMonster(engine::World& world, const glm::vec3& from);

/// The coins or pick-up lying nearest the hero within `reach` metres, or none.
engine::Object* NearestLoot(engine::World& world, const glm::vec3& from, float reach);

/// A thumb held on the HUD's wheel, pushed toward a point of the world as the screen shows it.
class Thumb {
public:
    explicit Thumb(playtest::Session& s) : s(s) {}
    ~Thumb() { Lift(); }
    Thumb(const Thumb&) = delete;
    Thumb& operator=(const Thumb&) = delete;

    /// Pushes the wheel from the hero toward the world point as they stand on screen; false when the wheel or the
    /// hero is not on screen. The finger goes down on the first push and moves on later ones.
    bool Toward(const glm::vec3& world);
    /// Takes the thumb off the wheel.
    void Lift();
    bool Down() const { return finger >= 0; }

private:
    playtest::Session& s;
    int finger = -1;
    glm::vec2 last{0};
};

}  // namespace autopilot
