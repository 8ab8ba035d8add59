// "monkey-check STEPS": random touches, drags, cancels and keys, as the plain monkey gives, with three checks on
// the game as it goes. After every step no item may sit in two places at once. Whenever every finger is up, the
// items in the backpack, worn and in storage must agree with the last such moment, unless money changed hands
// the right way (a purchase costs, a sale pays), a mission was under way (loot, potions) or a gift was given. An
// item that a board asked the player to sell or discard may also go for nothing: a discard pays nothing, and the
// classic shops pay an eighth of the price with no minimum, so nothing for a token. The enchanter's guided first
// visit sets a rune for nothing: there a weapon may change its rune and no more.
// Every burst of steps ends with the way home: touching what the screen shows must reach the village or the map
// within a budget, or the screen is one the player cannot leave. At the end it prints how many of its steps each
// screen had, a step counting for the board opened last over the scene, or else for the scene.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "api/playtest_api.h"
#include "engine/assets/log.h"
#include "engine/input/key_fingers.h"
#include "engine/input/touch.h"
#include "engine/input/touch_feed.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/game_data.h"
#include "game/screens/inventory/item_screen.h"
#include "game/screens2d/common.h"
#include "game/screens2d/ids.h"
#include "game/ui/legacy/container.h"
#include "game/ui/legacy/control.h"

namespace {

using P = Orvek_PlayerPref;
using playtest::Fail;
using playtest::Ok;
using playtest::Result;
using playtest::Session;

constexpr long long kBurst = 3000;      // steps of mischief before the way home is looked for
constexpr int kWayHomeTouches = 300;    // touches the way home may take
constexpr double kWayHomePause = 0.35;  // seconds after each of them, for boards to open and close
constexpr double kStoryWatch = 30;      // seconds a picture story may play in the way home, beside the touches
constexpr int kFingers = 3;
// The boards that open over a scene, closed first on the guided ways out of a fight or the tutorial.
constexpr std::array<const char*, 17> kBoards = {"Orvek_UI_Map",
                                                 "Orvek_UI_Equip",
                                                 "Orvek_UI_PassiveSkill",
                                                 "Orvek_UI_Shop_Armor",
                                                 "Orvek_UI_Shop_Enchant",
                                                 "Orvek_UI_Shop_Item",
                                                 "Orvek_UI_Storage",
                                                 "Orvek_UI_Options",
                                                 "Orvek_UI_Credits",
                                                 "Orvek_UI_IAP",
                                                 "Orvek_UI_Pause",
                                                 "Orvek_UI_Complete",
                                                 "Orvek_UI_GameOver",
                                                 "Orvek_UI_Loading",
                                                 "Orvek_TutorUI_Equip",
                                                 "Orvek_TutorUI_PassiveSkill",
                                                 "Orvek_TutorUI_Shop_Armor"};
// Words in the names of the controls that close a board or lead back.
constexpr std::array<const char*, 12> kExitWords = {"exit", "close", "back", "cancel",   "return",  "home",
                                                    "yes",  "ok",    "skip", "continue", "village", "next"};
constexpr std::array<const char*, 20> kKeys = {"W",     "A", "S", "D", "Up",     "Down",  "Left",
                                               "Right", "J", "K", "L", "U",      "I",     "O",
                                               "Space", "H", "E", "P", "Escape", "Return"};

bool LooksLikeAnExit(std::string name) {
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* word : kExitWords)
        if (name.find(word) != std::string::npos) return true;
    return false;
}

// A board over the scene that the player closes himself; the tutorial's guided overlays close as they are played.
bool BoardOver(engine::World& world) {
    for (const char* board : kBoards)
        if (std::string_view(board) != "Orvek_UI_Pause" && !std::string_view(board).starts_with("Orvek_TutorUI") &&
            world.IsSceneLoaded(board))
            return true;
    return false;
}

bool Home(engine::World& world) {
    return world.CurrentSceneName() == "Orvek_Scene_Village" || world.IsSceneLoaded("Orvek_UI_Map");
}

