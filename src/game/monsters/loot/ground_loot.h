#pragma once
// What lies on a dungeon's ground and waits for the hero: gold heaps, item pick-ups, chests and the flying
// quest-item ball that completes a collection quest. Each tests a square around itself every frame; none owns
// the hero it collects for.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/core/drops/orvek_drop_items.h"
#include "game/hero/enemy_base.h"

class Orvek_PlayerCom;

class Orvek_S_AutoDetectionGold : public engine::Component {
public:
    engine::Handle<engine::Object> playerObj;
    float halfEdge = 1;
    void Describe(engine::Schema& schema) override;

private:
    void OnUpdate() override;
};

class Orvek_S_AutoDetectionItem : public engine::Component {
public:
    engine::Handle<engine::Object> playerObj;
    OrvekDropItems itemInfo;
    float halfEdge = 0.5f;
    void Describe(engine::Schema& schema) override;

private:
    void OnUpdate() override;
    /// Into the package; false while it is full.
    bool TakeIntoPackage();
    void Finish(bool potion);
};

/// The chest base; registered chests are the award and the quest chests.
class TreasureChest : public engine::Component, public Orvek_S_AutoDetectionTreasure {
public:
    std::string itemKey;  // once-only key
    engine::Handle<engine::Object> lockObj;
    engine::Handle<engine::Object> playerObj;
    float UnlockTime = 1;  // seconds
    OrvekDropList dropList;
    bool bAvailable = true;
    float halfEdge = 1.6f;
    Orvek_PlayerCom* playerCom = nullptr;

    void Describe(engine::Schema& schema) override;
    glm::vec3 Position() const override;
    void ShowTreasureLock(bool bShow) override;
    void OpenStart() override;
    void OpenEnd() override {}
    void PlayUnlockSound() override {}

protected:
    void OnStart() override;
    void OnUpdate() override;
    virtual bool Busy() const { return false; }
};

class Orvek_S_AutoDetectionTreasureForAward : public TreasureChest {
public:
    void Describe(engine::Schema& schema) override;
    void OpenEnd() override;
    void OnOpenMidLight();
    void OnOpenEnd();
    void PlayAudio(const std::string&) {}

private:
    bool Busy() const override;
};

class Orvek_S_AutoDetectionTreasureForQuest : public TreasureChest {
public:
    void OpenEnd() override;

private:
    bool Busy() const override { return !bAvailable; }
};

/// The quest-item ball: flies to the hero and counts the item on arrival.
class Orvek_S_AutoCollect : public engine::Component {
public:
    bool bFlying = false;
    float velocity = 1;      // units a second
    float acceleration = 2;  // units a second, each second
    engine::Handle<engine::Object> playerObj;
    std::string itemName;
    void Describe(engine::Schema& schema) override;

    /// The ball at a point, flying to the hero with the item's name; nullptr when it cannot be made.
    static Orvek_S_AutoCollect* Release(engine::World& world, const glm::vec3& position, engine::Object* player,
                                        const std::string& itemName);

private:
    void OnUpdate() override;
    void Arrive();
};

namespace monsters {
/// Whether a name is a target of the current collection quest.
bool IsQuestTarget(const std::string& name);
}  // namespace monsters
