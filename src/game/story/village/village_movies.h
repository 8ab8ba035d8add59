#pragma once
// The tutorial village's story: three chains of cut-scenes played on the key-frame player. The potion seller
// greets the hero and sends him to the blacksmith; the blacksmith gives the boar hunt, reminds while it is open and
// rewards it with a hatchet; the potion seller then asks for the slot machine's gears, reminds, and rewards with a
// token whose pick-up ends the tutorial. A chain moves on when the hero walks within 1.2 of its villager, and the
// guide arrow points at the next goal. One director lives for the whole program run; the village's controller sets
// it up at every entry and steps it every frame. The chains' steps live in memory only: the saved tutorial-quest
// flags decide where a later entry of the same run resumes.

#include <array>
#include <map>
#include <memory>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "game/story/tutorial/movie.h"

class Orvek_TutorArrow;

class Orvek_Village_Movies {
public:
    enum MOVIE_TYPE { MT_ENTRY = 0, MT_ARMOR = 1, MT_ITEM = 2 };
    enum MOVIE_ARMOR_STEP {
        MAS_ENTER_SHOP = 0,
        MAS_ACCPET_TASK = 1,
        MAS_WAIT_COMPLETE_TASK = 2,
        MAS_COMPLETE_TASK = 3,
        MAS_COUNT = 4
    };
    struct ItemStep {
        enum MOVIE_ITEM_STEP { MAS_ACCPET_TASK = 0, MAS_WAIT_COMPLETE_TASK = 1, MAS_COMPLETE_TASK = 2, MAS_COUNT = 3 };
    };

    static Orvek_Village_Movies& GetInstance();
    /// Drops the director: the next GetInstance starts both chains again.
    static void Destroy();

    engine::Handle<engine::Object> mainCharacter, shopItemNPC, shopArmorNPC, slotMachine, port;
    engine::Handle<Orvek_TutorArrow> tutorArrow;
    int movieArmorStep = MAS_ACCPET_TASK;
    int movieItemStep = ItemStep::MAS_ACCPET_TASK;

    /// Builds every cut-scene again from the references and, unless first, places the guide by the quest flags.
    void Init(bool bFirst);
    void Play(int eMovieType);
    void Update(float fDeltaTime);
    /// Watch the blacksmith or the potion seller; false, so that the timer runs them once.
    bool AddArmorDisDetInfo();
    bool AddItemDisDetInfo();
    void CloseArmorShopCallback() { Play(MT_ARMOR); }

    Orvek_Movie* Current(int eMovieType);
    Orvek_Movie* ArmorMovie(int step) { return arrArmorMovies[static_cast<size_t>(step)].get(); }
    Orvek_Movie* ItemMovie(int step) { return arrItemMovies[static_cast<size_t>(step)].get(); }

private:
    std::unique_ptr<Orvek_Movie> entryMovie;
    std::array<std::unique_ptr<Orvek_Movie>, MAS_COUNT> arrArmorMovies;
    std::array<std::unique_ptr<Orvek_Movie>, ItemStep::MAS_COUNT> arrItemMovies;
    std::map<int, Orvek_Movie*> dicMovies;

    void BuildEntry();
    void BuildArmor();
    void BuildItem();
    void PointArrow(engine::Object* at);
    void ArrowOff();
    void Watch(engine::Object* npc, const char* tag);
    void WatchLater(bool armor);
};
