/*
 * Fills a map with the chests, monsters and crystals that the wave file lists under the current
 * quest and arrangement. While the scene is being prepared, NameStandingMonsters adds the standing
 * monsters' models to those parsed ahead; at the start Populate loads the tables and hands each
 * group to its spawn method. Monster rows go through ReadMonsterRow, which checks them, and
 * CreateMonster, which builds and registers them. Crystals call back later through WaveCrystal, so
 * the wave document has to stay loaded. Names recorded for the room as used up are skipped, and a
 * bad row is logged without stopping the rest.
 */
#include "game/monsters/encounters/wave_spawner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "engine/physics/physics.h"
#include "engine/scene/random.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene_document.h"
#include "engine/scene/schema.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/drops/common_operation.h"
#include "game/core/helpers/utils.h"
#include "game/core/profile/player_pref.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/system/scene_ops.h"
#include "game/core/system/xml_numbers.h"
#include "game/core/world/level_manager.h"
#include "game/core/world/neighbours.h"
#include "game/core/world/quest_parse.h"
#include "game/monsters/controller/enemy_controller.h"
#include "game/monsters/encounters/crystal.h"
#include "game/monsters/encounters/proving_ring.h"
#include "game/monsters/loot/ground_loot.h"

// Registered by hand because scenes know this component by a name other than its class;
// NameStandingMonsters searches the document for the same name.
static const engine::detail::ComponentRegistrar spawnerRegistrar{
    "Orvek_EnemyWaveController", [] { return std::unique_ptr<engine::Component>(new WaveSpawner()); },
    typeid(WaveSpawner)};

