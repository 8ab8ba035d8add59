#pragma once
// What moves the tutorial level from one cut-scene to the next: the path blocker and the merchant's zone, which
// test the hero against their own collider once a frame; the goods trigger on the merchant's wares chest; the kill
// counter on every tutorial goblin; and the watcher on the dropped starter sword. Their shared state is
// process-wide, and the level's director resets it when a level starts.
//
// Zones test the hero from his feet: the merchant's and the chest's zones lie wholly below the floor, so that a
// ray cast down from the feet meets them, and the blocker stands on the floor, facing the way the hero comes.
//
// The end pickup of the tutorial village and the picture stories' own components are here too.

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/monsters/controller/enemy_controller.h"
#include "game/story/tutorial/movie.h"
#include "game/ui/rui/rui_controls.h"

class Orvek_TutorArrow;
class Orvek_UI_V_Main;

class Orvek_PortBlock : public engine::Component {
public:
    enum STATE { STATE_NPC = 0, STATE_EQUIP = 1 };
    static inline STATE m_eState = STATE_NPC;

    engine::Handle<engine::Object> m_objMainCharacter;  // the hero's root
    engine::Handle<engine::Object> m_objWarrior;        // the hero's model

    void Describe(engine::Schema& schema) override;

private:
    std::unique_ptr<Orvek_Movie> m_cMovie;
    void OnStart() override;
    void OnUpdate() override;
    void BuildPushBack(const std::string& line);
};

class Orvek_PortNPC : public engine::Component {
public:
    static inline bool m_bEnd = false;  // the ending is armed

    engine::Handle<engine::Object> m_objMainChaRoot, m_objMainCharacter, m_objNPC, m_objEnemy, m_objPortBlock;
    engine::Handle<Orvek_TutorArrow> m_tutorArrow;

    void Describe(engine::Schema& schema) override;
    void MovieEnd();

private:
    std::unique_ptr<Orvek_Movie> m_cMovie;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
};

class Orvek_Goods : public engine::Component {
public:
    static inline bool m_bEnd = false;  // armed once the main-character movie has ended

    engine::Handle<engine::Object> m_objPortBlock, m_objMainCharacter, m_objArrow, m_objDlgBox;

    void Describe(engine::Schema& schema) override;

private:
    std::unique_ptr<Orvek_Movie> m_cMovie;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
};

class Orvek_Enemy_Death : public engine::Component, public Orvek_Enemy_CallBack {
public:
    static inline int nCount = 0;  // tutorial goblins killed in this level

    engine::Handle<engine::Object> m_objMainChaRoot, m_objGoods;

    void Describe(engine::Schema& schema) override;
    static void Reset() { nCount = 0; }
    void CallBack_OnEnemyDeath(int enemyId) override;

private:
    void OnStart() override;
};

/// Added to the dropped starter sword: picking it up reveals the equipment button and its tip.
class Orvek_WarriorDestroy : public engine::Component {
public:
    engine::Handle<engine::Component> m_uiMain;

private:
    void OnDestroy() override;
};

/// The opening picture story's container: its Skip button leaves for the tutorial level.
class Orvek_RUI_PaperMovie_Scene00 : public RUIContainer {
public:
    engine::Handle<RUIButtonClick> m_SkipBtn;
    void Describe(engine::Schema& schema) override;
    void HandleEvent(RUIControl* control, int eventType, float wparam, float lparam, void* data) override;
};

/// Leaves a picture story for the tutorial village at the first touch.
class Orvek_S_PapermoviePass : public engine::Component {
private:
    void OnUpdate() override;
};

/// On the tutorial village's last token: picking it up finishes the tutorial and leads to the village.
class Orvek_Pick_Coin : public engine::Component {
public:
    static inline bool bNeedShowCrystalDialog = false;  // the village's reward dialog is due

private:
    void OnDestroy() override;
};
