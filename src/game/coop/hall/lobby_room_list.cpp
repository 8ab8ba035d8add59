/*
 * Lists the open co-op rooms one page at a time on a lobby board and lets the player pick one to
 * join. A timer step asks for the current page; the reply comes to OnGetRoomList, which filters
 * it, and ShowPage keeps the result in m_roomList and writes the rows. Row i and entry i of
 * m_roomList are the same room, and m_currentSelectLine indexes both, with -1 for no selection.
 * Touches select a row, turn the page or leave for another board, and an accepted join leads to
 * the waiting board.
 */
#include <algorithm>

#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "game/coop/hall/lobby.h"
#include "game/coop/hall/lobby_text.h"
#include "game/coop/rooms.h"
#include "game/coop/session.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/world/timer.h"
#include "net/requests.h"

ENGINE_COMPONENT(Orvek_UI_NetworkRoomPreview);

namespace {
constexpr const char* kAwaitingPage = "Looking for rooms...";
constexpr const char* kEmptyPage = "No open rooms yet. Make a New Room!";
}  // namespace

void Orvek_UI_NetworkRoomPreview::Describe(engine::Schema& s) {
    DescribeBoard(s);
    s.Field("m_lineColliderList", m_lineColliderList);
    s.Field("m_previewInfoUpdateInterval", m_previewInfoUpdateInterval);
    s.Field("m_leftArrowAnim", m_leftArrowAnim);
    s.Field("m_rightArrowAnim", m_rightArrowAnim);
    s.Field("m_newRoomAnim", m_newRoomAnim);
    s.Field("m_backAnim", m_backAnim);
    s.Field("m_joinAnim", m_joinAnim);
    s.Field("m_lightTrans", m_lightTrans);
    s.Field("m_pageContent", m_pageContent);
}

std::string Orvek_UI_NetworkRoomPreview::DifficultyText(int difficulty) {
    switch (difficulty) {
        case Orvek_RoomManager::KNIGHT:
            return "Knight";
        case Orvek_RoomManager::HERO:
            return "Hero";
        case Orvek_RoomManager::MARTYR:
            return "Martyr";
        default:
            return "None";
    }
}

void Orvek_UI_NetworkRoomPreview::OnCreate() {
    m_currentPage = 0;
    m_maxPage = 1;
    lobby::Write(m_pageContent.Get(), "1/1");
    // The note takes its parent, layer, y and z from the second row's difficulty text. With fewer
    // than two rows, or without that child, m_note is not set here and Note writes nothing.
    if (m_lineColliderList.size() > 1)
        if (engine::Object* column =
                m_lineColliderList[1].Get() ? m_lineColliderList[1]->Find("difficulty") : nullptr) {
            engine::Object* made = column->GetWorld().CreateObject("PageNote", column->Parent());
            made->SetLayer(column->Layer());
            // A little smaller than a row's text, so that the longest note stays on the sheet.
            made->SetLocalScale(column->LocalScale() * 0.8f);
            made->SetLocalPosition({0, column->LocalPosition().y, column->LocalPosition().z});
            m_note = made;
        }
    ClearRows();
    Note(kAwaitingPage);
    lobby::Park(m_lightTrans.Get());
    // The step captures this, so it must not outlive the board; OnDestroy takes it off under the
    // same name.
    Orvek_Timer::GetInstance().Add(m_previewInfoUpdateInterval,
                                   {this, "RequestList", [this] { return RequestList(); }});
    EnsureBound();
}

// Both branches build the same listeners, so what one adds the other can take off. An event added
// to one branch only would leave a listener on the connection after the board is gone.
void Orvek_UI_NetworkRoomPreview::Listen(net::RNetObject* object, bool add) {
    auto join = net::Listen<&Orvek_UI_NetworkRoomPreview::OnJoinRoom>(this);
    auto list = net::Listen<&Orvek_UI_NetworkRoomPreview::OnGetRoomList>(this);
    if (add) {
        object->AddEventListener(net::RNetEventRoom::ROOM_JOIN, join);
        object->AddEventListener(net::RNetEventRoom::GET_ROOM_LIST, list);
    } else {
        object->RemoveEventListener(net::RNetEventRoom::ROOM_JOIN, join);
        object->RemoveEventListener(net::RNetEventRoom::GET_ROOM_LIST, list);
    }
}

