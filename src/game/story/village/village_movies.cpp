/*
 * Directs the village story as keyframed scenes linked by callbacks. Init builds the scenes for
 * the current scene objects and picks up the story from the two quest flags. Coming near a watched
 * villager plays the scene at that villager's current step; its end callback moves the step,
 * points the arrow and sets up the next watch. The director is a single object kept between
 * visits, so the steps survive a trip out of the village while the scenes are built anew.
 * Callbacks fetch the director through GetInstance when they run and hold no pointer to it.
 */
#include "game/story/village/village_movies.h"

#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/scene/random.h"
#include "engine/scene/world.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/game_data.h"
#include "game/core/world/level_manager.h"
#include "game/core/world/timer.h"
#include "game/hero/controller/player_com.h"
#include "game/monsters/loot/ground_loot.h"
#include "game/story/overlays/armor_overlay.h"
#include "game/story/tutorial/triggers.h"
#include "game/story/tutorial/tutor_arrow.h"
#include "game/story/village/distance_detection.h"

namespace {

using M = Orvek_Movie;
using Lines = std::vector<std::string>;

// Where the main camera stands for the potion seller's two shots of the village's props (world metres).
constexpr glm::vec3 kSlotMachineShot{5.9f, 4.1f, 6.2f};
constexpr glm::vec3 kChestShot{-9, 3.0f, 6.3f};

// Owns the one director. It sits behind a function so that GetInstance can create it on first use
// and Destroy can empty it for a fresh start.
std::unique_ptr<Orvek_Village_Movies>& Slot() {
    static std::unique_ptr<Orvek_Village_Movies> director;
    return director;
}

/// The bubble hangs on the villager's "Speech" node, which never turns and faces the camera, so that its lines
/// stay readable; on the villager's holder when there is none.
engine::Object* Holder(engine::Object* npc) {
    engine::Object* holder = npc && npc->Parent() ? npc->Parent() : npc;
    engine::Object* speech = holder ? holder->Find("Speech") : nullptr;
    return speech ? speech : holder;
}

/// The object below the villager whose clips play.
engine::Object* Clips(engine::Object* npc) {
    auto* clips = npc ? npc->GetComponentInChildren<engine::Animation>(true) : nullptr;
    return clips ? &clips->Object() : nullptr;
}

// Shows lines above a villager from time at for ms, both in milliseconds. A text at 1 lasting 3500
// ends at 3501, where the greeting's second text begins.
void Text(M& m, float at, float ms, engine::Object* npc, Lines lines) {
    M::STextKeyFrameData d;
    d.strText = std::move(lines);
    d.fTime = ms;
    d.objCharacter = Holder(npc);
    m.InsertKeyFrame(at, M::KFT_TEXT, d);
}

void Anim(M& m, float at, engine::Object* npc, const char* clip) {
    M::SAnimKeyFrameData d;
    d.obj = Clips(npc);
    d.strAnimName = clip;
    d.ePlayMode = 4;
    m.InsertKeyFrame(at, M::KFT_ANIM, d);
}

void Face(M& m, float at, engine::Object* npc, engine::Object* hero) {
    M::SOrientationKeyFrameData d;
    d.transSrc = npc;
    d.transDest = hero;
    m.InsertKeyFrame(at, M::KFT_ORIENTATION, d);
}

// Glides the camera to a position within ms. No starting point is given here, so a way back needs
// a keyframe of its own.
void Camera(M& m, float at, float ms, engine::Object* camera, glm::vec3 to) {
    M::SCameraKeyFrameData d;
    d.fTime = ms;
    d.v3DestPosition = to;
    d.objCamera = camera;
    m.InsertKeyFrame(at, M::KFT_CAMERA, d);
}

void Drop(M& m, float at, const OrvekDropItems& item, engine::Object* npc, engine::Object* belong) {
    M::SDropItemKeyFrameData d;
    d.nCount = 1;
    d.cItem = item;
    // The position and the throw are fixed when the scene is built, not when the item drops. The
    // random part pushes the item 1 to 2 units towards negative x and up to 1 unit either way in
    // z. Without a villager both keep their defaults.
    if (npc) {
        d.v3Pos = npc->Position();
        float a = engine::Random::Range(-2.0f, -1.0f);
        float b = engine::Random::Range(-1.0f, 1.0f);
        d.v3Dir = 0.5f * npc->Forward() + glm::vec3(a, 0, b);
    }
    d.objBelong = belong;
    m.InsertKeyFrame(at, M::KFT_DROPITEM, d);
}

OrvekDropItems Hatchet() {
    OrvekDropItems h;
    h.itemPathName = "Equip";
    h.itemFileName = "mainhand_warrior_0301";
    h.name = "Hatchet";
    h.lv = 2;
    h.gold = 1;
    h.itemDropProb = 1;
    h.itemGoldNum = 0;
    h.apMin = 20;
    h.apMax = 29;
    h.skillNameAndLevel = "Warrior_Whirlwind 1_1";
    h.bEquipable = true;
    return h;
}

OrvekDropItems Token() {
    OrvekDropItems t;
    t.itemPathName = "Equip";
    // The closing callback of the potion seller's last scene looks the dropped token up under this
    // same name, and the slot machine looks for it as the serial of its tokens. The three must
    // stay equal.
    t.itemFileName = "coin_slot_0001";
    t.name = "Token";
    t.itemGoldNum = 3;
    t.itemDropProb = 1;
    t.bEquipable = false;
    return t;
}

engine::Object* MainCamera() { return engine::World::Current().FindWithTag("MainCamera"); }

}  // namespace

