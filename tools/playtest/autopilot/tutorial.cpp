// "play tutorial [skip] [until STEP]": from wherever the
// game stands, the title included, plays the first run through the picture story, the tutorial level with its guided
// overlays (or skips it) and the tutorial village with its two quests into the village, or until a step named below.
// "keep-save DIR" copies the saves as they stand, so that a later script can start from them. Both read the scene to
// decide and act only by touches.

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "api/playtest_api.h"
#include "engine/assets/data_folder.h"
#include "engine/assets/log.h"
#include "engine/input/touch_feed.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/game_data.h"
#include "game/core/system/orvek_sys.h"
#include "game/monsters/controller/enemy_controller.h"
#include "game/monsters/loot/ground_loot.h"
#include "game/story/overlays/equip_overlay.h"
#include "game/story/overlays/skill_overlay.h"
#include "game/story/tutorial/entry.h"
#include "game/story/tutorial/triggers.h"
#include "game/story/tutorial/tutor_arrow.h"
#include "game/story/tutorial/ui_tutor.h"
#include "pilot.h"
#include "ways.h"

namespace {

using playtest::Fail;
using playtest::Ok;
using playtest::Result;
using playtest::Session;

constexpr double kDeadline = 900;  // seconds of play before the autopilot gives up, quests aside
constexpr double kBeat = 0.2;      // seconds between two looks at the scene
constexpr int kWheelFinger = 7;

engine::Object* Shown(engine::World& world, const std::string& name) {
    engine::Object* o = world.Find(name);
    return o && o->ActiveInHierarchy() ? o : nullptr;
}

bool TapShown(Session& s, const std::string& name) {
    engine::Object* o = Shown(s.World(), name);
    if (!o) return false;
    auto point = s.ScreenPointOf(*o);
    if (!point) return false;
    s.Tap(*point);
    return true;
}

/// Holds the wheel toward a point on the ground for one beat. Screen right is world -x, screen up world -z.
bool SteerToward(Session& s, glm::vec3 from, glm::vec3 to) {
    engine::Object* wheel = Shown(s.World(), "WheelBG");
    std::optional<glm::vec2> centre = wheel ? s.ScreenPointOf(*wheel) : std::nullopt;
    if (!centre) return false;
    glm::vec2 d{to.x - from.x, to.z - from.z};
    if (glm::length(d) < 1e-3f) return true;
    d = glm::normalize(d);
    engine::TouchFeed& feed = s.Touches();
    feed.Press(kWheelFinger, *centre);
    s.Step();
    feed.Move(kWheelFinger, *centre + glm::vec2(-d.x, -d.y) * 60.0f);
    s.RunFor(kBeat);
    feed.Release(kWheelFinger, *centre + glm::vec2(-d.x, -d.y) * 60.0f);
    s.Step();
    return true;
}

glm::vec3 Flat(glm::vec3 v) { return {v.x, 0, v.z}; }

/// The nearest living tutorial goblin that has come onto the field.
engine::Object* NearestGoblin(glm::vec3 hero) {
    engine::Object* best = nullptr;
    float bestDistance = 1e9f;
    for (auto& [id, obj] : monsters::RegistrySnapshot()) {
        auto* monster = obj ? obj->GetComponent<EnemyController>() : nullptr;
        if (!monster || !monster->IsAlive() || obj->Position().y < -100) continue;
        const float d = glm::length(Flat(obj->Position() - hero));
        if (d < bestDistance) bestDistance = d, best = obj;
    }
    return best;
}

/// Where to push the wheel on the way to a spot: round the merchant, a villager or a wall that stands across the
/// way, as a player steers round what stands before him. The last metre is walked straight, since the spot may be
/// someone the hero walks up to, or something lying at his feet. `ways` keeps the way taken from beat to beat.
glm::vec3 Around(glm::vec3 at, glm::vec3 goal, autopilot::Way& ways) {
    constexpr float kStraight = 1;  // metres
    const glm::vec3 to = Flat(goal - at);
    const float d = glm::length(to);
    if (d <= kStraight + 0.1f) return goal;
    const glm::vec3 within = at + to * ((d - kStraight) / d);
    const glm::vec3 way = autopilot::WayAround(at, within, ways);
    return way == within ? goal : way;
}

/// Walks to a spot, or strikes at what stands there once within reach.
void Approach(Session& s, glm::vec3 hero, glm::vec3 target, float reach, autopilot::Way& ways) {
    if (glm::length(Flat(target - hero)) > reach)
        SteerToward(s, hero, Around(hero, target, ways));
    else
        s.RunFor(kBeat);
}

/// Notes in the log what the autopilot is after, whenever that changes, for whoever reads a failed run.
void Goal(const char* goal) {
    static const char* last = nullptr;
    if (goal != last) engine::log::Info("play tutorial: {}", goal);
    last = goal;
}

/// An overlay of that kind whose screen is up, or none.
template <class Overlay>
Overlay* OpenOverlay(engine::World& w) {
    Overlay* overlay = w.FindObjectOfType<Overlay>();
    return overlay && overlay->Object().ActiveInHierarchy() ? overlay : nullptr;
}

/// Runs one of the play commands (tap, drag) on named objects, as a script line would.
Result Run(Session& s, const char* command, std::vector<std::string> args) {
    const playtest::Command* c = playtest::FindCommand(command);
    if (!c) return Fail(std::string("no command ") + command);
    return (*c)(s, args);
}

/// Plays the step of a guided overlay that stands open: the sword dragged onto the hero, the tips read and the
/// sheet closed; the first skill chosen, learned and reset, and the screen closed. Empty when none is open.
std::optional<Result> OverlayBeat(Session& s) {
    engine::World& w = s.World();
    if (auto* equip = OpenOverlay<Orvek_TutorUI_Equip>(w)) {
        Goal("wearing the sword on the hero sheet");
        Result r;
        switch (equip->curStep) {
            case Orvek_TutorUI_Equip::EQUIP:
                r = Run(s, "drag", {"UI_EQUIP/PackageFrames/SM_MINIMAP_CM_Frame_01", "AvatarCover"});
                break;
            case Orvek_TutorUI_Equip::PANEL:
                s.Tap({568, 320});
                break;
            default:
                r = Run(s, "tap", {"UI_EQUIP/SM_MINIMAP_CM_Cancel"});
        }
        s.RunFor(kBeat);
        return r;
    }
    if (auto* skills = OpenOverlay<Orvek_TutorUI_PassiveSkill>(w)) {
        Goal("learning and resetting a passive skill");
        Result r;
        if (skills->modal) {
            r = Run(s, "tap", {"DIALOG_Yes"});
        } else {
            switch (skills->curStep) {
                case Orvek_TutorUI_PassiveSkill::CLICK:
                    r = Run(s, "tap", {"UI_PASSIVE/SkillTree/SM_MINIMAP_CM_Frame_01"});
                    break;
                case Orvek_TutorUI_PassiveSkill::LEARN:
                    r = Run(s, "tap", {"UI_PASSIVE/SM_MINIMAP_SHOP_SKILL_Learn"});
                    break;
                case Orvek_TutorUI_PassiveSkill::RESET:
                    r = Run(s, "tap", {"UI_PASSIVE/SM_MINIMAP_SHOP_SKILL_Reset"});
                    break;
                default:
                    r = Run(s, "tap", {"UI_PASSIVE/SM_MINIMAP_CM_Cancel"});
            }
        }
        s.RunFor(kBeat);
        return r;
    }
    return std::nullopt;
}

/// One decision in the tutorial level; false once it knows no way on.
Result TutorialLevelBeat(Session& s, bool skip, autopilot::Way& ways) {
    engine::World& w = s.World();
    if (auto overlay = OverlayBeat(s)) return *overlay;
    if (TapShown(s, skip ? "DIALOG_Yes" : "DIALOG_No")) return Ok();
    Orvek_UITutor& tips = Orvek_UITutor::GetInstance();
    if (tips.IsPlaying()) {
        Goal("reading the tips");
        const auto& shown = tips.Datas()[tips.Index() - 1].strText;
        if (shown.find("inventory") != std::string::npos) {
            TapShown(s, "equip");
        } else if (shown.find("skill point") != std::string::npos) {
            TapShown(s, "passiveSkill");
        } else if (shown.find("loot") != std::string::npos) {
            if (!TapShown(s, "key")) s.Tap({568, 320});
        } else {
            s.Tap({568, 320});
        }
        s.RunFor(kBeat);
        return Ok();
    }
    engine::Object* hero = w.FindWithTag("tagPlayer");
    if (Orvek_Sys::bFixed || !hero) {
        Goal("watching");
        s.RunFor(kBeat);
        return Ok();
    }
    const glm::vec3 at = hero->Position();
    engine::Object* sword = w.Find("mainhand_warrior_0101");
    if (sword && sword->GetComponent<Orvek_S_AutoDetectionItem>()) {
        Goal("picking up the sword");
        Approach(s, at, sword->Position(), 0.2f, ways);
        return Ok();
    }
    engine::Object* npcZone = w.Find("NPCZone");
    if (Orvek_PortBlock::m_eState == Orvek_PortBlock::STATE_NPC || Orvek_PortNPC::m_bEnd) {
        if (!npcZone) return Fail("the tutorial level has no merchant's zone");
        Goal("walking to the merchant");
        Approach(s, at, npcZone->Position(), 0.3f, ways);
        return Ok();
    }
    if (Orvek_PlayerPref::handWeaponIndex == -1) {
        Goal("opening the equipment");
        if (!TapShown(s, "equip")) return Fail("the hero has no weapon and the equipment button is hidden");
        s.RunFor(1);
        return Ok();
    }
    if (engine::Object* blocker = Shown(w, "PortBlock"); blocker && blocker->Parent() == nullptr) {
        // Through the blocker, which lets an armed hero by as he walks into it.
        Goal("walking through the blocker");
        Approach(s, at, blocker->Position() + glm::vec3(0, 0, -1), 0.2f, ways);
        return Ok();
    }
    if (engine::Object* goblin = NearestGoblin(at)) {
        Goal("fighting");
        if (glm::length(Flat(goblin->Position() - at)) > 1.6f)
            SteerToward(s, at, goblin->Position());
        else
            TapShown(s, "attack");
        s.RunFor(kBeat);
        return Ok();
    }
    if (!Orvek_TutorCenter::bSkill && TapShown(s, "passiveSkill")) {
        Goal("opening the passive skills");
        s.RunFor(1);
        return Ok();
    }
    if (engine::Object* chest = w.Find("QI_Box_pfb")) {
        Goal("opening the wares chest");
        if (!TapShown(s, "key")) Approach(s, at, chest->Position(), 0.8f, ways);
        s.RunFor(kBeat);
        return Ok();
    }
    Goal("waiting");
    s.RunFor(kBeat);
    return Ok();
}

// The village square's middle, and where the square ends at the lake and the jetty begins.
constexpr glm::vec3 kSquare{0, 0, 2.5f};
constexpr float kShoreZ = 8.5f;

/// The next point on the way between the village's places: the villagers stand before their houses in the north,
/// the way out lies at the end of the jetty in the south, and the well stands between, so the way goes down or up
/// the villager's own column and crosses the square.
glm::vec3 NextWaypoint(glm::vec3 at, glm::vec3 to) {
    constexpr float kRow = 0;  // the open row before the houses
    if (at.z < kRow - 1.5f && to.z > kRow - 1 && std::abs(at.x) > 3) return {at.x, at.y, kRow};
    const bool fromJetty = at.z > kShoreZ, toJetty = to.z > kShoreZ;
    if (fromJetty != toJetty && glm::length(Flat(at - kSquare)) > 1 && !(toJetty && at.z > kSquare.z)) return kSquare;
    if (to.z < kRow - 1.5f && at.z > kRow - 1 && std::abs(at.x - to.x) > 1) return {to.x, at.y, kRow};
    return to;
}

/// Where the tutorial village's guide arrow points while it shows, or none.
engine::Object* ArrowTarget(engine::World& w) {
    auto* arrow = w.FindObjectOfType<Orvek_TutorArrow>();
    engine::Object* dest = arrow && arrow->Object().ActiveInHierarchy() ? arrow->destTrans.Get() : nullptr;
    return dest && dest->ActiveInHierarchy() ? dest : nullptr;
}

/// A villager of the tutorial village speaks: a cut-scene holds the hero.
bool VillageTalks() { return Orvek_Sys::bFixed || Orvek_Sys::InNPC(); }

/// The arrow points at the way out to the next quest, and no one speaks.
bool QuestNext(engine::World& w) {
    engine::Object* dest = ArrowTarget(w);
    return !VillageTalks() && dest && dest->Name() == "port1";
}

/// One decision in the tutorial village: after whomever the guide arrow points at, out to the next quest when it
/// points at the way out, and to the token at the end.
Result TutorVillageBeat(Session& s, autopilot::Thumb& thumb, autopilot::Way& ways) {
    engine::World& w = s.World();
    engine::Object* dest = ArrowTarget(w);
    if (VillageTalks() || !dest) {
        Goal("listening in the tutorial village");
        thumb.Lift();
        s.RunFor(kBeat);
        return Ok();
    }
    engine::Object* hero = autopilot::Hero(w);
    if (!hero) {  // on the way out
        thumb.Lift();
        s.RunFor(kBeat);
        return Ok();
    }
    const glm::vec3 at = hero->Position();
    glm::vec3 to = dest->Position();
    if (dest->Name() == "port1") {
        // From the square the jetty runs straight to the way out.
        if (glm::length(Flat(at - kSquare)) < 1.5f || at.z > kShoreZ) {
            thumb.Lift();
            Goal("out to the next tutorial quest");
            return Run(s, "play", {"mission", Orvek_PlayerPref::bFinishedTQ1 ? "TutorQuest_2" : "TutorQuest_1"});
        }
        to = kSquare;
    }
    Goal("walking to where the arrow points");
    const glm::vec3 next = Flat(Around(at, NextWaypoint(at, to), ways) - at);
    // A point a few steps ahead, so that it stands on the screen even when the goal lies behind the camera.
    thumb.Toward(at + (glm::length(next) > 2.5f ? glm::normalize(next) * 2.5f : next));
    s.RunFor(kBeat);
    return Ok();
}

const std::string* ShownTip() {
    Orvek_UITutor& tips = Orvek_UITutor::GetInstance();
    return tips.IsPlaying() && tips.Index() > 0 ? &tips.Datas()[tips.Index() - 1].strText : nullptr;
}

// Where "until" stops: the merchant has begun to speak; the inventory tip shows; the blocker has let the hero
// by; the first goblin has fallen; the skill-point tip shows; the merchant goes to look at his wares; he starts
// his farewell.
// In the tutorial village: "tutor-village" stops on arrival, "talk" as soon as a villager speaks, "quest" once the
// arrow points at the way out to a quest.
const std::vector<std::string> kStops{"merchant", "sword",    "blocker",       "kill", "skill",
                                      "wares",    "farewell", "tutor-village", "talk", "quest"};

bool Reached(engine::World& w, const std::string& until) {
    const std::string* tip = ShownTip();
    if (until == "merchant") return Orvek_PortBlock::m_eState == Orvek_PortBlock::STATE_EQUIP;
    if (until == "sword") return tip && tip->find("inventory") != std::string::npos;
    if (until == "blocker") return Orvek_PortBlock::m_eState == Orvek_PortBlock::STATE_EQUIP && !Shown(w, "PortBlock");
    if (until == "kill") return Orvek_Enemy_Death::nCount >= 1;
    if (until == "skill") return tip && tip->find("skill point") != std::string::npos;
    if (until == "wares") return Orvek_Entry::m_bMainChaMoviePlayed;
    return until == "farewell" && Orvek_Entry::m_bEnd;
}

Result PlayTutorial(Session& s, bool skip, const std::string& until) {
    autopilot::Thumb thumb(s);
    autopilot::Way ways;  // how the walks last went round whatever stood in the way
    for (double t = 0; t < kDeadline; t += kBeat) {
        engine::World& w = s.World();
        const std::string scene = w.CurrentSceneName();
        if (!until.empty() && scene == "Orvek_Tutor_Operation" && Reached(w, until)) return Ok();
        if (scene == "Orvek_Tutor_Village" && !w.IsSceneLoaded("Orvek_UI_Loading") &&
            (until == "tutor-village" || (until == "talk" && VillageTalks()) || (until == "quest" && QuestNext(w))))
            return Ok();
        if (scene == "Orvek_Scene_Village") return Ok();
        if (w.IsSceneLoaded("Orvek_UI_Loading")) {
            s.RunFor(kBeat);
        } else if (scene == "Orvek_Tutor_Village") {
            if (auto failed = TutorVillageBeat(s, thumb, ways)) return failed;
        } else if (scene == "Orvek_Tutor_Operation") {
            if (auto failed = TutorialLevelBeat(s, skip, ways)) return failed;
        } else if (scene == "PaperMovie_Scene00") {
            if (skip) TapShown(s, "Skip");
            s.RunFor(kBeat);
        } else if (Shown(w, "SELECT_TITLE_button03")) {
            TapShown(s, "SELECT_TITLE_button03");
            s.RunFor(kBeat);
        } else {
            s.RunFor(kBeat);
        }
    }
    return Fail("play tutorial did not reach the village within " + std::to_string(static_cast<int>(kDeadline)) + " s");
}

const playtest::CommandRegistrar play{
    "play tutorial",
    "play tutorial [skip] [until merchant|sword|blocker|kill|skill|wares|farewell|tutor-village|talk|quest]",
    [](Session& s, const std::vector<std::string>& args) -> Result {
        std::vector<std::string> rest = args;
        const bool skip = !rest.empty() && rest[0] == "skip";
        if (skip) rest.erase(rest.begin());
        std::string until;
        if (rest.size() == 2 && rest[0] == "until" &&
            std::find(kStops.begin(), kStops.end(), rest[1]) != kStops.end()) {
            until = rest[1];
            rest.clear();
        }
        if (!rest.empty()) return Fail("usage: " + playtest::UsageOf("play tutorial"));
        return PlayTutorial(s, skip, until);
    }};

const playtest::CommandRegistrar keepSave{
    "keep-save", "keep-save DIR", [](Session&, const std::vector<std::string>& args) -> Result {
        if (args.size() != 1) return Fail("usage: keep-save DIR");
        namespace fs = std::filesystem;
        std::error_code ec;
        const fs::path to = args[0];
        fs::remove_all(to, ec);
        fs::create_directories(to, ec);
        fs::copy(engine::DataFolder::Root(), to, fs::copy_options::recursive, ec);
        if (ec) return Fail("cannot copy the saves to " + to.string() + ": " + ec.message());
        return Ok();
    }};

}  // namespace

namespace {

// The number of the tip that shows, counting the tips from 1; 0 while none shows.
const playtest::KeyRegistrar tip{"tutor.tip", [](engine::World&) {
                                     Orvek_UITutor& tips = Orvek_UITutor::GetInstance();
                                     int number = 0;
                                     for (size_t i = 0; ShownTip() && i < tips.Index(); ++i)
                                         number += tips.Datas()[i].eType == Orvek_UITutor::DATAS::NORMAL;
                                     return std::optional(std::to_string(number));
                                 }};
// The hit points of the monsters in the registry, in its order, whole.
const playtest::KeyRegistrar monsterHp{"tutor.monsterHp", [](engine::World&) {
                                           std::string out;
                                           for (auto& [id, obj] : monsters::RegistrySnapshot())
                                               if (auto* m = obj->GetComponent<EnemyController>())
                                                   out += (out.empty() ? "" : " ") +
                                                          std::to_string(static_cast<int>(m->hp));
                                           return std::optional(out);
                                       }};
const playtest::KeyRegistrar kills{
    "tutor.kills", [](engine::World&) { return std::optional(std::to_string(Orvek_Enemy_Death::nCount)); }};

}  // namespace