void Orvek_UI_NetworkRoomPreview::OnDestroy() {
    Orvek_Sys::bFixed = false;
    // The names handed to Leave in this file are repeated here. A new one must join the list, or
    // its step could run on a destroyed board.
    RemoveSteps({"RequestList", "Back", "NewRoom", "JoinSuccess", "PanelDown"});
    Unbind();
}

void Orvek_UI_NetworkRoomPreview::ClearRows() {
    for (auto& row : m_lineColliderList)
        for (const char* text : {"host", "difficulty", "players"}) lobby::WriteChild(row.Get(), text, "");
}

void Orvek_UI_NetworkRoomPreview::Note(const std::string& text) {
    if (engine::Object* note = m_note.Get()) lobby::Write(note, text);
}

// Returns true on every path, even when the board is disabled or offline and nothing is sent, as
// the repeating steps do; the one-shot time-outs return false.
bool Orvek_UI_NetworkRoomPreview::RequestList() {
    net::RNetObject* object = Orvek_Network::Instance().RNetObjectInstance();
    if (Enabled() && object && Orvek_Network::Instance().IsConnected()) {
        // A page is as long as the board has rows, so a full page fills the board exactly.
        net::GetRoomListRequest request(Orvek_RoomManager::NORMAL, m_currentPage,
                                        static_cast<int>(m_lineColliderList.size()),
                                        net::RoomDragListCmd::not_full_not_game);
        object->Send(request);
    }
    return true;
}

void Orvek_UI_NetworkRoomPreview::OnGetRoomList(const net::RNetEventData& event) {
    if (!Enabled()) return;
    // Rooms whose difficulty has no scene in this lobby would start nothing, so they are not offered.
    net::RoomList rooms;
    Orvek_UI_Network* lobby = Orvek_UI_Network::Current();
    for (const auto& room : event.GetRoomList("roomList")) {
        // A name without the second field gives an empty optional, which differs from NORMAL, so
        // that room is skipped too.
        if (!room || Orvek_RoomManager::NameField(room->Name(), 1) != Orvek_RoomManager::NORMAL) continue;
        const int d = Orvek_RoomManager::NameField(room->Name(), 0).value_or(0);
        // Without a current lobby no room passes, since there is nothing to ask for a scene.
        if (lobby && lobby->HasScene(d) && d <= Orvek_RoomManager::MARTYR) rooms.push_back(room);
    }
    ShowPage(static_cast<int>(event.GetInt("curPage").value_or(0)),
             static_cast<int>(event.GetInt("pageSum").value_or(0)), rooms);
}

void Orvek_UI_NetworkRoomPreview::ShowPage(int page, int pages, const net::RoomList& rooms) {
    m_currentPage = page;
    // Turn takes a remainder by m_maxPage, so a reported count of 0 pages becomes 1.
    m_maxPage = pages == 0 ? 1 : pages;
    m_roomList = rooms;
    ClearRows();
    // Pages count from 0 inside and from 1 on the board: page 0 of 3 reads "1/3".
    lobby::Write(m_pageContent.Get(), std::to_string(m_currentPage + 1) + "/" + std::to_string(m_maxPage));
    for (int i = 0; i < std::min(static_cast<int>(rooms.size()), static_cast<int>(m_lineColliderList.size())); ++i) {
        engine::Object* row = m_lineColliderList[i].Get();
        lobby::WriteChild(row, "host", rooms[i]->CreaterName());
        lobby::WriteChild(row, "difficulty",
                          DifficultyText(Orvek_RoomManager::NameField(rooms[i]->Name(), 0).value_or(0)));
        lobby::WriteChild(row, "players", std::to_string(rooms[i]->UserCount()));
    }
    Note(rooms.empty() ? kEmptyPage : "");
    if (m_currentSelectLine >= static_cast<int>(rooms.size())) {
        m_currentSelectLine = -1;
        lobby::Park(m_lightTrans.Get());
    }
}