// A dungeon, alone or in co-op.
bool InFight(const std::string& scene) {
    return scene.starts_with("Orvek_Scene_Jungle") || scene.starts_with("Orvek_Scene_Net_");
}

// Where loot falls, potions are drunk and rewards are handed out.
bool InMission(engine::World& world) {
    const std::string& scene = world.CurrentSceneName();
    return InFight(scene) || scene.starts_with("Orvek_Tutor") || world.IsSceneLoaded("Orvek_UI_Complete") ||
           world.IsSceneLoaded("Orvek_UI_GameOver") || world.IsSceneLoaded("Orvek_UI_GameOverMulti");
}

// An item's kind as the books count it, and how many units of that kind it holds.
std::string KindOf(const GameItemsNode& item) {
    const bool stack = item.stoneIndex == 11 || !item.bEquipable;
    if (stack || item.stoneIndex < 0) return item.serial;
    return item.serial + fmt::format("+{}.{}", item.stoneIndex, item.stoneLevel);
}
int UnitsOf(const GameItemsNode& item) { return item.stoneIndex == 11 || !item.bEquipable ? item.stoneLevel : 1; }

// The units of each item whatever rune it carries.
std::map<std::string, int> WithoutRunes(const std::map<std::string, int>& units) {
    std::map<std::string, int> out;
    for (const auto& [kind, n] : units) out[kind.substr(0, kind.find('+'))] += n;
    return out;
}

/// What the profile holds: units of each kind of item (a potion stack counts its potions) and the two currencies.
struct Holdings {
    std::map<std::string, int> units;
    int gold = 0;
    int diamond = 0;
    std::array<bool, 7> gifts{};  // the tutorial flags, some of which come with a present
    int progress = 0;             // level and story together: it falls only when a new game is begun

    static Holdings Now() {
        Holdings h;
        for (const ItemList* list : {&P::packageItemList, &P::equipmentItemList, &P::storageItemList})
            for (const auto& [slot, item] : *list)
                if (item) h.units[KindOf(*item)] += UnitsOf(*item);
        h.gold = P::gold();
        h.diamond = P::diamond();
        using T = Orvek_TutorCenter;
        h.gifts = {T::bPaperMovie, T::bOperation, T::bEquip, T::bSkill, T::bShopArmor, T::bShopItem, T::bShopEnchant};
        h.progress = P::lv * 1000 + P::mainMissionIndex;
        return h;
    }
};

/// What changed between two moments, for a message; empty when the items are the same.
std::string Difference(const Holdings& before, const Holdings& after, int& gained, int& lost) {
    std::string out;
    gained = lost = 0;
    std::set<std::string> kinds;
    for (const auto& [k, n] : before.units) kinds.insert(k);
    for (const auto& [k, n] : after.units) kinds.insert(k);
    for (const std::string& k : kinds) {
        const int was = before.units.contains(k) ? before.units.at(k) : 0;
        const int is = after.units.contains(k) ? after.units.at(k) : 0;
        if (was == is) continue;
        (is > was ? gained : lost) += std::abs(is - was);
        out += fmt::format(" {} {:+d}", k, is - was);
    }
    return out;
}

/// Whatever a board is asking, at this step, whether the player will sell or discard: the item in the hand of a
/// classic board's sale or discard dialog, or the picked item of a board's open question.
std::vector<ItemRef> Offered(engine::World& world) {
    std::vector<ItemRef> items;
    for (Orvek_UI_Common* board : world.FindObjectsOfType<Orvek_UI_Common>())
        if ((board->dialogCategory == DialogCategory::NY_Sell ||
             board->dialogCategory == DialogCategory::NY_DropRubbish) &&
            board->uiMovingNode)
            items.push_back(board->uiMovingNode);
    for (Orvek_UI_V_ItemScreen* board : world.FindObjectsOfType<Orvek_UI_V_ItemScreen>()) {
        if (!board->bInDialogBox) continue;
        const ItemList* list = nullptr;
        switch (board->pickedIconStatus) {
            case EquipmentStoreStatus::Package:
                list = &P::packageItemList;
                break;
            case EquipmentStoreStatus::Equip:
                list = &P::equipmentItemList;
                break;
            case EquipmentStoreStatus::Storage:
                list = &P::storageItemList;
                break;
            default:
                break;
        }
        if (!list) continue;
        auto it = list->find(board->pickedIconIndex);
        if (it != list->end() && it->second) items.push_back(it->second);
    }
    return items;
}

