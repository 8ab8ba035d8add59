#pragma once
// The biggest fight of a dungeon, as the game's own wave file sets it: the quest, the map's arrangement for it
// and the spot where the most monsters would come at a hero who stands there, each within its own alert radius
// (a boss weighs as five small monsters, a giant as two, by their triangles). Staged as a player meets it: the
// quest accepted, the map entered by its own map link, the hero at the spot with his weapon in hand, and while
// it is measured he swings and uses the weapon's skill through the HUD's buttons, as a thumb does. The hero and
// the monsters take their blows but do not die, so that the fight stays as big as it began.
//
// Crystal groups are left out: they come only when a crystal is held, three at a time, fewer than a band.

#include <glm/glm.hpp>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace app {
class Game;
}

namespace bench {

struct Fight {
    std::string scene, quest, arrangement;
    int arenaWave = 0;  // the arena wave it needs drawn, or 0
    glm::vec3 spot{0};  // where the hero stands
    glm::vec3 facing{0, 0, 1};
    std::vector<std::string> monsters;  // the row names of those that come at him
    std::vector<std::string> kinds;     // and their kinds, as the atlas names them
    int weight = 0;

    /// "MainQuest_6 in MainQuest_6_09 at (3.5, -3.0): 12 monsters (6 Monster22, 6 Monster23)".
    std::string Text() const;
};

/// The biggest fight in a map's wave file; weight 0 when the file holds none.
Fight BiggestFight(const std::string& scene, const std::string& waveText, const pugi::xml_node& monsterAtlas);

/// A weapon as the equipment atlas lists it: the serial and its first variant with a skill.
struct Weapon {
    std::string serial, name, skill;  // skill as the atlas writes it: "Warrior_Whirlwind 1_1"
};
/// None when the atlas has no such weapon with a skill.
std::optional<Weapon> FindWeapon(const pugi::xml_node& equipmentAtlas, const std::string& serial);

/// Loads the fight's map as the quest leads into it, the hero at the spot with the weapon in hand. False, with
/// the reason, when the quest cannot be read or does not lead there, or the monsters did not come.
bool StageFight(app::Game& game, const Fight& fight, const Weapon& weapon, std::string& error);

/// The thumb on the HUD during a staged fight: a swing every quarter second, the skill every two seconds (the
/// mana given), the hero's and the monsters' hit points topped up. Called before each step.
class FightHand {
public:
    FightHand();
    ~FightHand();
    FightHand(const FightHand&) = delete;
    FightHand& operator=(const FightHand&) = delete;
    void BeforeStep(app::Game& game);
    /// How many monsters had the hero locked in the last step.
    static int Engaged(app::Game& game);

private:
    // Hit points lent to the hero for the fight, more than any blow takes, so that he stands through it.
    static constexpr float kSpareHp = 1e6f;
    int step = 0;
    int heldFinger = -1;
    glm::vec2 heldAt{0};
};

}  // namespace bench