namespace {
struct BossIntro {
    const char* quest;
    const char* model;
};
// The same model appears under several quests, so quest and model must both match. The model is
// the atlas's kindAndName value, not the kind's element name.
constexpr BossIntro kBossIntros[] = {
    {"MainQuest_4", "GoblinBoss/GoblinBoss_pfb"},        {"MainQuest_6", "SlimeBoss/SlimeBossVirulent_pfb"},
    {"MainQuest_9", "GiantBoss/GuardianUnholy_pfb"},     {"SideQuest_7", "GoblinBoss/GoblinBoss_pfb"},
    {"SideQuest_21", "GoblinBoss/GoblinBossTorch_pfb"},  {"SideQuest_22", "SlimeBoss/SlimeBossFiery_pfb"},
    {"SideQuest_25", "SlimeBoss/SlimeBossVirulent_pfb"}, {"SideQuest_29", "GiantBoss/GuardianAnnihilator_pfb"},
};

// An empty name stands for no running quest, and the callers test for that.
std::string QuestName() {
    return Orvek_S_QuestParse::currentQuest ? Orvek_S_QuestParse::currentQuest->name : std::string();
}

bool SkippedInRoom(const std::string& elementName) {
    // Map and element are joined, so the same element name in another map is a different record:
    // "Room1|chest_1" does not use up "Room2|chest_1".
    const std::string record = Orvek_S_LevelManager::mapKey + "|" + elementName;
    const auto& used = Orvek_S_LevelManager::sthOnlyOnceInRoom;
    return std::find(used.begin(), used.end(), record) != used.end();
}

// The kinds of monster that an arrangement puts in the map from the start (its "forever" rows that this room has
// not used up), as the models named in the atlas, each once.
std::vector<std::string> StandingMonsters(const pugi::xml_node& arrangement, const pugi::xml_node& atlas) {
    std::vector<std::string> models;
    for (pugi::xml_node group : arrangement.children("forever"))
        for (pugi::xml_node row : group.children()) {
            // The same filter as in SpawnForever; if the two differ, models are parsed for
            // monsters that do not come, or some that do come are missed.
            if (row.type() != pugi::node_element || SkippedInRoom(row.name())) continue;
            pugi::xml_node kind = atlas.child(row.attribute("kind").value());
            if (!kind) continue;
            std::string model = kind.attribute("kindAndName").value();
            if (std::find(models.begin(), models.end(), model) == models.end()) models.push_back(std::move(model));
        }
    return models;
}

// The arrangement whose monsters were parsed with their scene's models: the wave file, the quest and the map's
// arrangement, which its controller then need not parse again.
struct PreparedArrangement {
    // Kept only to compare identities; it is not read through and does not keep the asset alive.
    const engine::TextAsset* wave = nullptr;
    std::string quest, dispose;
    bool operator==(const PreparedArrangement&) const = default;
};
PreparedArrangement& ArrangementPreparedWithTheScene() {
    static PreparedArrangement prepared;
    return prepared;
}

// A string field of a document's object, or `fallback` when it is missing or of another kind.
std::string TextField(const nlohmann::json& object, const char* key, const char* fallback) {
    auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : fallback;
}

// The monsters that stand in a map from the start all come in its first step: their models are parsed side by
// side with the scene's own, so that a ring of eleven kinds, the hero and the scenery wait for the slowest model
// rather than for two rounds in turn.
void NameStandingMonsters(const nlohmann::json& document, std::vector<std::string>& templates) {
    PreparedArrangement& prepared = ArrangementPreparedWithTheScene();
    // Emptied first, so that an early return leaves no record of a previous scene behind.
    prepared = {};
    const nlohmann::json* fields = engine::FindComponentFields(document, "Orvek_EnemyWaveController");
    std::string quest = QuestName(), dispose = Orvek_S_LevelManager::mapDispose;
    if (const nlohmann::json* ring = engine::FindComponentFields(document, "Orvek_ProvingRing");
        ring && quest.empty()) {
        // Opened with no quest running, the proving ring stands its own bill when it is made.
        quest = TextField(*ring, "quest", Orvek_ProvingRing::kQuest);
        dispose = TextField(*ring, "arrangement", Orvek_ProvingRing::kArrangement);
    }
    // A cleared map gets no standing monsters, as in SpawnForever, so there is nothing to parse
    // ahead.
    if (!fields || Orvek_Sys::bClear || quest.empty() || dispose.empty()) return;
    auto table = [&](const char* field) -> std::shared_ptr<engine::TextAsset> {
        const std::string name = TextField(*fields, field, "");
        // Existence is asked first, so a missing table just ends the preparation; Populate then
        // does its own loading and reporting.
        return !name.empty() && engine::Resources::Exists<engine::TextAsset>(name)
                   ? engine::Resources::Load<engine::TextAsset>(name)
                   : nullptr;
    };
    const auto waveText = table("waveXml"), atlasText = table("monsterAtlasXml");
    pugi::xml_document wave, atlas;
    if (!waveText || !atlasText || !wave.load_string(waveText->Text().c_str()) ||
        !atlas.load_string(atlasText->Text().c_str()))
        return;
    pugi::xml_node arrangement = wave.document_element().child(quest.c_str()).child(dispose.c_str());
    if (!arrangement) return;
    for (const std::string& model : StandingMonsters(arrangement, atlas.document_element()))
        templates.push_back(WaveSpawner::kMonsterFolder + model);
    // Written last, once the names are handed over: a filled record tells ParseModelsAhead that
    // its work is done for exactly this table, quest and arrangement.
    prepared = {waveText.get(), quest, dispose};
}

// The comma expression makes the registration run while this constant is initialised, so no other
// code has to call it.
const bool standingMonstersNamed = (engine::AddScenePreparer(NameStandingMonsters), true);

// The first missions tell the analytics where a player stands when entering them.
void SendEnterEvents(const std::string& quest) {
    static constexpr const char* kReported[] = {"MainQuest_1", "MainQuest_2", "MainQuest_3",
                                                "MainQuest_4", "SideQuest_1", "SideQuest_2",
                                                "SideQuest_3", "SideQuest_4", "SideQuest_5"};
    if (std::find(std::begin(kReported), std::end(kReported), quest) == std::end(kReported)) return;
    // The three messages share one event name, such as "MainQuest_1_Enter", and differ in their
    // label.
    const std::string event = quest + "_Enter";
    AnalyticsLink::Send(event, std::to_string(Orvek_PlayerPref::lv), "Hero_Level");
    AnalyticsLink::Send(event, std::to_string(Orvek_PlayerPref::gold()), "Gold");
    AnalyticsLink::Send(event, std::to_string(Orvek_PlayerPref::diamond()), "rCrystal");
}

bool ReadFloat(const pugi::xml_node& n, const char* a, float& out) {
    pugi::xml_attribute attr = n.attribute(a);
    if (!attr) return false;
    std::string text = attr.value();
    const char* b = text.data();
    while (*b == ' ') ++b;
    auto [p, ec] = std::from_chars(b, text.data() + text.size(), out);
    return ec == std::errc();
}

bool ReadInt(const pugi::xml_node& n, const char* a, int& out) {
    float v = 0;
    // Whole numbers are read as floats first, so "3.0" counts as 3 while "3.5" is refused. On
    // failure the caller's value stays untouched.
    if (!ReadFloat(n, a, v) || v != std::floor(v)) return false;
    out = static_cast<int>(v);
    return true;
}
}  // namespace

