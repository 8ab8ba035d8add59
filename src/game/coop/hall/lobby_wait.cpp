/*
 * Shows the members of the joined room and lets its master start the mission or kick somebody.
 * Refresh, run by a timer, takes the manager's user list into m_userList and writes it to the
 * rows; a row, its user and m_currentSelectLine share one index. Start and kick travel as
 * commands: the master starts locally and sends START_GAME, which other members answer in
 * OnStartGame. The back button, a kick from the master and the creator's exit each leave the room
 * and return to the preview board.
 */
#include <algorithm>

#include "engine/assets/log.h"
#include "engine/scene/registry.h"
#include "game/coop/command_handler.h"
#include "game/coop/hall/lobby.h"
#include "game/coop/hall/lobby_text.h"
#include "game/coop/hall/start.h"
#include "game/coop/rooms.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/world/timer.h"

ENGINE_COMPONENT(Orvek_UI_NetworkRoomWait);

void Orvek_UI_NetworkRoomWait::Describe(engine::Schema& s) {
    DescribeBoard(s);
    s.Field("m_lineColliderList", m_lineColliderList);
    s.Field("m_waitInfoUpdateInterval", m_waitInfoUpdateInterval);
    s.Field("m_backAnim", m_backAnim);
    s.Field("m_startAnim", m_startAnim);
    s.Field("m_kickAnim", m_kickAnim);
    s.Field("m_lightTrans", m_lightTrans);
    s.Field("m_kickTrans", m_kickTrans);
    s.Field("m_startObject", m_startObject);
    s.Field("m_networkScript", m_networkScript);
}

void Orvek_UI_NetworkRoomWait::OnCreate() {
    lobby::Park(m_lightTrans.Get());
    lobby::Park(m_kickTrans.Get());
    for (auto& row : m_lineColliderList)
        for (const char* text : {"user", "level", "gear"}) lobby::WriteChild(row.Get(), text, "");
    coop::SendMemberLevels();
    Orvek_Timer::GetInstance().Add(m_waitInfoUpdateInterval, {this, "Refresh", [this] { return Refresh(); }});
    EnsureBound();
}

void Orvek_UI_NetworkRoomWait::Listen(net::RNetObject* object, bool add) {
    auto& commands = Orvek_CommandHandler::Instance();
    auto exit = net::Listen<&Orvek_UI_NetworkRoomWait::OnUserExitRoom>(this);
    if (add) {
        commands.AddHandlerFunc(Orvek_Command::START_GAME,
                                Orvek_CommandHandler::Handler<&Orvek_UI_NetworkRoomWait::OnStartGame>(this));
        commands.AddHandlerFunc(Orvek_Command::KICK_PLAYER,
                                Orvek_CommandHandler::Handler<&Orvek_UI_NetworkRoomWait::OnKickPlayer>(this));
        object->AddEventListener(net::RNetEventRoom::USER_EXIT_ROOM, exit);
    } else {
        // Drops both command handlers at once by their owner, while the room listener has to be
        // named with its event.
        commands.RemoveHandlersOf(this);
        object->RemoveEventListener(net::RNetEventRoom::USER_EXIT_ROOM, exit);
    }
}

void Orvek_UI_NetworkRoomWait::OnDestroy() {
    Orvek_Sys::bFixed = false;
    // "Refresh" and "BackToList" must match the names used in OnCreate and BackToList, as those
    // steps capture this.
    RemoveSteps({"Refresh", "BackToList", "PanelDown"});
    Unbind();
}

void Orvek_UI_NetworkRoomWait::Run() {
    // Asked again each time the board opens, because the player may be master of one room and a
    // guest in the next.
    flow::SetActive(m_startObject.Get(), Orvek_RoomManager::Instance().IsItMyRoom());
    coop::SendMemberLevels();
    LobbyBoard::Run();
}

bool Orvek_UI_NetworkRoomWait::Refresh() {
    // While a start or a board change holds the lock, the rows and m_userList stay as they were.
    if (m_isPanelLocking) return true;
    for (auto& row : m_lineColliderList)
        for (const char* text : {"user", "level", "gear"}) lobby::WriteChild(row.Get(), text, "");
    m_userList = Orvek_RoomManager::Instance().GetUserList();
    if (!m_userList || m_currentSelectLine >= static_cast<int>(m_userList->size())) {
        m_currentSelectLine = -1;
        lobby::Park(m_lightTrans.Get());
        lobby::Park(m_kickTrans.Get());
    }
    if (!m_userList) return true;
    for (int i = 0; i < std::min(static_cast<int>(m_userList->size()), static_cast<int>(m_lineColliderList.size()));
         ++i) {
        engine::Object* row = m_lineColliderList[i].Get();
        const net::RNetUser& user = *(*m_userList)[i];
        lobby::WriteChild(row, "user", user.Name());
        lobby::WriteChild(row, "level",
                          std::to_string(coop::MemberVariable(user, net::RNetUserVarType::UserLevel, "userLevel")));
        lobby::WriteChild(
            row, "gear",
            std::to_string(coop::MemberVariable(user, net::RNetUserVarType::UserGearLevel, "userGearLevel")));
    }
    return true;
}

void Orvek_UI_NetworkRoomWait::BackToList() {
    Leave("BackToList", [this] {
        if (auto* boards = m_networkRoomScript.Get()) boards->SwitchPanel(Orvek_UI_NetworkRoom::PREVIEW);
    });
}

