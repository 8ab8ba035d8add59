/*
 * Fills a co-op dungeon with monsters along two routes that share one path. On the master,
 * Populate leads to MakeAll, which walks the wave node and deals out the finished monsters; on the
 * others, OnInstantiateEnemy looks up the announced unit in their own wave node. Both pass Prepare
 * first, which loads the document and picks the node, and both go through CreateMonster and
 * OnMonsterMade, where the id is recorded. The populated flag ties the routes together, so that a
 * member who becomes master later does not repeat a wave that has already begun.
 */
#include "game/coop/fight/spawner.h"

#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "game/coop/command_handler.h"
#include "game/coop/enemy_manager.h"
#include "game/coop/monster_deal.h"
#include "game/coop/rooms.h"
#include "game/coop/session.h"
#include "game/coop/sync.h"
#include "game/core/helpers/utils.h"
#include "game/monsters/controller/enemy_controller.h"

ENGINE_COMPONENT(Orvek_EnemyWaveController_Network);

namespace {
// One parsed document serves the whole class. A pugi::xml_node is only a handle into it, so
// loading or resetting the document invalidates nodes taken earlier, m_xmlNetworkEnemyWave
// included.
pugi::xml_document& ConfigDocument() {
    static pugi::xml_document doc;
    return doc;
}
}  // namespace

bool Orvek_EnemyWaveController_Network::Initialize(const engine::TextAsset* config) {
    if (!config) return false;
    const std::string text = Utils::TableText(config);
    pugi::xml_parse_result ok = ConfigDocument().load_string(text.c_str());
    if (!ok) {
        engine::log::Error("Co-op waves {} cannot be read: {}", config->Name(), ok.description());
        // pugixml keeps what it parsed up to an error; the reset makes Config() return an empty
        // node instead of half a wave document.
        ConfigDocument().reset();
    }
    return static_cast<bool>(ok);
}

pugi::xml_node Orvek_EnemyWaveController_Network::Config() { return ConfigDocument().document_element(); }

const char* Orvek_EnemyWaveController_Network::WaveNodeName(int difficulty) {
    static constexpr const char* kMulti[] = {"Multi01_Monsters", "Multi02_Monsters", "Multi03_Monsters",
                                             "Multi04_Monsters", "Multi05_Monsters"};
    switch (difficulty) {
        case Orvek_RoomManager::KNIGHT:
            return "Knight_Monsters";
        case Orvek_RoomManager::HERO:
            return "Hero_Monsters";
        case Orvek_RoomManager::MARTYR:
            return "Martyr_Monsters";
        default:
            // The subtraction turns the difficulty into an index: LV3 gives 0 and
            // Multi01_Monsters, LV3 + 4 gives Multi05_Monsters. The values from LV3 to LV40 must
            // stay consecutive and match the five names.
            if (difficulty >= Orvek_RoomManager::LV3 && difficulty <= Orvek_RoomManager::LV40)
                return kMulti[difficulty - Orvek_RoomManager::LV3];
            return "";
    }
}

pugi::xml_node Orvek_EnemyWaveController_Network::GetEnemyWave() {
    auto& rooms = Orvek_RoomManager::Instance();
    const char* name = WaveNodeName(rooms.GetRoomDifficulty(rooms.CurrentRoom().get()));
    if (!*name || !Config()) return {};
    return Config().child(name);
}

void Orvek_EnemyWaveController_Network::Describe(engine::Schema& s) {
    WaveSpawner::Describe(s);
    s.Field("networkWaveXml", networkWaveXml);
}

void Orvek_EnemyWaveController_Network::OnCreate() {
    WaveSpawner::OnCreate();
    m_isServer = Orvek_RoomManager::Instance().IsItMyRoom();
    auto& transport = Orvek_CommandHandler::Instance();
    if (!m_isServer)
        transport.AddHandlerFunc(
            Orvek_Command::INSTANTIATE_ENEMY,
            Orvek_CommandHandler::Handler<&Orvek_EnemyWaveController_Network::OnInstantiateEnemy>(this));
    if (net::RNetObject* object = Orvek_Network::Instance().RNetObjectInstance())
        object->AddEventListener(net::RNetEventRoom::ROOM_MASTER_CHANGE,
                                 net::Listen<&Orvek_EnemyWaveController_Network::OnRoomMasterChange>(this));
    bound = true;
    // A new dungeon: no monster of the last one may linger under its id or its unit.
    Orvek_EnemyWaveController::enemyList.reset();
    Orvek_EnemyManager::Instance().Clear();
}

void Orvek_EnemyWaveController_Network::OnDestroy() {
    if (!bound) return;
    Orvek_CommandHandler::Instance().RemoveHandlersOf(this);
    if (net::RNetObject* object = Orvek_Network::Instance().RNetObjectInstance())
        object->RemoveEventListener(net::RNetEventRoom::ROOM_MASTER_CHANGE,
                                    net::Listen<&Orvek_EnemyWaveController_Network::OnRoomMasterChange>(this));
}

