/*
 * Lets tests drive the hero code without an engine: they assign plain fields as input and read
 * other fields back as the record of what the hero asked for. World owns the recorded clips but
 * holds monsters and attackers by raw pointer, so a test must keep those alive while the hero may
 * reach them. Random draws come from a queue or a fixed rule, which makes each outcome repeatable.
 * Nothing here advances by itself: time, positions and playing clips change only when a test or
 * the hero code changes them. Queries that find nothing answer with null, an empty optional or a
 * neutral default.
 */
#pragma once
// A small stand-in for the running game: a flat floor, programmable rays, clips that record what was played,
// monsters with positions, and a profile with plain fields.

#include <deque>
#include <functional>
#include <glm/geometric.hpp>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/hero/enemy_base.h"
#include "game/hero/hero_hud.h"
#include "game/hero/hero_profile.h"
#include "game/hero/hero_world.h"

namespace fake {

// A scripted target: the test decides through dies and takesDamage how a blow ends, and hp does
// not fall with the damage dealt.
struct Monster : Orvek_EnemyCom {
    glm::vec3 pos{0};
    // IsAlive needs at least 1, so a remainder such as 0.5 already counts as dead.
    float hp = 100;
    bool dies = false;        // the next hit kills
    bool takesDamage = true;  // false: peace or already dead
    int numb = 0;
    // Blows that are refused because takesDamage is false are noted here too.
    std::vector<AttackInfo> hits;
    std::vector<int> levels;
    // Empty until ShouldGetAway is called, so a test can tell "never asked" from "told false".
    std::optional<bool> getAway;
    // The answer of CollideToWall for any direction and distance.
    bool wallBehind = false;

    glm::vec3 Position() const override { return pos; }
    void SetPosition(const glm::vec3& p) override { pos = p; }
    bool IsAlive() const override { return hp >= 1; }
    bool CollideToWall(const glm::vec3&, float) override { return wallBehind; }
    int NumbLevel() const override { return numb; }
    void ShouldGetAway(bool b) override { getAway = b; }
    bool EnemyHurt(engine::Object*, int level, AttackInfo& info) override {
        // Copied before hitCount is raised, so the record shows the blow exactly as it arrived.
        hits.push_back(info);
        levels.push_back(level);
        // A refused blow leaves hitCount alone, which is how the caller can see that nothing was
        // dealt.
        if (!takesDamage) return false;
        // info is a reference, so the damage travels back to the caller through it. At least 1 is
        // counted: an ap of 0.5 adds 1, an ap of 40 adds 40.
        info.hitCount += std::max(1.0f, info.ap);
        // The return value means "this blow killed". The flag stays set, so later blows report a
        // kill as well.
        if (dies) {
            hp = 0;
            return true;
        }
        return false;
    }
    void Talk() override { ++talks; }
    std::string_view ObjectName() const override { return name; }
    int talks = 0;
    std::string name = "Goblin_pfb(Clone)";
};

/// A monster on an object of a running world, where it stands: it takes every blow without falling and counts
/// what it was dealt and how often it was asked to speak.
struct SceneMonster : engine::Component, Orvek_EnemyCom {
    // Unlike in Monster, each copy is taken after hitCount was raised and so includes this blow's
    // damage.
    std::vector<AttackInfo> hits;
    int talks = 0;

    // Position and name are read from the object the component sits on, so there is no second copy
    // that could drift from the scene.
    glm::vec3 Position() const override { return Object().Position(); }
    void SetPosition(const glm::vec3& p) override { Object().SetPosition(p); }
    bool IsAlive() const override { return true; }
    bool CollideToWall(const glm::vec3&, float) override { return false; }
    int NumbLevel() const override { return 0; }
    void ShouldGetAway(bool) override {}
    bool EnemyHurt(engine::Object*, int, AttackInfo& a) override {
        // The plain ap, without the minimum of 1 that Monster applies.
        a.hitCount += a.ap;
        hits.push_back(a);
        return false;
    }
    void Talk() override { ++talks; }
    std::string_view ObjectName() const override { return Object().Name(); }
};

/// Clips that note what was played; every clip exists and lasts 1.2 s.
struct RecordedClips : hero::ModelClips {
    // A clip stays in this set until Stop is called for it. It does not run out after its length,
    // and starting another clip does not remove it, so a test that needs a clip to have ended must
    // stop or erase it.
    std::set<std::string> playing;
    std::vector<std::string> clipLog;  // "fade Attack01", "stop Attack01", "play Idle01"
    // Written by the setters as given. Only speeds is read back by the hero code, through Speed.
    std::map<std::string, float> speeds, weights;
    std::map<std::string, int> layers;
    std::map<std::string, std::vector<std::string>> mixing;