std::optional<glm::vec3> ParsePosition(const std::string& text) {
    glm::vec3 v{0};
    size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        size_t comma = text.find(',', start);
        // Exactly two commas are wanted: the first two parts must end in one and the third must
        // not. "1,2" fails at the second part and "1,2,3,4" at the third.
        if ((i < 2) != (comma != std::string::npos)) return std::nullopt;
        std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        size_t b = part.find_first_not_of(' '), e = part.find_last_not_of(' ');
        if (b == std::string::npos) return std::nullopt;
        part = part.substr(b, e - b + 1);
        auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), v[i]);
        // The number must fill the whole trimmed part, so " 4 " is accepted and "4x" is not.
        if (ec != std::errc() || p != part.data() + part.size()) return std::nullopt;
        // After the third part comma is npos and this wraps round to 0, which does no harm as the
        // loop ends there.
        start = comma + 1;
    }
    return v;
}

// Either the whole row is read or nothing is returned, with the reason logged here; callers need
// not report it again. withRelive decides whether the row must carry a reliveTime.
std::optional<MonsterRow> ReadMonsterRow(const pugi::xml_node& node, bool withRelive) {
    MonsterRow row;
    row.enemyKey = node.name();
    // The unit id is what stands between the first and second underscore: "goblin_12_a" leaves
    // "12_a" and then "12". Without a second underscore the rest of the name is taken whole.
    size_t first = row.enemyKey.find('_');
    std::string idText = first == std::string::npos ? "" : row.enemyKey.substr(first + 1);
    idText = idText.substr(0, idText.find('_'));
    auto [p, ec] = std::from_chars(idText.data(), idText.data() + idText.size(), row.unitId);
    auto bad = [&](const char* what) {
        engine::log::Error("Monster \"{}\" left out: {}", row.enemyKey, what);
        return std::nullopt;
    };
    // The id must be digits to its end, so "goblin_12x" is refused instead of being read as 12 and
    // perhaps clashing with another monster.
    if (idText.empty() || ec != std::errc() || p != idText.data() + idText.size()) return bad("no unit id in its name");
    row.kind = node.attribute("kind").value();
    if (row.kind.empty()) return bad("no kind");
    auto pos = ParsePosition(node.attribute("position").value());
    if (!pos) return bad("malformed position");
    row.position = *pos;
    if (!ReadInt(node, "lv", row.lv) || !ReadFloat(node, "bodyScale", row.scale) ||
        !ReadFloat(node, "stronger", row.stronger) || !ReadInt(node, "stoneIndex", row.stoneIndex) ||
        !ReadInt(node, "stoneLevel", row.stoneLevel) || !ReadFloat(node, "moveRadius", row.moveRadius) ||
        !ReadFloat(node, "alertRadius", row.alertRadius))
        return bad("a missing or malformed number");
    // Arena rows are read without it and get their value from SpawnArena.
    if (withRelive && !ReadFloat(node, "reliveTime", row.reliveTime)) return bad("a missing or malformed reliveTime");
    // A negative stoneIndex means no element, and the level is then not checked for range, though
    // it must still be a number. Otherwise the index runs from 0 to 3 and the level from 1 to 12.
    if (row.stoneIndex >= 0 && (row.stoneIndex > 3 || row.stoneLevel < 1 || row.stoneLevel > 12))
        return bad("its element or element level is out of range");
    // May be empty; CreateMonster then makes no drop list.
    row.dropList = node.attribute("dropList").value();
    return row;
}

void WaveSpawner::Describe(engine::Schema& s) {
    s.Field("environmentAudios", environmentAudios);
    s.Field("equipmentAtlasXml", equipmentAtlasXml);
    s.Field("monsterAtlasXml", monsterAtlasXml);
    s.Field("dropAtlasXml", dropAtlasXml);
    s.Field("waveXml", waveXml);
    s.Field("portObjs", portObjs);
    s.Field("crystalPrefab", crystalPrefab);
    s.Field("playerObj", playerObj);
}