// Does its work once. When PrepareScene fails, prepared stays false and the next caller tries
// again, parsing networkWaveXml anew if there is one.
bool Orvek_EnemyWaveController_Network::Prepare() {
    if (prepared) return true;
    if (networkWaveXml) Initialize(networkWaveXml.get());
    auto& users = Orvek_UserManager::Instance();
    if (engine::Object* mine = users.GetUserObject(users.GetMySelfID())) playerObj = mine;
    if (!PrepareScene()) return false;
    // Taken after Initialize because the node points into the document that call may replace.
    m_xmlNetworkEnemyWave = GetEnemyWave();
    prepared = true;
    return true;
}

void Orvek_EnemyWaveController_Network::Populate() {
    if (!Prepare()) return;
    if (m_isServer) MakeAll();
}

void Orvek_EnemyWaveController_Network::MakeAll() {
    if (populated || !m_xmlNetworkEnemyWave) return;
    populated = true;
    for (pugi::xml_node unit : m_xmlNetworkEnemyWave.children())
        if (unit.type() == pugi::node_element) CreateMonster(unit);
    // Dealt after the loop, so the whole wave is made before any of it is handed out.
    MonsterDeal deal;
    deal.m_isServer = true;
    deal.AssignEnemy(false);
}

// Reads the element into a row and passes it to the inherited overload; an empty node, a skipped
// unit or a row that cannot be read gives null.
EnemyController* Orvek_EnemyWaveController_Network::CreateMonster(const pugi::xml_node& unit) {
    if (!unit || Skipped(unit.name())) return nullptr;
    auto row = ReadMonsterRow(unit, true);
    if (!row) return nullptr;
    return CreateMonster(row->enemyKey, row->unitId, row->kind, row->lv, row->scale, row->stronger, row->stoneIndex,
                         row->stoneLevel, row->position, row->moveRadius, row->alertRadius, row->dropList,
                         row->reliveTime);
}

std::string Orvek_EnemyWaveController_Network::MonsterTemplate(const std::string& model) const {
    return WaveSpawner::MonsterTemplate(model) + "_network";
}

void Orvek_EnemyWaveController_Network::OnMonsterMade(EnemyController& monster) {
    engine::Object* obj = &monster.Object();
    auto& registry = Orvek_EnemyManager::Instance();
    if (m_isServer) {
        // Registers the monster under the current id, announces that id and only then advances:
        // the first monster gets the smallest int, the second that value plus one.
        registry.AddEnemy(m_enemyCounter, obj);
        Orvek_CommandHandler::Instance().Send(Orvek_Command::INSTANTIATE_ENEMY, {m_enemyCounter, monster.enemyKey});
        // Stops at the largest int, since incrementing past it is undefined behaviour for a signed
        // int.
        if (m_enemyCounter < std::numeric_limits<int>::max()) ++m_enemyCounter;
    } else {
        // OnInstantiateEnemy stored the announced id just before it made this monster.
        registry.AddEnemy(m_enemyID, obj);
    }
    // Every member's copy points at its own hero, owned or not: a boss reads its camera from it when it starts.
    auto& users = Orvek_UserManager::Instance();
    if (engine::Object* mine = users.GetUserObject(users.GetMySelfID())) monster.SetPlayerCom(mine);
    monster.SetEnabled(false);
    obj->AddComponent<Orvek_EnemyTransformSync>()->SetEnabled(false);
    obj->AddComponent<Orvek_EnemySync>()->SetEnabled(false);
}

bool Orvek_EnemyWaveController_Network::OnInstantiateEnemy(Orvek_CommandDatas& payload) {
    auto* made = dynamic_cast<Orvek_InstantiateEnemyDatas*>(&payload);
    if (!made) return false;
    engine::log::Info("OnInstantiateEnemy");
    if (!Prepare() || !m_xmlNetworkEnemyWave) return false;
    // An id that is taken already names a monster that exists: a repeated announcement makes nothing new.
    if (Orvek_EnemyManager::Instance().GetEnemy(made->m_enemyID)) return false;
    // Both are set before CreateMonster: OnMonsterMade files the monster under m_enemyID, and
    // populated records that a master has begun, should this member be promoted later.
    m_enemyID = made->m_enemyID;
    populated = true;
    CreateMonster(m_xmlNetworkEnemyWave.child(made->m_unitName.c_str()));
    return false;
}

void Orvek_EnemyWaveController_Network::OnRoomMasterChange(const net::RNetEventData&) {
    m_isServer = Orvek_RoomManager::Instance().IsItMyRoom();
    if (!m_isServer) return;
    Orvek_CommandHandler::Instance().RemoveHandlerFunc(
        Orvek_CommandHandler::Handler<&Orvek_EnemyWaveController_Network::OnInstantiateEnemy>(this));
    // The old master left before it made the monsters: this member makes them now.
    if (!populated && Orvek_EnemyManager::Instance().Enemies().empty() && Prepare()) MakeAll();
}