    // The fade time is not recorded, and a clip faded in counts as playing at once.
    void CrossFade(std::string_view c, float) override {
        clipLog.push_back("fade " + std::string(c));
        playing.insert(std::string(c));
    }
    void Play(std::string_view c) override {
        clipLog.push_back("play " + std::string(c));
        playing.insert(std::string(c));
    }
    void Stop(std::string_view c) override {
        clipLog.push_back("stop " + std::string(c));
        playing.erase(std::string(c));
    }
    bool IsPlaying(std::string_view c) const override { return playing.count(std::string(c)) > 0; }
    bool HasClip(std::string_view) const override { return true; }
    void SetSpeed(std::string_view c, float s) override { speeds[std::string(c)] = s; }
    float Speed(std::string_view c) const override {
        auto it = speeds.find(std::string(c));
        // A clip whose speed was never set runs at normal speed, 1.
        return it == speeds.end() ? 1 : it->second;
    }
    void SetWeight(std::string_view c, float w) override { weights[std::string(c)] = w; }
    float Length(std::string_view) const override { return 1.2f; }
    void SetLayer(std::string_view c, int l) override { layers[std::string(c)] = l; }
    void AddMixingBone(std::string_view c, std::string_view b) override {
        mixing[std::string(c)].push_back(std::string(b));
    }
};

// Both sides of the hero's contact with the game in one struct: the fields that answer his
// queries, and the lists that collect his requests in the order they were made.
struct World : hero::HeroWorld {
    glm::vec3 pos{0};
    glm::vec3 fwd{0, 0, 1};
    // DeltaTime and GameTime just return these two. Reading them moves nothing, so whoever steps
    // the hero must advance time by dt.
    float dt = 1.0f / 60;
    double time = 10;
    std::deque<float> chances;  // drawn in order; 0.99 when empty (nothing procs)
    float rangeValue = -1;      // negative: the middle of the range
    // When set, it answers every ray alone and the flat floor is gone, so it has to report the
    // ground itself if the hero is to find any.
    std::function<std::optional<hero::RayHit>(glm::vec3, glm::vec3, float, std::vector<std::string>)> ray;
    RecordedClips clips;
    std::vector<std::pair<int, Orvek_EnemyCom*>> monsters;
    // Changes only the answer of HasMonsterRegistry. Monsters and Monster still use the list.
    bool registry = true;
    // Keeps each effect ever spawned, while liveEffects holds the ids not yet destroyed. Together
    // they tell "was never shown" from "was shown and is gone".
    std::vector<hero::Effect> effects;
    std::set<int> liveEffects;
    std::vector<hero::FloatingNumber> numbers;
    std::vector<int> hitParticles;
    int shieldBursts = 0;
    bool sound = true;
    std::vector<hero::HeroSound> sounds, stopped;
    std::vector<std::array<float, 3>> shakes;
    int medicineShown = 0;
    std::vector<int> lights;
    // Indexes for which PlayWeaponLight reports failure.
    std::set<int> missingLights;
    std::vector<std::string> levels;
    std::map<std::string, std::string> mapLinks;
    std::vector<std::string> goneTo;
    int musicFades = 0;
    std::vector<std::string> logs;
    std::vector<std::string> analytics;
    std::vector<hero::LootDrop> drops;
    // Kept apart from monsters: a hit's source is looked up here, so a monster in the list alone
    // is not found as an attacker. Erasing an entry plays an attacker that no longer exists.
    std::map<engine::Object*, Orvek_EnemyCom*> attackers;

