#pragma once
// What the autopilot and the walking commands share: finding the hero, his HUD and the monsters in the scene, and
// a thumb on the HUD's wheel. They read the scene to decide and act only by touching the screen.

#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "api/held_finger.h"
#include "api/playtest_api.h"

namespace engine {
class Object;
class TextAsset;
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
/// The descendant of `root` of that name, active or not, or none.
engine::Object* Descendant(engine::Object& root, const std::string& name);
/// Drags a finger from one shown object to another in a quarter of a second; false when either is off screen.
bool Drag(playtest::Session& s, engine::Object* from, engine::Object* to);
/// Lets the game run until the scene is loaded (on top or alone); false at the deadline.
bool WaitForScene(playtest::Session& s, const std::string& scene, double seconds);
/// The level that a quest's panel names ("Level: 7"), read from its document; 0 when it names none.
int QuestLevel(const engine::TextAsset& document);

/// The living monster nearest the hero, or none.
engine::Object* NearestMonster(engine::World& world, const glm::vec3& from);

/// The coins or pick-up lying nearest the hero within `reach` metres, or none.
engine::Object* NearestLoot(engine::World& world, const glm::vec3& from, float reach);

/// What one mission came to: the row the campaign prints for it, and what the balance is measured by.
struct MissionReport {
    std::string quest;
    int levelBefore = 0, levelAfter = 0;
    double seconds = 0;  // game seconds from the first map until the way home
    int deaths = 0;
    int potions = 0;  // drunk over every try
    long goldBefore = 0, goldAfter = 0;
    int stars = 0;
    int felled = 0;  // monsters the game counted for the kill star in the try that won
    bool won = false;
    int leaves = 0;          // tries given up by the pause board for want of headway
    bool offered = true;     // false when the map no longer offered the quest and nothing was played
    int kills = 0;           // regular monsters seen to fall from full health
    int hits = 0;            // the blows those took
    int bosses = 0;          // bosses seen to fall
    double bossSeconds = 0;  // from the first blow on each of those to its fall, summed
};

struct MissionOptions {
    int retries = 3;            // defeats, and tries left for want of headway, before the autopilot gives up
    bool homeOnDefeat = false;  // after the last defeat, goes home by the map and reports the loss; a quest the
                                // map stops offering is then reported as not offered
    std::string until;          // a scene at which to stop, to look at it
    bool brawl = false;         // fights as a new player does: strikes at what is nearest, never drinks a potion
                                // and never steps back
};

/// The report as one row of the campaign's table: quest, level before and after, time, deaths, potions, monsters
/// felled, gold won, stars, blows a regular monster took and seconds a boss lasted; a mission not won is marked "lost",
/// or "left" when it was given up by the pause board.
std::string ReportRow(const MissionReport& r);
std::string ReportHeader();

/// Plays the quest from wherever the game stands, the title included, and comes home: to the tutorial village for
/// the tutorial's quests, else to the village. Fails when the game stops answering as a player expects; a mission
/// lost `retries` times is a failure too, unless `homeOnDefeat` asks for the loss to be reported instead.
playtest::Result PlayMission(playtest::Session& s, const std::string& quest, const MissionOptions& options,
                             MissionReport* report);

/// A thumb held on the HUD's wheel, pushed toward a point of the world as the screen shows it.
class Thumb {
public:
    explicit Thumb(playtest::Session& s) : s(s), finger(s) {}

    /// Pushes the wheel from the hero toward the world point as they stand on screen; false when the wheel or the
    /// hero is not on screen. The finger goes down on the first push and moves on later ones.
    bool Toward(const glm::vec3& world);
    /// Takes the thumb off the wheel.
    void Lift() { finger.Lift(); }
    bool Down() const { return finger.Down(); }

private:
    playtest::Session& s;
    playtest::HeldFinger finger;
};

}  // namespace autopilot