void WaveSpawner::OnCreate() {
    // A door is put up only in the map that mapKeyDoor names, at the port called mapQuitDoor.
    if (Orvek_S_LevelManager::mapKeyDoor != Orvek_S_LevelManager::mapKey) return;
    for (auto& port : portObjs) {
        engine::Object* p = port.Get();
        if (!p || p->Name() != Orvek_S_LevelManager::mapQuitDoor) continue;
        // Made under the port's own parent, so that the port's local position and rotation, copied
        // below, put the door exactly where the port is.
        if (engine::Object* door = sceneops::Instantiate("Prefabs/level door/level door_pfb", p->Parent())) {
            door->SetLocalPosition(p->LocalPosition());
            door->SetLocalRotation(p->LocalRotation());
        }
    }
}

void WaveSpawner::OnStart() { Populate(); }

// False both for a table that is not set and for one that does not parse; only the second is
// logged here, since a missing one is reported by PrepareScene.
bool WaveSpawner::Load(pugi::xml_document& doc, const std::shared_ptr<engine::TextAsset>& asset) {
    if (!asset) return false;
    const std::string text = Utils::TableText(asset.get());
    pugi::xml_parse_result ok = doc.load_string(text.c_str());
    if (!ok) engine::log::Error("Table {} cannot be read: {}", asset->Name(), ok.description());
    return static_cast<bool>(ok);
}

bool WaveSpawner::PrepareScene() {
    std::vector<engine::Object*> audios;
    for (auto& a : environmentAudios)
        if (a) audios.push_back(a.Get());
    Orvek_S_AudioManager::SetEnvironmentSound(audios);
    // Without the wave file, the monster atlas or the hero nothing can be placed, so the work ends
    // here. The equipment and drop tables are merely reported when missing: monsters still come,
    // and the lookups for their loot find empty nodes.
    if (!waveXml || !monsterAtlasXml || !playerObj) {
        engine::log::Error("Some Attribute is Null!!");
        return false;
    }
    // Starts a fresh list, dropping entries from an earlier map. It has to precede the first
    // CreateMonster, which would otherwise refuse ids still held by old entries.
    Orvek_EnemyWaveController::enemyList.emplace();
    enemyNodeObj = GetWorld().CreateObject("AllEnemies");
    if (!equipmentAtlasXml) engine::log::Error("Miss equipmentAtlasXml!!");
    if (!dropAtlasXml) engine::log::Error("Miss dropAtlasXml!!");
    Load(equipmentAtlas, equipmentAtlasXml);
    Load(monsterAtlas, monsterAtlasXml);
    Load(dropAtlas, dropAtlasXml);
    Load(wave, waveXml);
    return true;
}

void WaveSpawner::Populate() {
    // The two quest objects below do not depend on the tables, so they are placed before
    // PrepareScene can give up.
    std::string quest = QuestName();
    if (quest == "MainQuest_4" && !Orvek_PlayerPref::bFinishedMQ4)
        sceneops::Instantiate("FBX/Character/NPC/EnchantShop/Quest_Enchant_pfb");
    if (quest == "SideQuest_8") sceneops::Instantiate("FBX/Character/NPC/Flag/Flag_pfb");
    if (!PrepareScene()) return;
    if (quest.empty()) {
        engine::log::Warning("No current quest: the dungeon stays empty");
        return;
    }
    SendEnterEvents(quest);
    pugi::xml_node root = wave.document_element();
    // The path through the file is root, quest, arrangement, then the groups; a name missing on
    // the way is logged and leaves the map without spawns.
    pugi::xml_node questNode = root.child(quest.c_str());
    if (!questNode) {
        engine::log::Error("Can't Find \"{}\" in {}", quest, root.name());
        return;
    }
    pugi::xml_node arrangement = questNode.child(Orvek_S_LevelManager::mapDispose.c_str());
    if (Orvek_S_LevelManager::mapDispose.empty() || !arrangement) {
        engine::log::Error("Can't Find \"{}\" in {}", Orvek_S_LevelManager::mapDispose, questNode.name());
        return;
    }
    // Has to come before the groups, since SpawnForever would otherwise load the models one after
    // another.
    ParseModelsAhead(arrangement);
    // Groups are handled in the order they stand in the file, and those with other names are
    // ignored.
    for (pugi::xml_node group : arrangement.children()) {
        std::string_view name = group.name();
        if (name == "items")
            SpawnChests(group);
        else if (name == "forever")
            SpawnForever(group);
        else if (name == "crystal")
            SpawnCrystals(group);
        else if (name == "arena")
            SpawnArena(group);
    }
}