    glm::vec3 Position() const override { return pos; }
    void SetPosition(const glm::vec3& p) override { pos = p; }
    glm::vec3 Forward() const override { return fwd; }
    void SetForward(const glm::vec3& f) override {
        // Normalizing a zero vector would fill the direction with NaN, so a vector that short is
        // ignored and the old facing stays.
        if (glm::length(f) > 1e-6f) fwd = glm::normalize(f);
    }
    float DeltaTime() const override { return dt; }
    double GameTime() const override { return time; }
    // Each call uses up one queued value. With {0.1, 0.5} the draws are 0.1, 0.5 and then 0.99 for
    // good, so the queue must follow the order in which the hero code rolls.
    float Chance() override {
        if (chances.empty()) return 0.99f;
        // Copied out first, because pop_front destroys the element that front refers to.
        float c = chances.front();
        chances.pop_front();
        return c;
    }
    // A set rangeValue is returned as it is, without being clamped to a and b. Otherwise Range(2,
    // 4) gives 3.
    float Range(float a, float b) override { return rangeValue >= 0 ? rangeValue : (a + b) / 2; }
    // The lower bound each time, so choices among several variants are repeatable.
    int RangeInt(int a, int) override { return a; }
    std::optional<hero::RayHit> Raycast(const glm::vec3& o, const glm::vec3& d, float len,
                                        std::initializer_list<std::string_view> ls) override {
        // Owned strings, since the test's callback takes a vector of them and may keep it.
        std::vector<std::string> names(ls.begin(), ls.end());
        if (ray) return ray(o, d, len, names);
        // A flat floor at height 0 everywhere.
        bool ground = std::find(names.begin(), names.end(), "Ground") != names.end();
        // Only a ray that points mostly down and asks for the Ground layer can hit. The floor must
        // lie within its length: from height 2 a ray of length 1 misses, one of length 3 hits at
        // distance 2. The hit is placed straight below the origin, so a slanted ray is treated as
        // a vertical one.
        if (ground && d.y < -0.5f && o.y >= 0 && o.y <= len)
            return hero::RayHit{.point = {o.x, 0, o.z}, .distance = o.y, .collider = "Floor", .layer = "Ground"};
        return std::nullopt;
    }
    hero::ModelClips& Clips() override { return clips; }
    const hero::ModelClips& Clips() const override { return clips; }
    bool HasMonsterRegistry() const override { return registry; }
    std::vector<std::pair<int, Orvek_EnemyCom*>> Monsters() override { return monsters; }
    // An unknown id gives null, as for a monster that has left the game. With a repeated id the
    // first entry wins.
    Orvek_EnemyCom* Monster(int id) override {
        for (auto& [i, m] : monsters)
            if (i == id) return m;
        return nullptr;
    }
    // Compares the pointer only and never follows it, so a test may pass a made-up address.
    Orvek_EnemyCom* EnemyOn(engine::Object* o) override {
        auto it = attackers.find(o);
        return it == attackers.end() ? nullptr : it->second;
    }
    int SpawnEffect(const hero::Effect& e) override {
        effects.push_back(e);
        // The id is the index into effects, so a test can look up what was spawned. Nothing is
        // removed from that list, so no id is given out twice.
        int id = static_cast<int>(effects.size()) - 1;
        liveEffects.insert(id);
        return id;
    }
    // Destroying an id twice, or one that never existed, does nothing.
    void DestroyEffect(int id) override { liveEffects.erase(id); }
    void EmitHitParticle(int i) override { hitParticles.push_back(i); }
    void EmitShieldParticles(float) override { ++shieldBursts; }
    void ShowNumber(const hero::FloatingNumber& n) override { numbers.push_back(n); }
    bool SoundOn() const override { return sound; }
    void PlaySound(hero::HeroSound s) override { sounds.push_back(s); }
    void StopSound(hero::HeroSound s) override { stopped.push_back(s); }
    void ShakeCamera(float t, float r, float a) override { shakes.push_back({t, r, a}); }
    void ShowTakeMedicine() override { ++medicineShown; }
    bool PlayWeaponLight(int i) override {
        // A missing light is not added to lights, so the list holds only those that really played.
        if (missingLights.count(i)) return false;
        lights.push_back(i);
        return true;
    }
    void Reparent(std::string_view, int, std::string_view) override {}
    void LoadLevel(std::string_view n, bool, bool) override { levels.push_back(std::string(n)); }
    std::optional<std::string> MapLinkTarget(std::string_view k) const override {
        auto it = mapLinks.find(std::string(k));
        // An exit without an entry has no target, which is different from a target with an empty
        // name.
        if (it == mapLinks.end()) return std::nullopt;
        return it->second;
    }
    std::string MapLinkKey(std::string_view exit) const override {
        // The prefix is fixed. A test that wants an exit to lead somewhere must store it in
        // mapLinks under the whole key, for example "0|Orvek_Scene_Jungle01|" followed by the
        // exit's name.
        return "0|Orvek_Scene_Jungle01|" + std::string(exit);
    }
    void GoToMapFrom(std::string_view k) override { goneTo.push_back(std::string(k)); }
    void MusicFadeOut() override { ++musicFades; }
    void PlaceShadow(const glm::vec3&, const glm::vec3&) override {}
    void DropOneItem(const hero::LootDrop& d, const glm::vec3&) override { drops.push_back(d); }
    // The level is dropped, so tests can check the text but not the severity.
    void Log(hero::LogLevel, std::string_view t) override { logs.push_back(std::string(t)); }
    void Analytics(std::string_view e, std::string_view v, std::string_view n) override {
        // One string per event in the form "event=value name", so a test can compare a single
        // entry.
        analytics.push_back(std::string(e) + "=" + std::string(v) + " " + std::string(n));
    }
};

// Setters store values as they come, with no clamping to maxHp, maxMp or lvMax. Keeping values in
// range is therefore up to the hero code, and a test can see when it does.
struct Profile : hero::HeroProfile {
    float hp = 500, mp = 0, exp = 0, expNeeded = 400;
    int lv = 1, lvMax = 60, passivePoints = 0;
    float maxHp = 500, maxMp = 600, baseDefence = 0, worn = 0;
    float runSpeed = 4;
    // One value per element, indexed 0 to 3. Resistance does not check the index, so "no element"
    // (-1) must never reach it.
    std::array<float, 4> resist{0, 0, 0, 0};
    float baseAttack = 10, apMin = 0, apMax = 0, agility = 0, attackSpeed = 0, ball = 100;
    // Passive skill index to level. An entry that is absent means level 0.
    std::map<int, int> passives;
    std::map<std::string, int> suits;
    std::set<std::string> wornSerials;
    int handWeaponIndex = 6;
    std::string handWeaponName = "mainhand_warrior_0101";
    int stoneIndex = -1, stoneLevel = 0;
    // Worn items by slot. A slot without an entry is empty.
    std::map<int, hero::HeroItem> items;
    int kills = 0, bottles = 0, dailyExp = 0, saves = 0, resets = 0;
    bool fixed = false, peace = false, clear = false, undead = false;
    bool defenceCleared = false;