/// The same item object held in two slots at once is an item made from nothing.
std::optional<std::string> HeldTwice() {
    std::set<const GameItemsNode*> seen;
    for (const ItemList* list : {&P::packageItemList, &P::equipmentItemList, &P::storageItemList})
        for (const auto& [slot, item] : *list)
            if (item && !seen.insert(item.get()).second)
                return fmt::format("{} is held in two slots at once (one is slot {})", item->serial, slot);
    return std::nullopt;
}

class Monkey {
public:
    explicit Monkey(Session& s) : s(s), chance(s.Seed() * 7919 + 17) {}

    Result Run(long long steps) {
        for (long long done = 0; done < steps;) {
            const long long burst = std::min(kBurst, steps - done);
            for (long long i = 0; i < burst; ++i)
                if (auto r = Step()) return r;
            done += burst;
            if (auto r = WayHome()) return r;
        }
        LiftAll();
        s.Step();
        JudgeErrors();
        std::string list;
        for (const auto& [screen, steps] : stepsOn)
            list += fmt::format("{}{}:{}", list.empty() ? "" : ",", screen, steps);
        std::printf("monkey-steps=%s\n", list.c_str());
        std::fflush(stdout);
        return Ok();
    }

private:
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(chance); }
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(chance); }
    engine::TouchFeed& Feed() { return s.Touches(); }

    Result Step() {
        const glm::vec2 screen(engine::Input::ScreenSize());
        const float roll = Uniform(0, 1);
        if (engine::TextKeyboard::Visible() && roll < 0.1f) {
            // A board asks for typing: digits mostly, now and then a slip, Enter or Escape.
            const float key = Uniform(0, 1);
            if (key < 0.6f)
                engine::TextKeyboard::Type(std::string(1, static_cast<char>('0' + Pick(10))));
            else if (key < 0.8f)
                engine::TextKeyboard::Backspace();
            else
                engine::TextKeyboard::Finish(key < 0.9f);
        } else if (roll < 0.04f) {
            // A key that stands in for a finger, held for a while.
            const char* key = kKeys[Pick(static_cast<int>(kKeys.size()))];
            if (held.contains(key)) {
                engine::KeyFingers::KeyUp(key, Feed());
                held.erase(key);
            } else if (held.size() < 2) {
                engine::KeyFingers::KeyDown(key, Feed());
                held.insert(key);
            }
        } else if (roll < 0.10f) {
            // Now and then straight at something that can be touched, so that boards open and deals are made.
            if (auto target = SomethingToTouch(false)) Press(Pick(kFingers), *target);
        } else {
            const int f = Pick(kFingers);
            const float what = Uniform(0, 1);
            if (!down[f]) {
                if (what < 0.3f) Press(f, {Uniform(0, screen.x), Uniform(0, screen.y)});
            } else if (what < 0.5f) {
                at[f] = glm::clamp(at[f] + glm::vec2(Uniform(-60, 60), Uniform(-60, 60)), glm::vec2(0), screen);
                Feed().Move(f, at[f]);
            } else if (what < 0.85f) {
                Feed().Release(f, at[f]);
                down[f] = false;
            } else if (what < 0.9f) {
                Feed().Cancel(f);
                down[f] = false;
            }
        }
        s.Step();
        ++stepsTaken;
        ++stepsOn[Showing()];
        JudgeErrors();
        return Check();
    }

    // A board logs the bare name of a part it was touched on that has no use; the monkey touches them all, so
    // those are let through. Any other error is left to the script, with the step it came in told here.
    void JudgeErrors() {
        const auto& errors = engine::log::Errors();
        for (; errorsJudged < errors.size(); ++errorsJudged) {
            const std::string& e = errors[errorsJudged];
            const bool bareName =
                !e.empty() && e.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_|") ==
                                  std::string::npos;
            if (bareName && allowedNames.insert(e).second) {
                if (const playtest::Command* allow = playtest::FindCommand("allow-error")) (*allow)(s, {e});
            } else if (!bareName) {
                std::fprintf(stderr, "%s%s\n", Where().c_str(), e.c_str());
            }
        }
    }

    /// The screen in front: the scene loaded last on top of the others, or the scene itself.
    const std::string& Showing() {
        engine::World& world = s.World();
        std::set<std::string> loaded;
        for (engine::Object* root : world.Roots())
            if (const engine::Scene* scene = root->GetScene()) loaded.insert(scene->Name());
        std::erase_if(shownOrder, [&](const std::string& name) { return !loaded.contains(name); });
        const std::string& current = world.CurrentSceneName();
        if (loaded.contains(current) && std::find(shownOrder.begin(), shownOrder.end(), current) == shownOrder.end())
            shownOrder.insert(shownOrder.begin(), current);
        for (const std::string& name : loaded)
            if (std::find(shownOrder.begin(), shownOrder.end(), name) == shownOrder.end()) shownOrder.push_back(name);
        return shownOrder.empty() ? current : shownOrder.back();
    }

    void Press(int f, glm::vec2 point) {
        if (down[f]) Feed().Release(f, at[f]);
        at[f] = point;
        Feed().Press(f, point);
        down[f] = true;
    }

    void LiftAll() {
        for (int f = 0; f < kFingers; ++f)
            if (down[f]) {
                Feed().Release(f, at[f]);
                down[f] = false;
            }
        for (const std::string& key : held) engine::KeyFingers::KeyUp(key, Feed());
        held.clear();
    }

    bool Quiet() {
        for (int f = 0; f < engine::KeyFingers::kFirstKeyFinger + 8; ++f)
            if (Feed().IsDown(f)) return false;
        return !Feed().HasPending();
    }

    Result Check() {
        if (!P::tempInited) return Ok();
        if (auto twice = HeldTwice()) return Fail(Where() + *twice);
        const bool mission = InMission(s.World());
        booksInMission = booksInMission || mission;
        freeEnchant = freeEnchant || s.World().IsSceneLoaded("Orvek_TutorUI_Shop_Enchant");
        for (const ItemRef& item : Offered(s.World())) {
            int& units = offered[KindOf(*item)];
            units = std::max(units, UnitsOf(*item));
        }
        if (!Quiet()) return Ok();
        Holdings now = Holdings::Now();
        int gained = 0, lost = 0;
        const std::string change = Difference(books, now, gained, lost);
        const bool newGame = now.progress < books.progress;
        if (booksOpen && !change.empty() && !booksInMission && !newGame && now.gifts == books.gifts) {
            const bool paid = now.gold < books.gold || now.diamond < books.diamond;
            const bool earned = now.gold > books.gold || now.diamond > books.diamond;
            if (gained > 0 && lost == 0 && !paid) return Fail(Where() + "items appeared without a purchase:" + change);
            if (lost > 0 && gained == 0 && !earned && !OnlyOffered(books, now))
                return Fail(Where() + "items vanished without a sale:" + change);
            const bool runeOnly = freeEnchant && WithoutRunes(books.units) == WithoutRunes(now.units);
            if (gained > 0 && lost > 0 && !paid && !earned && !runeOnly)
                return Fail(Where() + "items changed without a deal:" + change);
        }
        books = std::move(now);
        booksOpen = true;
        booksInMission = mission;
        freeEnchant = false;
        offered.clear();
        return Ok();
    }

    // True when every unit that went was of an item a board offered to sell or discard, and no more of it.
    bool OnlyOffered(const Holdings& before, const Holdings& after) const {
        for (const auto& [kind, was] : before.units) {
            const int is = after.units.contains(kind) ? after.units.at(kind) : 0;
            if (is >= was) continue;
            auto it = offered.find(kind);
            if (it == offered.end() || was - is > it->second) return false;
        }
        return true;
    }

    std::string Where() { return fmt::format("step {} in {}: ", stepsTaken, s.World().CurrentSceneName()); }

    /// A point where a camera shows an active collider, picked at random (among those named like a way out,
    /// when asked and there are any); none when nothing can be touched.
    std::optional<glm::vec2> SomethingToTouch(bool exits, bool orAnything = true) {
        std::vector<glm::vec2> points;
        for (engine::Collider* c : s.World().FindObjectsOfType<engine::Collider>()) {
            engine::Object& o = c->Object();
            if (!o.ActiveInHierarchy() || (exits && !LooksLikeAnExit(o.Name()))) continue;
            if (auto p = s.ScreenPointOf(o)) {
                points.push_back(*p);
                continue;
            }
            // The HUD's colliders lie on a layer that no camera draws; its own flat camera still shows where.
            for (engine::Camera* camera : engine::Camera::AllInDrawOrder(s.World())) {
                if (!camera->orthographic) continue;
                glm::vec3 q = camera->WorldToScreenPoint(o.Position());
                glm::vec4 r = camera->PixelRect();
                if (q.x >= r.x && q.y >= r.y && q.x <= r.x + r.z && q.y <= r.y + r.w) {
                    points.emplace_back(q);
                    break;
                }
            }
        }
        // The 2D boards of the classic set draw controls that no collider stands for; their close buttons carry
        // the one id that every such board shares.
        for (UIManager* manager : s.World().FindObjectsOfType<UIManager>())
            for (const auto& control : manager->Controls())
                if (control && control->Visible() && control->Enable() &&
                    (!exits || control->Id() == Id(Orvek_ControlId::UI_Button_Quit)))
                    points.push_back(control->Rect().center() + manager->ScreenOffset());
        if (points.empty()) return exits && orAnything ? SomethingToTouch(false) : std::nullopt;
        return points[Pick(static_cast<int>(points.size()))];
    }

    /// The ways out that a player is shown rather than stumbles on: the pause board's exit in a fight, and
    /// playing the first run to its end in the tutorial. Answers a failure of the guide itself.
    Result Guided() {
        const std::string scene = s.World().CurrentSceneName();
        const bool tutorial =
            scene.starts_with("Orvek_Tutor") || scene.starts_with("PaperMovie") || scene == "Orvek_Entry";
        if (!tutorial && !InFight(scene)) return Ok();
        // Boards opened over the fight or the tutorial are closed first, by their own close buttons: the
        // tutorial's guide plays only its own overlays.
        for (int tries = 0; tries < 20 && BoardOver(s.World()); ++tries) {
            auto exit = SomethingToTouch(true, false);
            if (!exit) break;
            s.Tap(*exit);
            s.RunFor(kWayHomePause);
        }
        if (tutorial) {
            // The guide plays on from a running game: a pause board is resumed first, as a player resumes it.
            if (engine::Object* resume = s.World().Find("MINIMAP_BUTTON_Resume"))
                if (auto point = s.ScreenPointOf(*resume)) {
                    s.Tap(*point);
                    s.RunFor(1);
                }
            const playtest::Command* play = playtest::FindCommand("play tutorial");
            Result r = play ? (*play)(s, {}) : Ok();
            // A hero whom the monkey has stripped or left without potions may fall; the defeat board's own
            // buttons are then the way on, and the touches that follow look for them.
            if (r && r->find(" was lost ") != std::string::npos) {
                std::fprintf(stderr, "%sthe guide lost the tutorial: %s\n", Where().c_str(), r->c_str());
                return Ok();
            }
            return r;
        }
        // A fallen co-op hero's death screen leads to the map.
        if (engine::Object* map = s.World().Find("MINIMAP_GAMEOVERMULTI_map"))
            if (auto point = s.ScreenPointOf(*map)) {
                s.Tap(*point);
                s.RunFor(5);
                return Ok();
            }
        const playtest::Command* tapHud = playtest::FindCommand("tap-hud");
        const bool paused = tapHud && !(*tapHud)(s, {"pause"});
        if (!paused) {
            // The classic HUD is drawn in 2D: its pause button answers to its key.
            engine::KeyFingers::KeyDown("P", Feed());
            s.RunFor(0.2);
            engine::KeyFingers::KeyUp("P", Feed());
        }
        s.RunFor(1.5);
        for (const char* control : {"MINIMAP_BUTTON_Exit", "DIALOG_Yes"}) {
            engine::Object* o = s.World().Find(control);
            if (auto point = o ? s.ScreenPointOf(*o) : std::nullopt) s.Tap(*point);
            s.RunFor(1);
        }
        s.RunFor(5);
        return Ok();
    }

    /// Touches whatever can be touched (and now and then anywhere, for the 2D boards that have no colliders)
    /// until the village or the map shows.
    Result WayHome() {
        LiftAll();
        const std::string from = s.World().CurrentSceneName();
        const glm::vec2 screen(engine::Input::ScreenSize());
        double watched = 0;
        for (int touch = 0; touch < kWayHomeTouches; ++touch) {
            if (Home(s.World())) return Check();
            // A picture story ends by itself in the village, and only the first has a Skip: it is watched to its
            // end, on a clock of its own, so that one begun late in the touches still leads home.
            if (s.World().CurrentSceneName().starts_with("PaperMovie") && watched < kStoryWatch) {
                s.RunFor(kWayHomePause);
                watched += kWayHomePause;
                --touch;
                continue;
            }
            // Typing is ended as a player ends it, with Escape.
            if (engine::TextKeyboard::Visible()) engine::TextKeyboard::Finish(true);
            // A fight is left through the pause board, which a stray touch seldom finds twice in a row; other
            // screens are given a third of the touches to be left by chance first.
            const bool fight = InFight(s.World().CurrentSceneName());
            if (fight ? touch % 40 == 0 : touch == kWayHomeTouches / 3)
                if (auto r = Guided()) return Fail(Where() + "the guided way home failed: " + *r);
            if (Home(s.World())) return Check();
            std::optional<glm::vec2> target;
            const float how = Uniform(0, 1);
            if (how < 0.5f)
                target = SomethingToTouch(true);
            else if (how < 0.8f)
                target = SomethingToTouch(false);
            s.Tap(target ? *target : glm::vec2(Uniform(0, screen.x), Uniform(0, screen.y)));
            s.RunFor(kWayHomePause);
            JudgeErrors();
            if (auto r = Check()) return r;
        }
        if (Home(s.World())) return Check();
        std::string shown;
        for (engine::Collider* c : s.World().FindObjectsOfType<engine::Collider>())
            if (c->Object().ActiveInHierarchy()) shown += " " + c->Object().Name();
        return Fail(fmt::format("no way home from {} (left {}) in {} touches; touchable:{}",
                                s.World().CurrentSceneName(), from, kWayHomeTouches, shown));
    }

    Session& s;
    std::mt19937_64 chance;
    glm::vec2 at[kFingers]{};
    bool down[kFingers] = {};
    std::set<std::string> held;
    Holdings books;          // the holdings at the last moment when every finger was up
    bool booksOpen = false;  // taken since the profile was loaded
    bool booksInMission = false;
    std::map<std::string, int> offered;  // units of each kind put up for sale or discard since the books were taken
    bool freeEnchant = false;            // the enchanter's guided visit was open since the books were taken
    long long stepsTaken = 0;
    std::vector<std::string> shownOrder;       // the loaded scenes, in the order they came
    std::map<std::string, long long> stepsOn;  // the steps each screen was in front for
    size_t errorsJudged = 0;
    std::set<std::string> allowedNames;
};

const playtest::CommandRegistrar monkeyCheck{"monkey-check", "monkey-check STEPS",
                                             [](Session& s, const std::vector<std::string>& args) -> Result {
                                                 long long steps = 0;
                                                 if (args.size() != 1 || (steps = std::atoll(args[0].c_str())) <= 0)
                                                     return Fail("usage: monkey-check STEPS");
                                                 return Monkey(s).Run(steps);
                                             }};

}  // namespace