// The monsters that stand from the start all come in this step: their models are parsed side by side first, with
// the scene's own unless the scene's document did not show this arrangement (a controller made in a template).
void WaveSpawner::ParseModelsAhead(const pugi::xml_node& arrangement) {
    const PreparedArrangement here{waveXml.get(), QuestName(), Orvek_S_LevelManager::mapDispose};
    // The exchange comes first in the condition, so the record is used up even when the map is
    // cleared. A later controller with the same table, quest and arrangement then cannot mistake
    // it for its own.
    if (std::exchange(ArrangementPreparedWithTheScene(), {}) == here || Orvek_Sys::bClear) return;
    std::vector<std::string> templates;
    for (const std::string& model : StandingMonsters(arrangement, monsterAtlas.document_element()))
        templates.push_back(MonsterTemplate(model));
    engine::Resources::Prepare<engine::Template>(templates);
}

bool WaveSpawner::Skipped(const std::string& elementName) const { return SkippedInRoom(elementName); }

void WaveSpawner::SpawnChests(const pugi::xml_node& group) {
    itemsObj = GetWorld().CreateObject("AllItems");
    for (pugi::xml_node chest : group.children()) {
        if (chest.type() != pugi::node_element || Skipped(chest.name())) continue;
        std::string name = chest.attribute("name").value();
        auto pos = ParsePosition(chest.attribute("position").value());
        if (!pos) {
            engine::log::Error("Chest \"{}\" left out: malformed position", chest.name());
            continue;
        }
        engine::Object* obj = sceneops::Instantiate(
            "FBX/Character/" + std::string(chest.attribute("kind").value()) + "/" + name + "_pfb", itemsObj.Get());
        if (!obj) continue;
        // The object is named after the "name" attribute, while itemKey below keeps the element's
        // name, the one that Skipped compares.
        obj->SetName(name);
        obj->SetTag("tagItem");
        obj->SetPosition(*pos);
        if (auto* box = obj->GetComponentInChildren<TreasureChest>(true)) {
            box->playerObj = playerObj;
            box->UnlockTime = xmltext::Float(chest, "unlockTime");
            box->itemKey = chest.name();
            std::string drop = chest.attribute("dropList").value();
            // Chests have no level, so their drops are made with 0 where monsters pass their own.
            if (!drop.empty())
                Orvek_CommonOperation::CreateDropList(box->dropList, dropAtlas.document_element().child(drop.c_str()),
                                                      equipmentAtlas.document_element(), 0);
        }
    }
}

bool WaveSpawner::SpawnRow(const pugi::xml_node& node, bool withRelive, float reliveOverride, int* unitOut) {
    auto row = ReadMonsterRow(node, withRelive);
    if (!row) return false;
    // The override counts only when the row was not asked for its own time.
    float relive = withRelive ? row->reliveTime : reliveOverride;
    EnemyController* m =
        CreateMonster(row->enemyKey, row->unitId, row->kind, row->lv, row->scale, row->stronger, row->stoneIndex,
                      row->stoneLevel, row->position, row->moveRadius, row->alertRadius, row->dropList, relive);
    // Written only when a monster was really made, so callers must set a starting value
    // themselves.
    if (m && unitOut) *unitOut = row->unitId;
    return m != nullptr;
}

void WaveSpawner::SpawnForever(const pugi::xml_node& group) {
    if (Orvek_Sys::bClear) return;
    for (pugi::xml_node m : group.children())
        if (m.type() == pugi::node_element && !Skipped(m.name())) SpawnRow(m, true, 0);
}

void WaveSpawner::SpawnCrystals(const pugi::xml_node& group) {
    for (pugi::xml_node c : group.children()) {
        if (c.type() != pugi::node_element || Skipped(c.name())) continue;
        auto pos = ParsePosition(c.attribute("pos").value());
        if (!pos) {
            engine::log::Error("Crystal \"{}\" left out: malformed position", c.name());
            continue;
        }
        // glm::quat takes w first, so this is the identity and the crystal stands unturned.
        Orvek_Crystal* crystal =
            Orvek_Crystal::CreateInstance(crystalPrefab.get(), c.name(), *pos, glm::quat(1, 0, 0, 0));
        if (!crystal) continue;
        // These four come after the crystal's creation hook, which therefore cannot use them; its
        // updates are the first to do so.
        crystal->TriggerRadius(static_cast<float>(xmltext::Int(c, "radius")));
        crystal->NeedTime(xmltext::Float(c, "time"));
        // An xml_node only points into its document, so `wave` must not be reloaded or freed while
        // a crystal may still ask for its monsters.
        crystal->MonsterNode(c.child("monster"));
        crystal->EnemyWaveController(this);
    }
}

