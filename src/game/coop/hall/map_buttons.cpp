/*
 * Turns the name of a world map button into a call on the quick game, the room browser, the room
 * hall or the lobby gate, each looked up in the current world. Opening the hall hides the
 * browser's list, and going back shows it again. An unknown name or an absent component does
 * nothing.
 */
#include "game/coop/hall/map_buttons.h"

#include <string>

#include "engine/scene/world.h"
#include "game/coop/hall/lobby_gate.h"
#include "game/coop/hall/map_quick_game.h"
#include "game/coop/hall/map_rooms.h"
#include "game/coop/session.h"
#include "game/screens/flow/ray_screen.h"

namespace coop {

void MapLobbyButton(std::string_view button) {
    engine::World& world = engine::World::Current();
    auto* quick = world.FindObjectOfType<Orvek_Network_QuickGame>();
    auto* browser = world.FindObjectOfType<Orvek_Network_Room>();
    auto* hall = world.FindObjectOfType<Orvek_Network_Room_NewRoom>();
    if (button == "SM_MINIMAP_MAP01_BUTTON_quickgame") {
        if (quick) quick->Run();
    } else if (button == "SM_MINIMAP_MAP01_BUTTON_quickGameCancel") {
        if (quick) quick->Exit();
    } else if (button == "SM_MINIMAP_MAP01_BUTTON_room") {
        if (browser) browser->Run();
    } else if (button == "SM_MINIMAP_MAP01_BUTTON_room_back") {
        if (browser) browser->Exit();
    } else if (button == "SM_MINIMAP_MAP01_BUTTON_room_newRoom") {
        // Tested before the list is hidden, so a press without a login leaves the list on screen.
        if (!Orvek_Network::Instance().IsLogined() || !hall) return;
        if (browser) flow::SetActive(browser->roomHallObj.Get(), false);
        hall->RunNewRoom();
    } else if (button == "SM_MINIMAP_MAP01_BUTTON_room_join") {
        // With nothing selected the id is -1, RunJoinRoom returns false and the list stays up.
        if (hall && browser && hall->RunJoinRoom(browser->GetSelectedRoomID()))
            flow::SetActive(browser->roomHallObj.Get(), false);
    } else if (button == "SM_MINIMAP_MAP01_BUTTON_room_newRoom_back") {
        if (browser) flow::SetActive(browser->roomHallObj.Get(), true);
        if (hall) hall->Exit();
    } else if (button == "SM_MINIMAP_MAP01_BUTTON_lobby") {
        if (auto* gate = world.FindObjectOfType<CoopLobbyGate>()) gate->Enter();
    } else if (button == "SM_MINIMAP_MAP01_BUTTON_room_newRoom_start") {
        if (hall) hall->PushToStart();
    } else if (flow::StartsWith(button, "SM_MINIMAP_MAP01_Network_room_newRoom_Info") && button.size() >= 2) {
        const std::string tail(button.substr(button.size() - 2));
        if (hall && std::isdigit(static_cast<unsigned char>(tail[0])) &&
            std::isdigit(static_cast<unsigned char>(tail[1])))
            hall->PushToKickPlayer(std::stoi(tail) - 1);
    }
}

}  // namespace coop
