#pragma once
// The dungeon's spawner: reads the four tables set on it, finds the part of the wave file that belongs to the
// current quest and map arrangement, and populates the scene with chests, standing monsters, capture crystals
// and one arena wave. It keeps the registry of living monsters (cleared at start), marks the boss that the
// camera introduces, records the monsters the player has met, and puts the door home in the entrance map.
// Registered as "Orvek_EnemyWaveController"; the registry itself is declared beside the hero's view of it.
//
// Bad rows of the tables (an unknown kind, a repeated unit id, a rune level out of range) are logged and that
// monster is left out; the rest of the scene is still populated.

#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class TextAsset;
class Template;
}  // namespace engine
class EnemyController;

/// The values of one monster row of the wave file.
struct MonsterRow {
    std::string enemyKey;
    int unitId = 0;
    std::string kind;
    int lv = 1;
    float scale = 1;
    float stronger = 1;
    int stoneIndex = -1;
    int stoneLevel = 0;
    glm::vec3 position{0};
    float moveRadius = 1;
    float alertRadius = 1;
    std::string dropList;
    float reliveTime = -1;
};

/// A row read and checked; none (with the reason logged) when it cannot be spawned.
std::optional<MonsterRow> ReadMonsterRow(const pugi::xml_node& node, bool withRelive);
/// "x, y, z" with blanks allowed; none when malformed.
std::optional<glm::vec3> ParsePosition(const std::string& text);

class WaveSpawner : public engine::Component {
public:
    static constexpr const char* kMonsterFolder = "FBX/Character/";  // where the atlas's models are
    std::vector<engine::Handle<engine::Object>> environmentAudios;
    std::shared_ptr<engine::TextAsset> equipmentAtlasXml, monsterAtlasXml, dropAtlasXml, waveXml;
    std::vector<engine::Handle<engine::Object>> portObjs;
    std::shared_ptr<engine::Template> crystalPrefab;
    engine::Handle<engine::Object> playerObj;

    engine::Handle<engine::Object> enemyNodeObj;  // "AllEnemies"
    engine::Handle<engine::Object> itemsObj;      // "AllItems"
    std::vector<int> arrEnemyKey;                 // unit ids of the last crystal group
    std::vector<int> alArenaWaves;                // arena waves not yet drawn

    void Describe(engine::Schema& schema) override;

    virtual EnemyController* CreateMonster(const std::string& enemyKey, int unit_id,
                                           const std::string& monsterKindInAtlas, int lv, float scale, float stronger,
                                           int stoneIndex, int stoneLevel, const glm::vec3& position, float moveRadius,
                                           float alertRadius, const std::string& dropList, float reliveTime);
    /// Spawns a crystal's group; the unit ids by child index (0 where a child spawned nothing).
    std::optional<std::vector<int>> WaveCrystal(const pugi::xml_node& monsterNode);

    /// The parsed tables, for tests and the co-op spawner.
    pugi::xml_node MonsterAtlas() const { return monsterAtlas.document_element(); }

protected:
    void OnCreate() override;
    void OnStart() override;

    // The co-op spawner's hooks: it populates from its own document, makes each monster from another template and
    // registers it before the atlas's extra data is read.
    /// Environment sounds, the registry, the monsters' parent and the four tables; false when the scene left the
    /// wave file, the atlas or the hero out.
    bool PrepareScene();
    virtual void Populate();
    virtual std::string MonsterTemplate(const std::string& model) const { return kMonsterFolder + model; }
    virtual void OnMonsterMade(EnemyController& monster) { (void)monster; }
    virtual bool IntroducesBosses() const { return true; }
    /// The element has been used up in this room (a monster that is killed once per mission).
    bool Skipped(const std::string& elementName) const;

private:
    void ParseModelsAhead(const pugi::xml_node& arrangement);
    void SpawnChests(const pugi::xml_node& group);
    void SpawnForever(const pugi::xml_node& group);
    void SpawnCrystals(const pugi::xml_node& group);
    void SpawnArena(const pugi::xml_node& group);
    bool SpawnRow(const pugi::xml_node& node, bool withRelive, float reliveOverride, int* unitOut = nullptr);
    bool Load(pugi::xml_document& doc, const std::shared_ptr<engine::TextAsset>& asset);

    pugi::xml_document equipmentAtlas, monsterAtlas, dropAtlas, wave;
};
