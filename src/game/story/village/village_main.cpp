/*
 * Ties the village scene to a story director that outlives it. Creation finds the hero, chooses
 * where he appears and passes the scene's objects to the director; the start plays the greeting on
 * a first entry, and each frame steps the director and then the proximity checks. The static
 * first-entry flag is read by both creation and start, so it is cleared last.
 */
#include "game/story/village/village_main.h"

#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/helpers/global_func.h"
#include "game/core/world/level_manager.h"
#include "game/core/world/timer.h"
#include "game/hero/controller/player_com.h"
#include "game/story/tutorial/movie.h"
#include "game/story/tutorial/tutor_arrow.h"
#include "game/story/village/distance_detection.h"
#include "game/story/village/village_movies.h"

ENGINE_COMPONENT(Orvek_Village_Main);

void Orvek_Village_Main::Reset() {
    bInit = true;
    // With the director gone, the next GetInstance builds a new one in place of the one kept
    // between visits.
    Orvek_Village_Movies::Destroy();
}

void Orvek_Village_Main::Describe(engine::Schema& s) {
    s.Field("shopItemNPC", shopItemNPC);
    s.Field("shopArmorNPC", shopArmorNPC);
    s.Field("shopEnchantNPC", shopEnchantNPC);
    s.Field("slotMachine", slotMachine);
    s.Field("port", port);
    s.Field("tutorArrow", tutorArrow);
}

void Orvek_Village_Main::OnCreate() {
    mainCharacter = GetWorld().FindWithTag("tagCharacter");
    engine::Object* body = mainCharacter.Get();
    engine::Object* root = body ? body->Parent() : nullptr;
    if (root)
        for (auto& c : root->Components())
            if (dynamic_cast<Orvek_PlayerCom*>(c.get())) Orvek_Movie::playerCom = c.get();
    // The way out is hidden before the director's Init below, which shows it again when the state
    // of the quests calls for it.
    if (engine::Object* p = port.Get()) p->SetActive(false);
    // The villagers keep their probe boxes but leave the hero's probe: here they only speak in the story.
    auto& g = Orvek_GlobalFunc::Instance();
    for (auto* npc : {shopItemNPC.Get(), shopArmorNPC.Get(), shopEnchantNPC.Get(), slotMachine.Get()})
        if (engine::Object* holder = g.GetParent(npc)) g.SetLayer(holder, 0, false);
    if (body) {
        // On a return the hero stands two units from the port along negative z. Without a port he
        // keeps his scene spot.
        Orvek_S_LevelManager::playerPosition =
            bInit || !port ? body->Position() : port->Position() + glm::vec3(0, 0, -2);
        Orvek_S_LevelManager::playerForward = -body->Forward();
    }
    Orvek_Village_Movies& story = Orvek_Village_Movies::GetInstance();
    // The handles must be in place before Init, which builds its scripts from them.
    story.mainCharacter = mainCharacter;
    story.shopItemNPC = shopItemNPC;
    story.shopArmorNPC = shopArmorNPC;
    story.tutorArrow = tutorArrow;
    story.slotMachine = slotMachine;
    story.port = port;
    story.Init(bInit);
    Orvek_DistanceDetection::GetInstance().transMain = mainCharacter;
}

void Orvek_Village_Main::OnStart() {
    if (!bInit) return;
    Orvek_Village_Movies::GetInstance().Play(Orvek_Village_Movies::MT_ENTRY);
    // Clearing the flag here, after OnCreate has used it, makes later visits resume from the quest
    // flags.
    bInit = false;
}

void Orvek_Village_Main::OnUpdate() {
    Orvek_Village_Movies::GetInstance().Update(engine::Time::DeltaTime());
    Orvek_DistanceDetection::GetInstance().Update();
}

void Orvek_Village_Main::OnDestroy() {
    // Pending watches and the director's two-second timers refer to this scene's villagers, so
    // they must not fire after it is left.
    Orvek_DistanceDetection::GetInstance().Clear();
    Orvek_Timer::GetInstance().Clear();
}