Orvek_Village_Movies& Orvek_Village_Movies::GetInstance() {
    if (!Slot()) {
        Slot() = std::make_unique<Orvek_Village_Movies>();
        // The hero is looked up at creation so that the director has one even before the village
        // controller hands over its own handle.
        Slot()->mainCharacter = engine::World::Current().FindWithTag("tagCharacter");
    }
    return *Slot();
}

void Orvek_Village_Movies::Destroy() { Slot().reset(); }

void Orvek_Village_Movies::PointArrow(engine::Object* at) {
    if (auto* arrow = tutorArrow.Get()) {
        arrow->Active(true);
        // A null target switches the arrow on and leaves its destination as it was. The waiting
        // scenes use this to bring back the arrow after ArrowOff.
        if (at) arrow->SetDestTrans(at);
    }
}

void Orvek_Village_Movies::ArrowOff() {
    if (auto* arrow = tutorArrow.Get()) arrow->Active(false);
}

// Plays a villager's scene once when the hero comes within 1.2 units. The villager reached is
// compared with the handles to choose the chain, and any other object starts nothing. The watch
// removes itself, so a scene that should be able to play again has to set up a new one at its end.
void Orvek_Village_Movies::Watch(engine::Object* npc, const char* tag) {
    if (!npc) return;
    Orvek_DistanceDetection::GetInstance().Add(npc, 1.2f, tag, [](Orvek_DistanceDetection::Info& info) {
        Orvek_Village_Movies& self = GetInstance();
        engine::Object* reached = info.transObj.Get();
        if (!reached) return true;
        int chain = reached == self.shopArmorNPC.Get() ? MT_ARMOR : reached == self.shopItemNPC.Get() ? MT_ITEM : -1;
        if (chain < 0) return true;
        self.ArrowOff();
        self.Play(chain);
        // The entry may be gone after this call, so info is not used again below it.
        Orvek_DistanceDetection::GetInstance().RemoveInfo(&info);
        return false;
    });
}

bool Orvek_Village_Movies::AddArmorDisDetInfo() {
    Watch(shopArmorNPC.Get(), "shopArmorNPC");
    return false;
}

bool Orvek_Village_Movies::AddItemDisDetInfo() {
    Watch(shopItemNPC.Get(), "shopItemNPC");
    return false;
}