std::optional<std::vector<int>> WaveSpawner::WaveCrystal(const pugi::xml_node& monsterNode) {
    // No monster element gives no list at all, which is different from an element without
    // children, which gives an empty one.
    if (!monsterNode) return std::nullopt;
    std::vector<int> ids;
    for (pugi::xml_node child : monsterNode.children()) {
        int id = 0;
        if (child.type() == pugi::node_element) SpawnRow(child, true, 0, &id);
        // Each child adds an entry, 0 where no monster came of it, so the ids keep the order and
        // number of the children.
        ids.push_back(id);
    }
    arrEnemyKey = ids;
    return ids;
}

void WaveSpawner::SpawnArena(const pugi::xml_node& group) {
    int waves = 0;
    for (pugi::xml_node w : group.children())
        if (w.type() == pugi::node_element) ++waves;
    if (waves == 0) return;
    // Waves are drawn without repeats: the list is refilled only when it is used up. With three
    // waves it begins as 1, 2, 3; a pick of 1 takes wave 2 and leaves 1, 3 for the next call.
    if (alArenaWaves.empty())
        for (int i = 1; i <= waves; ++i) alArenaWaves.push_back(i);
    // The pick is used as an index right away, so it has to stay below the list's size.
    int pick = engine::Random::Range(0, static_cast<int>(alArenaWaves.size()));
    int number = alArenaWaves[static_cast<size_t>(pick)];
    alArenaWaves.erase(alArenaWaves.begin() + pick);
    std::string name = "wave_" + std::to_string(number);
    // Waves are found by name, not by place, so their elements must be numbered from wave_1
    // without gaps. A number without an element gives an empty node and brings no monsters.
    for (pugi::xml_node m : group.child(name.c_str()).children())
        if (m.type() == pugi::node_element) SpawnRow(m, false, -1);
}

