// Play-script keys of the 2D screens: how far the quest board's list is scrolled and whether its stamp is shown,
// whether the billboard stands, and whether the 2D HUD offers its chest key.

#include <cmath>
#include <string>

#include "api/playtest_api.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/screens2d/kit2d.h"
#include "game/screens2d/prototype_boards.h"
#include "game/screens2d/ui_main.h"

namespace {

Orvek_UI_Quest* QuestBoard(engine::World& world) {
    auto* board = world.FindObjectOfType<Orvek_UI_Quest>();
    return board && !board->Object().IsDoomed() ? board : nullptr;
}

// The list camera's height in design units, rounded.
const playtest::KeyRegistrar questList{
    "board.questList", [](engine::World& world) -> std::optional<std::string> {
        Orvek_UI_Quest* board = QuestBoard(world);
        engine::Object* cam = board && board->uiSubManagerQuest ? board->uiSubManagerQuest->CameraObject() : nullptr;
        if (!cam) return std::nullopt;
        return std::to_string(static_cast<int>(std::lround(cam->LocalPosition().y / s2d::Size())));
    }};
const playtest::KeyRegistrar accepted{
    "board.accepted", [](engine::World& world) -> std::optional<std::string> {
        Orvek_UI_Quest* board = QuestBoard(world);
        if (!board) return std::string("closed");
        return std::string(board->uiQuestRightAccepted && board->uiQuestRightAccepted->Visible() ? "shown" : "hidden");
    }};
const playtest::KeyRegistrar billboard{"board.billboard", [](engine::World& world) -> std::optional<std::string> {
                                           auto* board = world.FindObjectOfType<Orvek_UI_Billboard>();
                                           return std::string(board && !board->Object().IsDoomed() ? "open" : "closed");
                                       }};

// Whether the 2D HUD offers its chest key: "shown" with a chest in reach.
const playtest::KeyRegistrar hudKey{"hud2d.key", [](engine::World& world) -> std::optional<std::string> {
                                        auto* hud = world.FindObjectOfType<Orvek_UI_Main>();
                                        if (!hud) return std::nullopt;
                                        return std::string(hud->GetKey() ? "shown" : "hidden");
                                    }};

}  // namespace