// Sets up the armour or the potion seller's watch again after a delay. The hero is still standing
// next to the villager when a scene ends, and an immediate watch would start the next one at once.
void Orvek_Village_Movies::WatchLater(bool armor) {
    // Walking straight back to the villager plays nothing until the two seconds are out.
    if (armor)
        Orvek_Timer::GetInstance().Add(2, Orvek_Timer::Callback("Orvek_Village_Movies.AddArmorDisDetInfo",
                                                                [] { return GetInstance().AddArmorDisDetInfo(); }));
    else
        Orvek_Timer::GetInstance().Add(2, Orvek_Timer::Callback("Orvek_Village_Movies.AddItemDisDetInfo",
                                                                [] { return GetInstance().AddItemDisDetInfo(); }));
}

void Orvek_Village_Movies::Init(bool bFirst) {
    // The scenes are built again on every entry because their keyframes name objects of the scene
    // that has just been loaded.
    BuildEntry();
    BuildArmor();
    BuildItem();
    // The map does not own the scenes. Its old entries point at those the builders have just
    // replaced, so they are dropped before anything can step them.
    dicMovies.clear();
    dicMovies[MT_ENTRY] = entryMovie.get();
    dicMovies[MT_ARMOR] = arrArmorMovies[0].get();
    // On a first entry the end of the greeting sets the arrow and the watch, so nothing more is
    // needed here.
    if (bFirst) return;
    const bool q1 = Orvek_PlayerPref::bFinishedTQ1, q2 = Orvek_PlayerPref::bFinishedTQ2;
    // The branches follow the story: no quest finished sends the hero back to the port, the first
    // finished leads to the armour seller's reward, the second under way leads to the port again,
    // and both finished lead to the potion seller's reward. In the port cases the villager who
    // gave the task is watched too, so that the reminder can play.
    if (!q1 && !q2) {
        if (engine::Object* p = port.Get()) p->SetActive(true);
        PointArrow(port.Get());
        AddArmorDisDetInfo();
    } else if (q1 && !q2 && movieItemStep == ItemStep::MAS_WAIT_COMPLETE_TASK) {
        PointArrow(port.Get());
        AddItemDisDetInfo();
        if (engine::Object* p = port.Get()) p->SetActive(true);
    } else if (q1 && !q2) {
        // This branch has to come after the test for a waiting potion seller, since both have the
        // first quest finished and the second open. Tested first, it would send the hero back to
        // the armour seller for a reward already given.
        movieArmorStep = MAS_COMPLETE_TASK;
        PointArrow(shopArmorNPC.Get());
        AddArmorDisDetInfo();
    } else if (q1 && q2) {
        movieItemStep = ItemStep::MAS_COMPLETE_TASK;
        PointArrow(shopItemNPC.Get());
        AddItemDisDetInfo();
    }
}

Orvek_Movie* Orvek_Village_Movies::Current(int eMovieType) {
    auto it = dicMovies.find(eMovieType);
    return it == dicMovies.end() ? nullptr : it->second;
}

void Orvek_Village_Movies::Play(int eMovieType) {
    // Both chains are brought up to their current step before the lookup, because end callbacks
    // change the step and leave the map alone. The step is used directly as an array index, so it
    // must stay within the array.
    dicMovies[MT_ARMOR] = arrArmorMovies[static_cast<size_t>(movieArmorStep)].get();
    dicMovies[MT_ITEM] = arrItemMovies[static_cast<size_t>(movieItemStep)].get();
    Orvek_Movie* movie = Current(eMovieType);
    if (!movie) return;
    // The hero is given a zero movement before the scene starts, so that a direction still held
    // does not carry him on through the dialogue.
    if (engine::Object* body = mainCharacter.Get())
        if (engine::Object* root = body->Parent())
            if (auto* hero = root->GetComponent<Orvek_PlayerCom>()) hero->StartContinousMove({0, 0});
    movie->Play();
}

