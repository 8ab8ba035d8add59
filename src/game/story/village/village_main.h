#pragma once
// The controller of the tutorial village: it hands the scene's villagers to the story director, places the hero
// (at his scene spot on the first entry of a program run, else just inside the way out), and steps the director
// and the proximity watcher every frame. Leaving the scene empties the watcher and the timer.

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class Orvek_TutorArrow;

class Orvek_Village_Main : public engine::Component {
public:
    engine::Handle<engine::Object> shopItemNPC, shopArmorNPC, shopEnchantNPC, slotMachine, port;
    engine::Handle<Orvek_TutorArrow> tutorArrow;
    engine::Handle<engine::Object> mainCharacter;  // the hero's body, found by its tag at creation

    /// The next entry is the first of the run: true when the program starts and after a full reset.
    static inline bool bInit = true;
    /// A new game: the next entry plays the greeting again and the story starts from its beginning.
    static void Reset();

    void Describe(engine::Schema& schema) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
};