void Orvek_UI_NetworkRoomWait::OnUpdate() {
    if (m_isPanelLocking) return;
    auto& manager = Orvek_RoomManager::Instance();
    for (const UITouchInner& t : iPhoneInputMgr::MockTouches()) {
        auto hit = LobbyRays::Cast(m_camera.Get(), t);
        if (!hit) continue;
        if (t.phase == flow::kBegan) {
            for (auto* b : {&m_backAnim, &m_startAnim, &m_kickAnim})
                if (LobbyRays::Hits(hit, *b)) {
                    Press(*b);
                    return;
                }
            const int shown = m_userList ? static_cast<int>(m_userList->size()) : 0;
            for (int j = 0; j < shown; ++j) {
                // Stops at the first row that is missing, so the rows after it cannot be selected,
                // and the handle is known to be set when its position is read below.
                if (j >= static_cast<int>(m_lineColliderList.size()) || !m_lineColliderList[j].Get()) break;
                if (!LobbyRays::Hits(hit, m_lineColliderList[j])) continue;
                m_currentSelectLine = j;
                const glm::vec3 at = m_lineColliderList[j].Get()->LocalPosition();
                if (engine::Object* light = m_lightTrans.Get()) light->SetLocalPosition(at);
                if (engine::Object* kick = m_kickTrans.Get()) {
                    // The kick mark appears only for the master and never on the master's own row.
                    // In the other cases it is parked, since it may still stand on the row
                    // selected before.
                    if (manager.IsItMyRoom() && (*m_userList)[j]->Id() != Orvek_UserManager::Instance().GetMySelfID())
                        kick->SetLocalPosition(at);
                    else
                        lobby::Park(kick);
                }
                Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Click);
            }
        } else if (t.phase == flow::kEnded) {
            if (LobbyRays::Hits(hit, m_backAnim)) {
                manager.LeaveRoom();
                BackToList();
                return;
            }
            if (LobbyRays::Hits(hit, m_startAnim)) {
                if (!manager.IsItMyRoom() || coop::CoopStart::Started()) continue;
                // The lock goes on before the start so that further touches and Refresh do nothing
                // meanwhile. A successful start leaves it on; only a failed one opens the panel
                // again.
                m_isPanelLocking = true;
                manager.StartGame();
                Orvek_CommandHandler::Instance().Send(Orvek_Command::START_GAME);
                if (!LobbyStart()) m_isPanelLocking = false;
                return;
            }
            // The selection may be -1 or the list may be missing, so both are tested before the
            // index is used. The command removes nobody by itself: the member who receives it
            // leaves the room in OnKickPlayer.
            if (LobbyRays::Hits(hit, m_kickAnim) && m_userList && m_currentSelectLine >= 0 &&
                m_currentSelectLine < static_cast<int>(m_userList->size()) && manager.IsItMyRoom()) {
                const int id = (*m_userList)[m_currentSelectLine]->Id();
                if (id != Orvek_UserManager::Instance().GetMySelfID())
                    Orvek_CommandHandler::Instance().Send(Orvek_Command::KICK_PLAYER, id, {});
            }
        }
    }
}

// Shared by the master's start button and the START_GAME handler. ParseQuest must come before
// CoopStart::Run, as it settles which quest the start will load. Returns false without a lobby,
// without a scene for the difficulty, or when Run itself returns false.
bool Orvek_UI_NetworkRoomWait::LobbyStart() {
    auto room = Orvek_RoomManager::Instance().CurrentRoom();
    Orvek_UI_Network* lobby = m_networkScript.Get();
    const int difficulty = Orvek_RoomManager::Instance().GetRoomDifficulty(room.get());
    // A room of a difficulty with no scene here has no quest: starting it would load the last quest's dungeon.
    if (!lobby || !lobby->ParseQuest(difficulty)) {
        engine::log::Warning("The lobby has no scene for rooms of difficulty {}", difficulty);
        return false;
    }
    return coop::CoopStart::Run(coop::CoopStart::kFromLobby);
}

bool Orvek_UI_NetworkRoomWait::OnStartGame(Orvek_CommandDatas&) {
    // The result is dropped: a member whose start fails still reports the command with true.
    LobbyStart();
    return true;
}

bool Orvek_UI_NetworkRoomWait::OnKickPlayer(Orvek_CommandDatas& payload) {
    // Obeyed only when the sender is the room's master; a command without a sender is ignored.
    if (payload.m_sender && payload.m_sender->Id() == Orvek_RoomManager::Instance().GetRoomMasterID()) {
        Orvek_RoomManager::Instance().LeaveRoom();
        BackToList();
    }
    return false;
}

void Orvek_UI_NetworkRoomWait::OnUserExitRoom(const net::RNetEventData& event) {
    if (!Enabled()) return;
    auto user = event.GetUser("user");
    if (!user || user->Id() == Orvek_UserManager::Instance().GetMySelfID()) return;
    // Only the creator's exit, matched by name, closes the room for the others. When another
    // member goes, the next Refresh simply writes the shorter list.
    if (user->Name() == Orvek_RoomManager::Instance().GetRoomCreatorName()) {
        Orvek_RoomManager::Instance().LeaveRoom();
        BackToList();
    }
}