// Steps all scenes in the map, whichever chain they belong to. The time passed in is not used
// here.
void Orvek_Village_Movies::Update(float) {
    for (auto& [type, movie] : dicMovies)
        if (movie) movie->Update();
}

void Orvek_Village_Movies::BuildEntry() {
    engine::Object* npc = shopItemNPC.Get();
    engine::Object* hero = mainCharacter.Get();
    entryMovie = std::make_unique<Orvek_Movie>();
    M& m = *entryMovie;
    m.SetDelayEndTime(1000);
    Anim(m, 0, npc, "Talk01");
    Face(m, 0, npc, hero);
    Text(m, 1, 3500, npc, {"We've arrived! Go talk", "to Natalie first."});
    // The talking clip is started again for the second text, and the idle clip takes over at 7000,
    // just as that text runs out.
    Anim(m, 3500, npc, "Talk01");
    Text(m, 3501, 3500, npc, {"She's our blacksmith and", "has the gear to face any", "danger."});
    Anim(m, 7000, npc, "Idle01");
    m.SetEndCallback([] {
        Orvek_Village_Movies& self = GetInstance();
        // Without the arrow or the armour seller the chain stops here, with no watch set.
        if (!self.tutorArrow || !self.shopArmorNPC) return;
        self.PointArrow(self.shopArmorNPC.Get());
        self.AddArmorDisDetInfo();
    });
}

void Orvek_Village_Movies::BuildArmor() {
    engine::Object* npc = shopArmorNPC.Get();
    engine::Object* hero = mainCharacter.Get();
    for (auto& movie : arrArmorMovies) movie = std::make_unique<Orvek_Movie>();

    // Nothing in the story moves the chain back to its first step; played there, the greeting ends by opening the
    // armour shop with its guided purchase, once.
    M& shop = *arrArmorMovies[MAS_ENTER_SHOP];
    shop.SetDelayEndTime(1000);
    shop.InsertKeyFrame(0, M::KFT_OBJECT,
                        M::SObjectKeyFrameData{false, tutorArrow.Get() ? &tutorArrow.Get()->Object() : nullptr});
    Anim(shop, 0, npc, "Talk01");
    Face(shop, 0, npc, hero);
    Text(shop, 1, 3500, npc, {"Hi there stranger! I've", "got the stoutest shields", "and the sharpest swords."});
    Text(shop, 3500, 3500, npc, {"Have a look!"});
    Anim(shop, 3500, npc, "Talk01");
    Anim(shop, 7000, npc, "Idle01");
    shop.SetEndCallback([] {
        Orvek_Village_Movies& self = GetInstance();
        // The step moves on before the check on the shop, so the greeting is left behind even when
        // the shop has been shown already.
        ++self.movieArmorStep;
        if (Orvek_TutorCenter::bShopArmor) return;
        // The flag is set and saved before the shop loads, so the guided purchase is not offered a
        // second time.
        Orvek_TutorCenter::bShopArmor = true;
        Orvek_GameData::SavePlayerData("Tutor");
        // The callback is in place before the level loads, ready for when the shop closes.
        Orvek_TutorUI_ArmorShop::closeCallback = [] { GetInstance().CloseArmorShopCallback(); };
        Orvek_S_LevelManager::LoadLevel("Orvek_TutorUI_Shop_Armor", true, false);
    });

    M& accept = *arrArmorMovies[MAS_ACCPET_TASK];
    accept.SetDelayEndTime(500);
    Anim(accept, 0, npc, "Talk01");
    Face(accept, 0, npc, hero);
    Text(accept, 1, 3500, npc, {"A pack of wild boars has", "been terrorizing the village", "lately."});
    Text(accept, 3500, 3500, npc,
         {"If you can deal with the", "beasts, I'll reward you", "with some nice new weapons."});
    Anim(accept, 3500, npc, "Talk01");
    Anim(accept, 7000, npc, "Idle01");
    accept.SetEndCallback([] {
        Orvek_Village_Movies& self = GetInstance();
        // From here on, coming near the armour seller plays the reminder. It stays so until Init
        // finds the first quest finished and moves the step to the reward.
        self.movieArmorStep = MAS_WAIT_COMPLETE_TASK;
        self.WatchLater(true);
        self.PointArrow(self.port.Get());
        if (engine::Object* p = self.port.Get()) p->SetActive(true);
    });

    M& wait = *arrArmorMovies[MAS_WAIT_COMPLETE_TASK];
    wait.SetDelayEndTime(500);
    Anim(wait, 0, npc, "Talk01");
    Face(wait, 0, npc, hero);
    Text(wait, 1, 2000, npc, {"Don't tell me you", "still haven't killed", "those boars!"});
    Anim(wait, 2000, npc, "Idle01");
    // The step is left alone, so the reminder can repeat on each later approach. The arrow that
    // went off when the scene began comes back with its old target.
    wait.SetEndCallback([] {
        Orvek_Village_Movies& self = GetInstance();
        self.WatchLater(true);
        self.PointArrow(nullptr);
    });

    M& done = *arrArmorMovies[MAS_COMPLETE_TASK];
    done.SetDelayEndTime(500);
    Anim(done, 0, npc, "Talk01");
    Face(done, 0, npc, hero);
    Text(done, 1, 3500, npc, {"Finally, some peace and", "quiet! You've earned", "yourself a reward."});
    Text(done, 3500, 3500, npc, {"I hear Harry the", "potion-seller could use", "your help with something."});
    Anim(done, 3500, npc, "Talk01");
    // The weapon falls as the second text starts and is marked as belonging to the hero.
    Drop(done, 3500, Hatchet(), npc, hero);
    Anim(done, 7000, npc, "Idle01");
    // Hands the story to the potion seller. The armour seller gets no new watch, so her reward
    // scene does not start again during this visit.
    done.SetEndCallback([] {
        Orvek_Village_Movies& self = GetInstance();
        if (!self.tutorArrow || !self.shopItemNPC) return;
        self.PointArrow(self.shopItemNPC.Get());
        self.AddItemDisDetInfo();
    });
}

