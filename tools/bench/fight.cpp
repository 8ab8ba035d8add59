/*
 * Finds the heaviest spot in a map's wave file, brings the running game to it, and then plays the
 * hero there step by step. BiggestFight turns the XML into weighted rows and lets Consider keep
 * the best spot; StageFight enters the map with that Fight until its monsters stand in the world;
 * FightHand then presses HUD buttons before each step. The last two work through the game's static
 * player, quest and level state, which StageFight overwrites and does not put back, so the caller
 * has to save and restore it.
 */
#include "fight.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "app/game.h"
#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/core/profile/player_pref.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/world/level_manager.h"
#include "game/core/world/quest_parse.h"
#include "game/monsters/controller/enemy_controller.h"
#include "game/monsters/encounters/wave_spawner.h"
#include "game/screens/flow/hud.h"

namespace bench {
namespace {

struct Row {
    MonsterRow row;
    int weight = 1;
};

// Distance on the ground plane; height is left out and judged apart in Sees.
float Flat(const glm::vec3& a, const glm::vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Whether the monster would see a hero standing there, by the game's own rule.
bool Sees(const MonsterRow& m, const glm::vec3& at) {
    // Both bounds are strict: a hero exactly at the alert radius, or exactly 2 units higher or
    // lower, is not seen.
    return Flat(m.position, at) < m.alertRadius && std::abs(m.position.y - at.y) < 2;
}

// A kind that the atlas lacks, or one without a physique, counts as 0.4 and so weighs 1. A
// physique of 0.5 gives 2, and 0.7 gives 5.
int WeightOf(const pugi::xml_node& atlas, const std::string& kind) {
    float physique = atlas.child(kind.c_str()).attribute("physique").as_float(0.4f);
    return physique >= 0.7f ? 5 : physique >= 0.5f ? 2 : 1;
}

std::vector<Row> ReadRows(const pugi::xml_node& group, bool withRelive, const pugi::xml_node& atlas) {
    std::vector<Row> rows;
    for (pugi::xml_node n : group.children())
        if (n.type() == pugi::node_element)
            if (auto row = ReadMonsterRow(n, withRelive)) rows.push_back({*row, WeightOf(atlas, row->kind)});
    return rows;
}

// The heaviest spot among the rows: each row's own place, and the middle of those that see it, is tried.
void Consider(const std::vector<Row>& rows, Fight& best, const Fight& where) {
    // Starts f afresh from `where`, so its weight and lists hold only what this spot draws, and
    // returns the mean position of the monsters that see it.
    auto weigh = [&](const glm::vec3& at, Fight& f) {
        f = where;
        f.spot = at;
        glm::vec3 middle{0};
        for (const Row& r : rows)
            if (Sees(r.row, at)) {
                f.weight += r.weight;
                f.monsters.push_back(r.row.enemyKey);
                f.kinds.push_back(r.row.kind);
                middle += r.row.position;
            }
        // With no monster in sight the division would be by zero, so the middle stays at the
        // origin.
        if (!f.monsters.empty()) middle /= static_cast<float>(f.monsters.size());
        return middle;
    };
    for (const Row& r : rows) {
        Fight own, centred;
        glm::vec3 middle = weigh(r.row.position, own);
        // The crowd's middle is weighed as a spot of its own, since it may be seen by more or
        // fewer monsters than the row's place. Its own returned middle is not used: both
        // candidates face the first one.
        weigh(middle, centred);
        for (Fight* f : {&own, &centred}) {
            // A tie keeps the earlier find, so a row's own place wins over the middle, and
            // standing monsters alone win over an arena wave that adds nothing there. A spot of
            // weight 0 never replaces the empty start.
            if (f->weight <= best.weight) continue;
            glm::vec3 toward = middle - f->spot;
            toward.y = 0;
            // Standing in the middle he faces the way in; off it, toward the crowd.
            f->facing = glm::length(toward) > 0.5f ? glm::normalize(toward) : glm::vec3(0, 0, 1);
            best = *f;
        }
    }
}

engine::Object* HeroObject(engine::World& world) {
    auto* spawner = world.FindObjectOfType<WaveSpawner>();
    return spawner ? spawner->playerObj.Get() : nullptr;
}

void PutInHand(const Weapon& weapon) {
    using P = Orvek_PlayerPref;
    ItemRef item = P::CreateAnItem(weapon.serial, std::string());
    if (!item) return;
    // The bar is sought only from the blank on, because the skill's name holds an underscore too.
    // "Warrior_Whirlwind 1_1" has its blank at 17 and the bar at 19, giving the name
    // "Warrior_Whirlwind" and level 1. Without a blank the whole text is the name and the level is
    // 1.
    size_t blank = weapon.skill.find(' '), bar = weapon.skill.find('_', blank);
    item->name = weapon.name;
    item->lv = 1;
    item->apMin = 20;
    item->apMax = 30;
    item->skillName = weapon.skill.substr(0, blank);
    item->skillLevel = bar == std::string::npos ? 1 : std::atoi(weapon.skill.c_str() + bar + 1);
    P::SetSkillDescription(*item);
    item->currentStatus = EquipmentStoreStatus::Equip;
    item->currentIndex = 6;
    // The list slot, the item's currentIndex and handWeaponIndex must name the same place, 6.
    P::equipmentItemList[6] = item;
    P::handWeaponIndex = 6;
}

// Matches by enemyKey and asks only for presence: further monsters in the registry do no harm, and
// a key listed twice is met by one monster.
bool AllCame(const Fight& fight) {
    std::vector<std::string> here;
    for (auto& [unit, obj] : monsters::RegistrySnapshot())
        if (auto* m = obj->GetComponent<EnemyController>()) here.push_back(m->enemyKey);
    return std::all_of(fight.monsters.begin(), fight.monsters.end(),
                       [&](const std::string& key) { return std::find(here.begin(), here.end(), key) != here.end(); });
}

}  // namespace

std::string Fight::Text() const {
    // The map sorts the kinds by name, so the text does not depend on the order of the rows.
    std::map<std::string, int> counts;
    for (const std::string& k : kinds) ++counts[k];
    std::string list;
    for (auto& [kind, n] : counts) list += fmt::format("{}{} {}", list.empty() ? "" : ", ", n, kind);
    return fmt::format("{} in {}{} at ({:.1f}, {:.1f}): {} monsters ({})", quest, arrangement,
                       arenaWave ? fmt::format(", arena wave {}", arenaWave) : std::string(), spot.x, spot.z,
                       monsters.size(), list);
}

Fight BiggestFight(const std::string& scene, const std::string& waveText, const pugi::xml_node& monsterAtlas) {
    Fight best;
    pugi::xml_document doc;
    if (!doc.load_string(waveText.c_str())) return best;
    for (pugi::xml_node quest : doc.document_element().children())
        for (pugi::xml_node arrangement : quest.children()) {
            if (arrangement.type() != pugi::node_element) continue;
            Fight where{.scene = scene, .quest = quest.name(), .arrangement = arrangement.name()};
            std::vector<Row> standing = ReadRows(arrangement.child("forever"), true, monsterAtlas);
            Consider(standing, best, where);
            int number = 0;
            for (pugi::xml_node wave : arrangement.child("arena").children()) {
                if (wave.type() != pugi::node_element) continue;
                // Counts elements only, from 1, so that comments in the file do not shift the
                // numbers and 0 stays free for a fight without an arena wave.
                ++number;
                // A fresh copy for each wave: a wave joins the standing monsters, not the waves
                // before it.
                std::vector<Row> rows = standing;
                for (Row& r : ReadRows(wave, false, monsterAtlas)) rows.push_back(r);
                where.arenaWave = number;
                Consider(rows, best, where);
            }
        }
    return best;
}

std::optional<Weapon> FindWeapon(const pugi::xml_node& equipmentAtlas, const std::string& serial) {
    // The serial is the element's name and goes into the XPath query as it is, so it must be a
    // valid XML name.
    for (const pugi::xpath_node& item : equipmentAtlas.select_nodes(("//" + serial).c_str()))
        for (pugi::xml_node variant : item.node().children())
            if (!std::string(variant.attribute("skill").value()).empty())
                return Weapon{serial, variant.attribute("name").value(), variant.attribute("skill").value()};
    return std::nullopt;
}

bool StageFight(app::Game& game, const Fight& fight, const Weapon& weapon, std::string& error) {
    using Q = Orvek_S_QuestParse;
    using L = Orvek_S_LevelManager;
    auto quest = engine::Resources::Load<engine::TextAsset>("Quests/" + fight.quest);
    auto equipment = engine::Resources::Load<engine::TextAsset>("Tables/EquipmentAtlas");
    if (!quest || !equipment) {
        error = "the quest " + fight.quest + " or the equipment atlas cannot be read";
        return false;
    }
    // From here on the hero's hand is changed, even if the staging fails later.
    PutInHand(weapon);
    // An arena draws one of its waves by chance as the map loads: the map is entered again until it is this one.
    for (int attempt = 0; attempt < 16; ++attempt) {
        // Each attempt rebuilds the links from the quest, so that a way is picked from this
        // attempt's links alone.
        Q::mapLinkList.clear();
        Q::ResetQuest();
        Q::ParseCurrentAcceptQuest(*quest, *equipment);
        std::string way;
        for (auto& [key, port] : Q::mapLinkList)
            if (port.mapName == fight.scene && port.dispose == fight.arrangement) way = key;
        if (way.empty() || !Q::GoToMapFrom(way, false)) {
            error = fight.quest + " has no way into " + fight.scene;
            return false;
        }
        Orvek_Sys::bClear = false;
        L::bMissionStartTip = false;
        // Set after the way is taken and before the step that brings the scene up, so that the
        // hero comes in at the fight's spot.
        L::playerPosition = fight.spot;
        L::playerForward = fight.facing;
        game.Step();
        if (!game.World().IsSceneLoaded(fight.scene)) {
            error = fight.scene + " did not load";
            return false;
        }
        // The boss has been met on the way to the fight; his introduction is not part of it.
        L::bossNeedToTalk = nullptr;
        if (AllCame(fight)) break;
    }
    if (!AllCame(fight)) {
        error = "the fight's monsters did not all come";
        return false;
    }
    for (auto& [unit, obj] : monsters::RegistrySnapshot())
        if (auto* m = obj->GetComponent<EnemyController>()) m->HP = m->hp = 1e7f;
    return HeroObject(game.World()) != nullptr;
}

FightHand::FightHand() { Orvek_PlayerPref::HP += kSpareHp; }

FightHand::~FightHand() {
    // The loan goes back first, so that the clamp uses the hero's own maximum. With _HP 100 and HP
    // 20 he fights with 1,000,120 and leaves with at most 120.
    Orvek_PlayerPref::HP -= kSpareHp;
    Orvek_PlayerPref::hp = std::min(Orvek_PlayerPref::hp, Orvek_PlayerPref::_HP + Orvek_PlayerPref::HP);
}

void FightHand::BeforeStep(app::Game& game) {
    using P = Orvek_PlayerPref;
    engine::TouchFeed& feed = game.Host().Driver().Feed();
    // A press lasts one step: the finger put down before the last step is lifted here, where it
    // was pressed, before any new press.
    if (heldFinger >= 0) {
        feed.Release(heldFinger, heldAt);
        heldFinger = -1;
    }
    P::hp = P::_HP + P::HP;
    for (auto& [unit, obj] : monsters::RegistrySnapshot())
        if (auto* m = obj->GetComponent<EnemyController>()) m->hp = m->HP;
    auto* hud = game.World().FindObjectOfType<Orvek_UI_V_Main>();
    // Counts every call, also those without a HUD, so the beat does not shift. Presses fall on 0,
    // 15, 30 and so on; those on 0, 120, 240 go to the skill, one in eight.
    int now = step++;
    if (!hud || now % 15 != 0) return;
    engine::Object* button = hud->attackObj.Get();
    if (now % 120 == 0) {
        // Lifts the mana to the cost of one use and never lowers it. If the skill's button is
        // hidden, the press stays with the attack button.
        P::mp = std::max(P::mp, P::mpForOneBall);
        if (engine::Object* skill = hud->skillBGObj.Get(); skill && skill->ActiveInHierarchy()) button = skill;
    }
    engine::Object* eye = hud->cmr.Get();
    auto* camera = eye ? eye->GetComponent<engine::Camera>() : nullptr;
    if (!button || !button->ActiveInHierarchy() || !camera) return;
    // The button's place in the world goes through the HUD's own camera to become the screen point
    // that a touch needs.
    heldAt = glm::vec2(camera->WorldToScreenPoint(button->Position()));
    heldFinger = feed.FreeId(0);
    feed.Press(heldFinger, heldAt);
}

int FightHand::Engaged(app::Game& game) {
    int engaged = 0;
    for (auto* m : game.World().FindObjectsOfType<EnemyController>())
        if (m->aiAlertLockAimCom && m->IsAlive()) ++engaged;
    return engaged;
}

}  // namespace bench