    float Hp() const override { return hp; }
    void SetHp(float v) override { hp = v; }
    float Mp() const override { return mp; }
    void SetMp(float v) override { mp = v; }
    float Exp() const override { return exp; }
    void SetExp(float v) override { exp = v; }
    float ExpNeeded() const override { return expNeeded; }
    void SetExpNeeded(float v) override { expNeeded = v; }
    int Level() const override { return lv; }
    void SetLevel(int v) override { lv = v; }
    int LevelMax() const override { return lvMax; }
    void AddPassiveSkillPoint() override { ++passivePoints; }
    float MaxHp() const override { return maxHp; }
    float MaxMp() const override { return maxMp; }
    // While defenceCleared is set the armour reads 0, but baseDefence and worn keep their values,
    // so ResetAbility can bring it back by lifting the flag.
    float Defence() const override { return defenceCleared ? 0 : baseDefence + worn; }
    void ClearDefence() override { defenceCleared = true; }
    float RunSpeed() const override { return runSpeed; }
    float Resistance(int e) const override { return resist[static_cast<size_t>(e)]; }
    // These two ignore the element, so differences between elements in a test come from resist
    // alone.
    float EnchantCoefP1(int) const override { return 1; }
    float EnchantCoefP2(int) const override { return 0.1f; }
    float BaseAttack() const override { return baseAttack; }
    float AttackMin() const override { return apMin; }
    float AttackMax() const override { return apMax; }
    float Agility() const override { return agility; }
    float AttackSpeed() const override { return attackSpeed; }
    float MpForOneBall() const override { return ball; }
    // Works out maximum HP afresh from the level: level 1 gives 500, level 3 gives 500 + 50 * 2 =
    // 600. A maxHp assigned by a test is overwritten here, while the current hp is left as it was.
    void ResetAbility() override {
        ++resets;
        defenceCleared = false;
        maxHp = 500 + 50 * static_cast<float>(lv - 1);
    }
    int PassiveLevel(int i) const override {
        auto it = passives.find(i);
        return it == passives.end() ? 0 : it->second;
    }
    // True from n pieces upwards, so a suit of 4 also satisfies a question for 2. A suit without
    // an entry is never worn, even for n = 0.
    bool BeSuit(std::string_view s, int n) const override {
        auto it = suits.find(std::string(s));
        return it != suits.end() && it->second >= n;
    }
    bool BeSuitBySerial(std::string_view s) const override { return wornSerials.count(std::string(s)) > 0; }
    int HandWeaponIndex() const override { return handWeaponIndex; }
    std::string_view HandWeaponName() const override { return handWeaponName; }
    int HandWeaponStoneIndex() const override { return stoneIndex; }
    int HandWeaponStoneLevel() const override { return stoneLevel; }
    // Returns a copy. Changing it does not alter the worn item, which is what SetPotionCount and
    // RemoveWornItem are for.
    std::optional<hero::HeroItem> WornItem(int slot) const override {
        auto it = items.find(slot);
        if (it == items.end()) return std::nullopt;
        return it->second;
    }
    // Potions sit in slot 9. The index operator creates the entry if the slot was empty, and a
    // count of 0 leaves the item in place until RemoveWornItem takes it out.
    void SetPotionCount(int c) override { items[9].count = c; }
    void RemoveWornItem(int slot) override { items.erase(slot); }
    std::string SkillIconName(const hero::HeroItem& w) const override { return w.serial + "_skill"; }
    void AddQuestKill() override { ++kills; }
    // Like the kills, saves and resets, this only counts calls, so a test can check that something
    // happened exactly once.
    void AddQuestBottle() override { ++bottles; }
    // Adds the amount, so several rewards show up as their sum.
    void AddDailyExp(int a) override { dailyExp += a; }
    void SavePlayerBase() override { ++saves; }
    bool Fixed() const override { return fixed; }
    bool Peace() const override { return peace; }
    void SetPeace(bool v) override { peace = v; }
    bool Clear() const override { return clear; }
    bool Undead() const override { return undead; }
};

// Remembers the last value shown by each element and counts the one-off effects.
struct Hud : HeroHud {
    // A bar at -1 was never drawn, which a real share such as 0 could not tell. The same goes for
    // the -1 counts and the "?" icons below.
    float hpBar = -1, energy = -1, expBar = -1, cover = 0;
    int balls = -1, ballEffects = 0, mission = -1, backBtn = 0, wheelResets = 0;
    std::string skillIcon = "?", bottleIcon = "?";
    int bottleCount = -1;
    bool key = false, aid = false;
    void SetPlayerCom(engine::Component*) override {}
    void SetClipHP(float f) override { hpBar = f; }
    void SetClipEnergy(float f) override { energy = f; }
    void SetEnergyNumber(int n) override { balls = n; }
    void PlayEnergyAddPtl() override { ++ballEffects; }
    void SetClipExp(float f) override { expBar = f; }
    void SetSkillIcon(std::string_view m) override { skillIcon = m; }
    // Both views are copied into strings, so the record stays valid after the caller's text is
    // gone. An empty icon name replaces the "?" and counts as set.
    void SetBottleIcon(std::string_view m, int c) override { bottleIcon = m, bottleCount = c; }
    void ShowKey(bool b) override { key = b; }
    // Reads back what ShowKey stored, so hero code that asks the HUD for its state gets a
    // consistent answer. The aid kit and the black cover work the same way.
    bool GetKey() const override { return key; }
    void ShowAidKit(bool b) override { aid = b; }
    bool GetAidKit() const override { return aid; }
    void ShowBackBtn() override { ++backBtn; }
    void SetMissionNumber(int n) override { mission = n; }
    void SetBlackCoverAlpha(float a) override { cover = a; }
    float BlackCoverAlpha() const override { return cover; }
    void ResetWheel() override { ++wheelResets; }
};

}  // namespace fake
