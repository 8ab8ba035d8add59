// "play tutorial [skip]": from wherever the game stands, the title included, plays the first run through the
// picture story and the tutorial level (or skips it) into the village. "keep-save DIR" copies the saves as they
// stand, so that a later script can start from them. Both read the scene to decide and act only by touches.

#include <filesystem>
#include <optional>
#include <string>

#include "api/playtest_api.h"
#include "engine/assets/data_folder.h"
#include "engine/input/touch_feed.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/game_data.h"
#include "game/core/system/orvek_sys.h"
#include "game/monsters/controller/enemy_controller.h"
#include "game/story/tutorial/triggers.h"
#include "game/story/tutorial/ui_tutor.h"

namespace {

using playtest::Fail;
using playtest::Ok;
using playtest::Result;
using playtest::Session;

constexpr double kDeadline = 600;  // seconds of play before the autopilot gives up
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

/// Walks to a spot, or strikes at what stands there once within reach.
void Approach(Session& s, glm::vec3 hero, glm::vec3 target, float reach) {
    if (glm::length(Flat(target - hero)) > reach)
        SteerToward(s, hero, target);
    else
        s.RunFor(kBeat);
}

/// One decision in the tutorial level; false once it knows no way on.
Result TutorialLevelBeat(Session& s, bool skip) {
    engine::World& w = s.World();
    if (TapShown(s, skip ? "DIALOG_Yes" : "DIALOG_No")) return Ok();
    Orvek_UITutor& tips = Orvek_UITutor::GetInstance();
    if (tips.IsPlaying()) {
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
        s.RunFor(kBeat);
        return Ok();
    }
    const glm::vec3 at = hero->Position();
    if (engine::Object* sword = w.Find("mainhand_warrior_0101")) {
        Approach(s, at, sword->Position(), 0.2f);
        return Ok();
    }
    engine::Object* npcZone = w.Find("NPCZone");
    if (Orvek_PortBlock::m_eState == Orvek_PortBlock::STATE_NPC || Orvek_PortNPC::m_bEnd) {
        if (!npcZone) return Fail("the tutorial level has no merchant's zone");
        Approach(s, at, npcZone->Position(), 0.3f);
        return Ok();
    }
    if (Orvek_PlayerPref::handWeaponIndex == -1) {
        if (!TapShown(s, "equip")) return Fail("the hero has no weapon and the equipment button is hidden");
        s.RunFor(1);
        return Ok();
    }
    if (engine::Object* blocker = Shown(w, "PortBlock"); blocker && blocker->Parent() == nullptr) {
        // Through the blocker, which lets an armed hero by as he walks into it.
        Approach(s, at, blocker->Position() + glm::vec3(0, 0, -1), 0.2f);
        return Ok();
    }
    if (engine::Object* goblin = NearestGoblin(at)) {
        if (glm::length(Flat(goblin->Position() - at)) > 1.6f)
            SteerToward(s, at, goblin->Position());
        else
            TapShown(s, "attack");
        s.RunFor(kBeat);
        return Ok();
    }
    if (!Orvek_TutorCenter::bSkill && TapShown(s, "passiveSkill")) {
        s.RunFor(1);
        return Ok();
    }
    if (engine::Object* chest = w.Find("QI_Box_pfb")) {
        if (!TapShown(s, "key")) Approach(s, at, chest->Position(), 0.8f);
        s.RunFor(kBeat);
        return Ok();
    }
    s.RunFor(kBeat);
    return Ok();
}

Result PlayTutorial(Session& s, bool skip) {
    for (double t = 0; t < kDeadline; t += kBeat) {
        engine::World& w = s.World();
        const std::string scene = w.CurrentSceneName();
        if (scene == "Orvek_Tutor_Village" || scene == "Orvek_Scene_Village") return Ok();
        if (w.IsSceneLoaded("Orvek_UI_Loading")) {
            s.RunFor(kBeat);
        } else if (scene == "Orvek_Tutor_Operation") {
            if (auto failed = TutorialLevelBeat(s, skip)) return failed;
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

const playtest::CommandRegistrar play{"play tutorial", "play tutorial [skip]",
                                      [](Session& s, const std::vector<std::string>& args) -> Result {
                                          if (args.size() > 1 || (args.size() == 1 && args[0] != "skip"))
                                              return Fail("usage: play tutorial [skip]");
                                          return PlayTutorial(s, args.size() == 1);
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

const playtest::KeyRegistrar kills{
    "tutor.kills", [](engine::World&) { return std::optional(std::to_string(Orvek_Enemy_Death::nCount)); }};

}  // namespace