// Steps by -1 or 1 and wraps at both ends: from page 0 of 3, (0 - 1 + 3) % 3 gives 2, and from
// page 2, (2 + 1 + 3) % 3 gives 0. It sends nothing itself; the next RequestList asks for the new
// page. Emptying m_roomList meanwhile keeps the old page's rooms from being selected or joined.
void Orvek_UI_NetworkRoomPreview::Turn(int by) {
    m_currentPage = (m_currentPage + by + m_maxPage) % m_maxPage;
    m_roomList.clear();
    ClearRows();
    Note(kAwaitingPage);
    m_currentSelectLine = -1;
    lobby::Park(m_lightTrans.Get());
}

void Orvek_UI_NetworkRoomPreview::JoinSelected() {
    if (!Orvek_Network::Instance().IsLogined() || m_currentSelectLine < 0 ||
        m_currentSelectLine >= static_cast<int>(m_roomList.size()))
        return;
    StartWait();
    Orvek_RoomManager::Instance().JoinRoom(m_roomList[m_currentSelectLine]->Id());
}

void Orvek_UI_NetworkRoomPreview::OnUpdate() {
    // Runs before the lock test, so the wait begun by JoinSelected goes on while the panel is
    // locked.
    TickWait();
    if (m_isPanelLocking) return;
    for (const UITouchInner& t : iPhoneInputMgr::MockTouches()) {
        auto hit = LobbyRays::Cast(m_camera.Get(), t);
        if (!hit) continue;
        const engine::Handle<engine::Object>* buttons[] = {&m_leftArrowAnim, &m_rightArrowAnim, &m_newRoomAnim,
                                                           &m_backAnim, &m_joinAnim};
        if (t.phase == flow::kBegan) {
            for (auto* b : buttons)
                if (LobbyRays::Hits(hit, *b)) {
                    // Finger down only presses the button; its action waits for finger up. The
                    // return skips the rows and the frame's other touches.
                    Press(*b);
                    return;
                }
            for (int j = 0; j < static_cast<int>(m_lineColliderList.size()); ++j)
                if (LobbyRays::Hits(hit, m_lineColliderList[j]) && j < static_cast<int>(m_roomList.size())) {
                    m_currentSelectLine = j;
                    if (engine::Object* light = m_lightTrans.Get())
                        light->SetLocalPosition(m_lineColliderList[j].Get()->LocalPosition());
                    Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Click);
                }
        } else if (t.phase == flow::kEnded) {
            if (LobbyRays::Hits(hit, m_newRoomAnim)) {
                Leave("NewRoom", [this] {
                    if (auto* boards = m_networkRoomScript.Get()) boards->SwitchPanel(Orvek_UI_NetworkRoom::DIFFICULTY);
                });
            } else if (LobbyRays::Hits(hit, m_backAnim)) {
                Leave("Back", [this] {
                    End();
                    if (auto* boards = m_networkRoomScript.Get()) boards->End();
                });
            } else if (LobbyRays::Hits(hit, m_joinAnim)) {
                JoinSelected();
            } else if (LobbyRays::Hits(hit, m_leftArrowAnim) || LobbyRays::Hits(hit, m_rightArrowAnim)) {
                if (m_maxPage == 1) return;
                Turn(LobbyRays::Hits(hit, m_leftArrowAnim) ? -1 : 1);
            }
        }
    }
}

void Orvek_UI_NetworkRoomPreview::OnJoinRoom(const net::RNetEventData& event) {
    // A missing result reads as -1 and counts as a refusal. A refusal returns before StopWait, so
    // the wait is not ended here.
    if (!Enabled() || event.GetInt("result").value_or(-1) != 0) return;
    StopWait();
    Leave("JoinSuccess", [this] {
        if (auto* boards = m_networkRoomScript.Get()) boards->SwitchPanel(Orvek_UI_NetworkRoom::WAIT);
    });
}
