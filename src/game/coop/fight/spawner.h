#pragma once
// The co-op dungeon's spawner. Its monsters come from the co-op wave document, one wave node per room difficulty,
// not from the scene's own wave file. The room master makes every monster of its node, numbers them from the
// smallest int up, tells the others each one it made and deals them out; the others make each monster when they
// hear of it, so every member holds the same monsters under the same ids. Each monster is made from its kind's
// "_network" template with its controller, pose and clip replication switched off until it is dealt, and every
// member points it at its own hero. A master that leaves before it populated hands the population over: the new
// master makes the monsters itself.

#include <limits>
#include <memory>
#include <pugixml.hpp>

#include "game/coop/commands.h"
#include "game/monsters/encounters/wave_spawner.h"
#include "net/event_data.h"

class Orvek_EnemyWaveController_Network : public WaveSpawner {
public:
    /// The co-op wave document of the scene; when set it replaces whatever the lobby chose.
    std::shared_ptr<engine::TextAsset> networkWaveXml;

    int m_enemyCounter = std::numeric_limits<int>::min();  // next enemy id the master gives
    int m_enemyID = -1;                                    // the id of the monster being made from an announcement
    bool m_isServer = false;
    pugi::xml_node m_xmlNetworkEnemyWave;

    /// The co-op wave document for the next dungeon; false when it cannot be read.
    static bool Initialize(const engine::TextAsset* config);
    static pugi::xml_node Config();
    /// The wave node of the current room's difficulty, or none.
    static pugi::xml_node GetEnemyWave();
    /// The wave node's name for a room difficulty, empty for none.
    static const char* WaveNodeName(int difficulty);

    void Describe(engine::Schema& schema) override;
    /// Makes one monster from an element of the wave node; nothing for none or a unit used up in this room.
    EnemyController* CreateMonster(const pugi::xml_node& unit);
    using WaveSpawner::CreateMonster;

    bool OnInstantiateEnemy(Orvek_CommandDatas& payload);
    void OnRoomMasterChange(const net::RNetEventData& event);
    bool Populated() const { return populated; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Populate() override;
    std::string MonsterTemplate(const std::string& model) const override;
    void OnMonsterMade(EnemyController& monster) override;
    bool IntroducesBosses() const override { return false; }

private:
    bool Prepare();
    void MakeAll();
    bool prepared = false;
    bool populated = false;
    bool bound = false;
};