void Orvek_Village_Movies::BuildItem() {
    engine::Object* npc = shopItemNPC.Get();
    engine::Object* hero = mainCharacter.Get();
    for (auto& movie : arrItemMovies) movie = std::make_unique<Orvek_Movie>();

    M& accept = *arrItemMovies[ItemStep::MAS_ACCPET_TASK];
    accept.SetDelayEndTime(500);
    Anim(accept, 0, npc, "Talk01");
    Face(accept, 0, npc, hero);
    Text(accept, 1, 3500, npc, {"Our slot machine is broken", "and I'll need some new", "gears to fix it."});
    Text(accept, 3500, 3500, npc,
         {"After a few too many", "flagons I left the gears in", "the woods beyond the village."});
    Anim(accept, 3500, npc, "Talk01");
    Text(accept, 7000, 3500, npc, {"There are some pretty scary", "monsters in those woods."});
    Anim(accept, 7000, npc, "Talk01");
    Text(accept, 10500, 3500, npc, {"Why not buy a few of my", "potions before setting out?"});
    Anim(accept, 10500, npc, "Talk01");
    Anim(accept, 14000, npc, "Idle01");
    accept.SetEndCallback([] {
        Orvek_Village_Movies& self = GetInstance();
        // The step changes before the watch is set up, so the next approach finds the reminder and
        // not the task again. Here too Init moves the chain to its reward, once the second quest
        // is finished.
        self.movieItemStep = ItemStep::MAS_WAIT_COMPLETE_TASK;
        self.WatchLater(false);
        if (engine::Object* p = self.port.Get()) p->SetActive(true);
        self.PointArrow(self.port.Get());
    });

    M& wait = *arrItemMovies[ItemStep::MAS_WAIT_COMPLETE_TASK];
    // The end delay is longer than in the other scenes, and no idle clip follows the single text.
    wait.SetDelayEndTime(2500);
    Anim(wait, 0, npc, "Talk01");
    Face(wait, 0, npc, hero);
    Text(wait, 1, 2000, npc, {"Have you found those", "gears yet?"});
    wait.SetEndCallback([] {
        Orvek_Village_Movies& self = GetInstance();
        self.WatchLater(false);
        self.PointArrow(nullptr);
    });

    M& done = *arrItemMovies[ItemStep::MAS_COMPLETE_TASK];
    engine::Object* camera = MainCamera();
    done.SetDelayEndTime(500);
    Anim(done, 0, npc, "Talk01");
    Face(done, 0, npc, hero);
    Text(done, 1, 3500, npc, {"Wonderful! The slot machine", "is finally working again!"});
    // The camera keeps looking 45 degrees down as it glides, so each shot stands high and back enough for the
    // whole prop to show: the slot machine with the lamp on its crown, the chest with its lid.
    Camera(done, 3500, 1000, camera, kSlotMachineShot);
    // The machine shakes as the camera arrives, at 3500 + 1000. The glide back, added at 5500 by
    // the callback below, ends at 6500, when the seller speaks again. Moving one of these times
    // means moving the others with it.
    Anim(done, 4500, slotMachine.Get(), "shake");
    Text(done, 6500, 3500, npc, {"You can get some great", "stuff from the slot machine", "if you're lucky!"});
    Anim(done, 6500, npc, "Talk01");
    Text(done, 10000, 3500, npc, {"Each play costs 1 token.", "Go try your luck with", "these!"});
    Anim(done, 10000, npc, "Talk01");
    // The token is dropped with no owner. The end callback names the hero as the one to pick it
    // up, after the dialogue is over.
    Drop(done, 12500, Token(), npc, nullptr);
    Text(done, 13500, 3500, npc,
         {"See that chest over there?", "You can store your spare", "stuff in it for safekeeping!"});
    Anim(done, 13500, npc, "Talk01");
    // The camera reaches the chest at 19000 and stays until the way back starts at 21000, which
    // brings it home for the farewell at 22000.
    Camera(done, 17000, 2000, camera, kChestShot);
    Text(done, 22000, 3500, npc, {"Well that's about all", "the help I can offer.", "Go get 'em, hero!"});
    Anim(done, 22000, npc, "Talk01");
    Anim(done, 25500, npc, "Idle01");
    // The camera glides back to wherever it stood when the scene began, read afresh at every play.
    done.SetPreStartCallback([] {
        Orvek_Village_Movies& self = GetInstance();
        engine::Object* cam = MainCamera();
        if (!cam) return;
        Orvek_Movie& movie = *self.arrItemMovies[ItemStep::MAS_COMPLETE_TASK];
        // The position is read before the scene moves the camera and used for both ways back. Read
        // during a shot, it would return the camera to a prop. The two keyframes lie between times
        // already inserted, so InsertKeyFrame must accept them out of order.
        glm::vec3 back = cam->Position();
        Camera(movie, 5500, 1000, cam, back);
        Camera(movie, 21000, 1000, cam, back);
    });
    done.SetEndCallback([] {
        Orvek_Village_Movies& self = GetInstance();
        // The token exists in the world once its keyframe has run, which is why it is looked up
        // here and not while building. If it is not found, the arrow stays off and nothing else
        // happens.
        engine::Object* token = engine::World::Current().Find("coin_slot_0001");
        if (!token) return;
        if (auto* pickup = token->GetComponent<Orvek_S_AutoDetectionItem>()) pickup->playerObj = self.mainCharacter;
        // The component is added at run time because the token is an ordinary drop; the arrow then
        // leads the hero to it.
        token->AddComponent<Orvek_Pick_Coin>();
        self.PointArrow(token);
    });
}
