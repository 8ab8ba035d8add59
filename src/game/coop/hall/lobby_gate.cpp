/*
 * Takes the player from the world map to the co-op lobby by preparing a quest and following its
 * map link. Each check in Enter comes before the shared quest state is touched, so a refusal for
 * lack of a session or assets leaves the current quest as it was.
 */
#include "game/coop/hall/lobby_gate.h"

#include "engine/assets/resources.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "game/coop/hall/start.h"
#include "game/coop/session.h"
#include "game/core/profile/player_pref.h"
#include "game/core/world/quest_parse.h"
#include "game/screens/flow/dialog_confirm.h"
#include "game/screens/flow/world_map.h"

ENGINE_COMPONENT(CoopLobbyGate);

void CoopLobbyGate::Describe(engine::Schema& s) {
    s.Field("lobbyQuest", lobbyQuest);
    s.Field("equipmentForQuestReward", equipmentForQuestReward);
}

void CoopLobbyGate::OnStart() {
    // The co-op gates wait for the end of the tutorial; so does the table.
    if (!Orvek_PlayerPref::bFinishedTQ1 || !Orvek_PlayerPref::bFinishedTQ2) Object().SetActive(false);
}

bool CoopLobbyGate::Enter() {
    if (!Orvek_Network::Instance().IsConnected()) {
        if (auto* dialog = Orvek_UI_Dialog_Confirm::Open(Orvek_UI_Dialog_Confirm::kNetworkMessage)) {
            dialog->SetDialog("You are disconnected.", [] { Orvek_UI_Map::bLocked = false; });
            // Locked only when the dialog opened, because its callback is what unlocks the map
            // again.
            Orvek_UI_Map::bLocked = true;
        }
        return false;
    }
    if (!lobbyQuest || !equipmentForQuestReward) return false;
    // The parser's state is static, so links from an earlier quest are cleared before the new one
    // is read.
    Orvek_S_QuestParse::mapLinkList.clear();
    Orvek_S_QuestParse::ResetQuest();
    Orvek_S_QuestParse::ParseCurrentAcceptQuest(*lobbyQuest, *equipmentForQuestReward);
    return Orvek_S_QuestParse::currentQuest && Orvek_S_QuestParse::GoToMapFrom(coop::CoopStart::kFromMap, true);
}