// Builds one monster from its atlas entry and its row: it checks the kind and the id, makes the
// object, registers it, then sets its numbers and loot. Null means that no monster was added to
// the registry, and most such cases are logged here.
EnemyController* WaveSpawner::CreateMonster(const std::string& enemyKey, int unit_id,
                                            const std::string& monsterKindInAtlas, int lv, float scale, float stronger,
                                            int stoneIndex, int stoneLevel, const glm::vec3& position, float moveRadius,
                                            float alertRadius, const std::string& dropList, float reliveTime) {
    pugi::xml_node kind = monsterAtlas.document_element().child(monsterKindInAtlas.c_str());
    if (!kind) {
        engine::log::Error("Monster \"{}\" left out: the atlas has no kind \"{}\"", enemyKey, monsterKindInAtlas);
        return nullptr;
    }
    // RegistryAdd replaces the handle of a known id, which would make the earlier monster
    // impossible to find, so a taken id is refused before anything is made.
    if (monsters::RegistryHas(unit_id)) {
        engine::log::Error("Monster \"{}\" left out: unit id {} is taken", enemyKey, unit_id);
        return nullptr;
    }
    std::string model = kind.attribute("kindAndName").value();
    engine::Object* obj = sceneops::Instantiate(MonsterTemplate(model), enemyNodeObj.Get());
    if (!obj) return nullptr;
    auto* m = obj->GetComponent<EnemyController>();
    if (!m) {
        engine::log::Error("Monster \"{}\" left out: its template carries no monster", enemyKey);
        // The object already stands in the scene by now, so it is removed again.
        obj->Destroy();
        return nullptr;
    }
    obj->SetName(monsterKindInAtlas);
    obj->SetTag("tagEnemy");
    int layer = engine::LayerMask::NameToLayer("Enemy");
    if (layer >= 0) obj->SetLayer(layer);
    monsters::RegistryAdd(unit_id, obj);
    obj->SetLocalScale(glm::vec3(scale));

    m->SetPlayerCom(playerObj.Get());
    m->enemySubPathFromXml = model;
    float physique = xmltext::Float(kind, "physique");
    // The limits belong to the larger class: 0.5 is Middle and 0.7 is Huge. The same physique also
    // scales the hit points below.
    m->bodyStyle = physique < 0.5f   ? OrvekEnemyBodyStyle::Small
                   : physique < 0.7f ? OrvekEnemyBodyStyle::Middle
                                     : OrvekEnemyBodyStyle::Huge;
    m->SetStartPosition(position);
    m->AiAlertMoveRadius = moveRadius;
    m->AiAlertRadius = alertRadius;
    m->enemyKey = enemyKey;
    m->currentKey = unit_id;
    m->speedWalk = xmltext::Float(kind, "walkSpeed");
    m->speedRun = xmltext::Float(kind, "runSpeed");
    m->lv = lv;
    // Grows in a straight line from level 1, where only the offset counts: an offset of 10 and a
    // coefficient of 2 give 18 at level 5.
    auto pair = [&](const char* offset, const char* coef) {
        return xmltext::Float(kind, offset) + xmltext::Float(kind, coef) * static_cast<float>(lv - 1);
    };
    m->STG = pair("strengthOffset", "strengthCoef");
    m->AGI = pair("agilityOffset", "agilityCoef");
    m->NTL = pair("intellectOffset", "intellectCoef");
    std::string mainName = kind.attribute("mainAttribute").value();
    // Any other word, or a missing attribute, gives 0, and with it an attack power of 0.
    float main = mainName == "strength"    ? m->STG
                 : mainName == "agility"   ? m->AGI
                 : mainName == "intellect" ? m->NTL
                                           : 0;
    // Uses STG, so it must follow the attributes. With physique 0.5, offset 100, level 5, STG 18
    // and coefficient 4 it is 0.5 * (100 + 20 + 23 * 4) = 106.
    m->HP = physique * (xmltext::Float(kind, "hpOffset") + static_cast<float>(lv * (lv - 1)) +
                        (static_cast<float>(lv) + m->STG) * xmltext::Float(kind, "hpCoef"));
    float r = engine::Random::Range(0.9f, 1.1f);
    // Each full ten levels add half of the base: levels 1 to 9 count once, 10 to 19 one and a half
    // times. A main attribute of 18 at level 5 gives 36, which the random factor spreads from 32.4
    // to 39.6.
    m->AP = r * 2 * main * (1 + 0.5f * std::floor(0.1f * static_cast<float>(lv)));
    m->DP = pair("defenceOffset", "defenceCoef");
    // Of the numbers set here, `stronger` raises the hit points alone; attack and defence stay as
    // computed.
    m->HP *= stronger;
    m->FD = xmltext::Float(kind, "fireDef");
    m->ID = xmltext::Float(kind, "iceDef");
    m->LD = xmltext::Float(kind, "lightDef");
    m->PD = xmltext::Float(kind, "poisionDef");
    m->stoneIndex = stoneIndex;
    m->stoneLevel = stoneLevel;
    m->Posibility_CombatStandby01 = xmltext::Float(kind, "holdRate");
    m->Posibility_Walk_Left01 = xmltext::Float(kind, "leftMoveRate");
    m->Posibility_Walk_Right01 = xmltext::Float(kind, "rightMoveRate");
    m->Posibility_Chase = xmltext::Float(kind, "randomMoveRate");
    if (!dropList.empty())
        Orvek_CommonOperation::CreateDropList(m->dropList, dropAtlas.document_element().child(dropList.c_str()),
                                              equipmentAtlas.document_element(), lv);
    m->ReliveTime = reliveTime;
    // Called when the common numbers, the loot and ReliveTime are set but before ReadDatasFromXml
    // has run, so an override sees the first and must not count on what the second reads.
    OnMonsterMade(*m);
    m->ReadDatasFromXml(kind);
    std::string quest = QuestName();
    if (IntroducesBosses())
        for (const BossIntro& b : kBossIntros)
            if (quest == b.quest && model == b.model) Orvek_S_LevelManager::bossNeedToTalk = obj;
    auto& known = Orvek_PlayerPref::ltKnownEnemy;
    // A kind is noted at its first appearance only, and the save is asked for just then, so
    // familiar monsters cause no further saving.
    if (std::find(known.begin(), known.end(), monsterKindInAtlas) == known.end()) {
        known.push_back(monsterKindInAtlas);
        Orvek_PlayerPref::bNeedToSaveKnownEnemy = true;
    }
    return m;
}
