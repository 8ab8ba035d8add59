/*
 * Runs the three room boards: one makes a room of a chosen difficulty, one lists rooms and joins
 * them, one waits with the members until the master starts. A press gives feedback or selects, a
 * release sends the request, and the reply arrives through the listeners set in Listen. Making and
 * joining a room both end in ROOM_JOIN, which takes the visible board to the waiting board through
 * Leave and SwitchPanel. m_isPanelLocking holds touches back during clips and waits, while timer
 * steps keep the list and the members fresh. The steps and listeners hold plain pointers to their
 * board, so OnDestroy must remove them.
 */
#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "game/coop/command_handler.h"
#include "game/coop/hall/lobby.h"
#include "game/coop/hall/start.h"
#include "game/coop/rooms.h"
#include "game/coop/session.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/world/timer.h"
#include "game/screens/flow/ray_screen.h"
#include "net/requests.h"

ENGINE_COMPONENT(Orvek_UI_NetworkRoomDifficulty);
ENGINE_COMPONENT(Orvek_UI_NetworkRoomPreview);
ENGINE_COMPONENT(Orvek_UI_NetworkRoomWait);

namespace {

constexpr glm::vec3 kFlat{-90, 0, 0};

void Write(engine::Object* at, const std::string& text) {
    flow::WriteText(at, "OrvekFont_C_UI", text, 0.02f, 0.4f, kFlat, 1);
}

void WriteChild(engine::Object* row, const char* child, const std::string& text) {
    if (row) Write(row->Find(child), text);
}

/// Moves a highlight out of sight, as the boards hide theirs.
void Park(engine::Object* mark) {
    // The mark stays active, so giving it a row's position is all it takes to show it again.
    if (mark) mark->SetLocalPosition({0, std::numeric_limits<float>::max(), 0});
}

constexpr const char* kAwaitingPage = "Looking for rooms...";
constexpr const char* kEmptyPage = "No open rooms yet. Make a New Room!";

}  // namespace

// The difficulty board ----------------------------------------------------------------------------------------

void Orvek_UI_NetworkRoomDifficulty::Describe(engine::Schema& s) {
    DescribeBoard(s);
    s.Field("m_knightAnim", m_knightAnim);
    s.Field("m_heroAnim", m_heroAnim);
    s.Field("m_martyrAnim", m_martyrAnim);
    s.Field("m_backAnim", m_backAnim);
    s.Field("m_startAnim", m_startAnim);
    s.Field("m_levelContent", m_levelContent);
}

void Orvek_UI_NetworkRoomDifficulty::OnCreate() {
    m_lastSelectedDifficulty = Orvek_RoomManager::NONE;
    Write(m_levelContent.Get(), "");
    // Binds at once when a session exists already. The switcher's later calls then find the same
    // connection and do nothing, so the listeners are not added twice.
    EnsureBound();
}

// Both branches must name the same events and methods. One that is added but not removed could
// still call the board after it is destroyed.
void Orvek_UI_NetworkRoomDifficulty::Listen(net::RNetObject* object, bool add) {
    auto join = net::Listen<&Orvek_UI_NetworkRoomDifficulty::OnJoinRoom>(this);
    auto creation = net::Listen<&Orvek_UI_NetworkRoomDifficulty::OnRoomCreation>(this);
    if (add) {
        object->AddEventListener(net::RNetEventRoom::ROOM_JOIN, join);
        object->AddEventListener(net::RNetEventRoom::ROOM_CREATION, creation);
    } else {
        object->RemoveEventListener(net::RNetEventRoom::ROOM_JOIN, join);
        object->RemoveEventListener(net::RNetEventRoom::ROOM_CREATION, creation);
    }
}

void Orvek_UI_NetworkRoomDifficulty::OnDestroy() {
    // bFixed is static and outlives the scene. A board destroyed while open gets no End from the
    // switcher, and the flag would stay set for whatever reads it next.
    Orvek_Sys::bFixed = false;
    RemoveSteps({"Back", "PanelDown", "JoinSuccess"});
    Unbind();
}

void Orvek_UI_NetworkRoomDifficulty::SetLevelInfo(int difficulty, int minLevel, int maxLevel) {
    if (difficulty < 0 || difficulty > 3) return;
    m_levelInfoList[difficulty] = {minLevel, maxLevel};
}

// Without a choice from 1 to 3 the text stays as it is. With difficulty 2 chosen and a range of 5
// to 20 it reads "Lv: 5 ~ 20".
void Orvek_UI_NetworkRoomDifficulty::ShowLevel() {
    const int d = m_lastSelectedDifficulty;
    if (d < 1 || d > 3) return;
    Write(m_levelContent.Get(), "Lv: " + std::to_string(m_levelInfoList[d].m_minLevel) + " ~ " +
                                    std::to_string(m_levelInfoList[d].m_maxLevel));
}

// The chosen difficulty survives between openings, but another card may have replaced the ranges
// since, so the text is written again each time.
void Orvek_UI_NetworkRoomDifficulty::Run() {
    ShowLevel();
    LobbyBoard::Run();
}

// Choosing the same card again returns early, so its clip does not restart. Choosing 2 plays the
// card at index 1 and lays down those at 0 and 2.
void Orvek_UI_NetworkRoomDifficulty::ActivateDifficulty(int difficulty) {
    if (difficulty == m_lastSelectedDifficulty) return;
    m_lastSelectedDifficulty = difficulty;
    ShowLevel();
    engine::Object* cards[3] = {m_knightAnim.Get(), m_heroAnim.Get(), m_martyrAnim.Get()};
    for (int i = 0; i < 3; ++i) {
        auto* anim = cards[i] ? cards[i]->GetComponent<engine::Animation>() : nullptr;
        if (!anim) continue;
        if (i == difficulty - 1) {
            anim->Play("Anim_card");
        } else if (engine::AnimationState* state = anim->Find("Anim_card")) {
            // Back to the first frame: the card lies down again.
            anim->Play("Anim_card");
            // The order matters: the time is set and sampled while the clip is playing, so the
            // first frame is applied before Stop.
            state->time = 0;
            anim->Sample();
            anim->Stop();
        }
    }
}

void Orvek_UI_NetworkRoomDifficulty::OnUpdate() {
    // Comes before the lock check because the wait itself holds the lock; behind the check the
    // timeout would never be counted and a missing reply would block the board.
    TickWait();
    if (m_isPanelLocking) return;
    for (const UITouchInner& t : iPhoneInputMgr::MockTouches()) {
        auto hit = LobbyRays::Cast(m_camera.Get(), t);
        if (!hit) continue;
        if (t.phase == flow::kBegan) {
            if (LobbyRays::Hits(hit, m_backAnim) || LobbyRays::Hits(hit, m_startAnim)) {
                Press(LobbyRays::Hits(hit, m_backAnim) ? m_backAnim : m_startAnim);
                return;
            }
            const engine::Handle<engine::Object>* cards[3] = {&m_knightAnim, &m_heroAnim, &m_martyrAnim};
            // Cards are chosen on the press, unlike Back and Start, which act on the release.
            for (int i = 0; i < 3; ++i)
                if (LobbyRays::Hits(hit, *cards[i])) {
                    ActivateDifficulty(i + 1);
                    Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Click);
                }
        } else if (t.phase == flow::kEnded) {
            if (LobbyRays::Hits(hit, m_backAnim)) {
                Leave("Back", [this] {
                    if (auto* boards = m_networkRoomScript.Get()) boards->SwitchPanel(Orvek_UI_NetworkRoom::PREVIEW);
                });
            } else if (LobbyRays::Hits(hit, m_startAnim) && m_lastSelectedDifficulty != Orvek_RoomManager::NONE &&
                       Orvek_Network::Instance().IsLogined()) {
                // Needs a chosen difficulty and a login; otherwise the release does nothing. The
                // board then stays locked until the creation fails, the join succeeds or the wait
                // runs out.
                Orvek_RoomManager::Instance().CreateRoom("random", m_lastSelectedDifficulty, Orvek_RoomManager::NORMAL);
                StartWait();
                return;
            }
        }
    }
}

// Handles failure only, because a room made with success goes on through OnJoinRoom. A reply with
// no result counts as -1 and so as a failure.
void Orvek_UI_NetworkRoomDifficulty::OnRoomCreation(const net::RNetEventData& event) {
    if (event.GetInt("result").value_or(-1) == 0) return;
    m_isPanelLocking = false;
    StopWait();
}

// The room list listens to the same event, so the Enabled check lets only the board on show react.
// A failed or missing result is ignored here, and the running wait then unlocks the board when its
// time is up. StopWait keeps the lock on, which Leave needs until its clip is over.
void Orvek_UI_NetworkRoomDifficulty::OnJoinRoom(const net::RNetEventData& event) {
    if (!Enabled() || event.GetInt("result").value_or(-1) != 0) return;
    StopWait();
    Leave("JoinSuccess", [this] {
        if (auto* boards = m_networkRoomScript.Get()) boards->SwitchPanel(Orvek_UI_NetworkRoom::WAIT);
    });
}

// The room-list board -----------------------------------------------------------------------------------------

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
    Write(m_pageContent.Get(), "1/1");
    if (m_lineColliderList.size() > 1)
        if (engine::Object* column =
                m_lineColliderList[1].Get() ? m_lineColliderList[1]->Find("difficulty") : nullptr) {
            // The note shares the parent, layer, height and depth of the second row's difficulty
            // text, with x set to 0. With fewer than two rows, or no such child, there is no note
            // and Note does nothing.
            engine::Object* made = column->GetWorld().CreateObject("PageNote", column->Parent());
            made->SetLayer(column->Layer());
            // A little smaller than a row's text, so that the longest note stays on the sheet.
            made->SetLocalScale(column->LocalScale() * 0.8f);
            made->SetLocalPosition({0, column->LocalPosition().y, column->LocalPosition().z});
            m_note = made;
        }
    ClearRows();
    // Has to follow the creation of the note above, as Note drops its text while m_note is empty.
    Note(kAwaitingPage);
    Park(m_lightTrans.Get());
    // The poll begins with the board's creation, also while it is hidden; RequestList itself
    // decides whether anything is sent.
    Orvek_Timer::GetInstance().Add(m_previewInfoUpdateInterval,
                                   {this, "RequestList", [this] { return RequestList(); }});
    EnsureBound();
}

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
    // Names the poll as well as the clip steps, since all of them call back into this board.
    RemoveSteps({"RequestList", "Back", "NewRoom", "JoinSuccess", "PanelDown"});
    Unbind();
}

void Orvek_UI_NetworkRoomPreview::ClearRows() {
    for (auto& row : m_lineColliderList)
        for (const char* text : {"host", "difficulty", "players"}) WriteChild(row.Get(), text, "");
}

void Orvek_UI_NetworkRoomPreview::Note(const std::string& text) {
    if (engine::Object* note = m_note.Get()) Write(note, text);
}

// Sends only while the board is shown and connected, but returns true on every path so that the
// poll goes on and picks up a later opening or a new connection. The page size is the number of
// rows: with 5 rows and m_currentPage 2 it asks for the third page of five.
bool Orvek_UI_NetworkRoomPreview::RequestList() {
    net::RNetObject* object = Orvek_Network::Instance().RNetObjectInstance();
    if (Enabled() && object && Orvek_Network::Instance().IsConnected()) {
        net::GetRoomListRequest request(Orvek_RoomManager::NORMAL, m_currentPage,
                                        static_cast<int>(m_lineColliderList.size()),
                                        net::RoomDragListCmd::not_full_not_game);
        object->Send(request);
    }
    return true;
}

// Reads the room's difficulty from field 0 of its name and its kind from field 1. The filter runs
// after the server has cut the pages, so a page can show fewer rooms than it has rows: of 5
// received with 2 dropped, 3 are shown, and the page count stays the server's. With no lobby in
// the scene the list comes out empty.
void Orvek_UI_NetworkRoomPreview::OnGetRoomList(const net::RNetEventData& event) {
    if (!Enabled()) return;
    // Rooms whose difficulty has no scene in this lobby would start nothing, so they are not offered.
    net::RoomList rooms;
    Orvek_UI_Network* lobby = Orvek_UI_Network::Current();
    for (const auto& room : event.GetRoomList("roomList")) {
        if (!room || Orvek_RoomManager::NameField(room->Name(), 1) != Orvek_RoomManager::NORMAL) continue;
        // A name without a readable difficulty becomes 0, which HasScene refuses, so the room is
        // left out.
        const int d = Orvek_RoomManager::NameField(room->Name(), 0).value_or(0);
        if (lobby && lobby->HasScene(d) && d <= Orvek_RoomManager::MARTYR) rooms.push_back(room);
    }
    // The page in the reply becomes the current one, also when it differs from the page last
    // turned to; a reply without one counts as page 0.
    ShowPage(static_cast<int>(event.GetInt("curPage").value_or(0)),
             static_cast<int>(event.GetInt("pageSum").value_or(0)), rooms);
}

void Orvek_UI_NetworkRoomPreview::ShowPage(int page, int pages, const net::RoomList& rooms) {
    m_currentPage = page;
    // At least 1, because Turn divides by it. An empty list with 0 pages therefore reads "1/1".
    m_maxPage = pages == 0 ? 1 : pages;
    // Kept in the order of the rows, so that row i and m_roomList[i] are the same room when
    // JoinSelected looks it up.
    m_roomList = rooms;
    ClearRows();
    Write(m_pageContent.Get(), std::to_string(m_currentPage + 1) + "/" + std::to_string(m_maxPage));
    for (int i = 0; i < std::min(static_cast<int>(rooms.size()), static_cast<int>(m_lineColliderList.size())); ++i) {
        engine::Object* row = m_lineColliderList[i].Get();
        WriteChild(row, "host", rooms[i]->CreaterName());
        WriteChild(row, "difficulty", DifficultyText(Orvek_RoomManager::NameField(rooms[i]->Name(), 0).value_or(0)));
        WriteChild(row, "players", std::to_string(rooms[i]->UserCount()));
    }
    Note(rooms.empty() ? kEmptyPage : "");
    // The selection is a row number and is dropped only when the new list no longer reaches it:
    // with three rooms, row 3 goes and row 2 stays.
    if (m_currentSelectLine >= static_cast<int>(rooms.size())) {
        m_currentSelectLine = -1;
        Park(m_lightTrans.Get());
    }
}

// Only changes the page and blanks the sheet; the next RequestList fetches the rooms. Clearing
// m_roomList keeps a room of the old page from being joined in the meantime.
void Orvek_UI_NetworkRoomPreview::Turn(int by) {
    // Adding m_maxPage keeps the remainder from going negative. With 3 pages, left from page 0
    // gives (0 - 1 + 3) % 3 = 2, and right from page 2 gives (2 + 1 + 3) % 3 = 0.
    m_currentPage = (m_currentPage + by + m_maxPage) % m_maxPage;
    m_roomList.clear();
    ClearRows();
    Note(kAwaitingPage);
    m_currentSelectLine = -1;
    Park(m_lightTrans.Get());
}

// Does nothing without a login or a selected row that has a room. Otherwise the board is locked
// before the request goes out, and OnJoinRoom or the timeout ends the wait.
void Orvek_UI_NetworkRoomPreview::JoinSelected() {
    if (!Orvek_Network::Instance().IsLogined() || m_currentSelectLine < 0 ||
        m_currentSelectLine >= static_cast<int>(m_roomList.size()))
        return;
    StartWait();
    Orvek_RoomManager::Instance().JoinRoom(m_roomList[m_currentSelectLine]->Id());
}

void Orvek_UI_NetworkRoomPreview::OnUpdate() {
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
                    Press(*b);
                    return;
                }
            for (int j = 0; j < static_cast<int>(m_lineColliderList.size()); ++j)
                if (LobbyRays::Hits(hit, m_lineColliderList[j]) && j < static_cast<int>(m_roomList.size())) {
                    m_currentSelectLine = j;
                    // Copies a local position, which puts the light on the row only if both have
                    // the same parent.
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
                    // The switcher's End does not disable boards, so this one disables itself as
                    // the whole set closes.
                    End();
                    if (auto* boards = m_networkRoomScript.Get()) boards->End();
                });
            } else if (LobbyRays::Hits(hit, m_joinAnim)) {
                JoinSelected();
            } else if (LobbyRays::Hits(hit, m_leftArrowAnim) || LobbyRays::Hits(hit, m_rightArrowAnim)) {
                // With a single page a turn would only blank the list and wait for the same page
                // again.
                if (m_maxPage == 1) return;
                Turn(LobbyRays::Hits(hit, m_leftArrowAnim) ? -1 : 1);
            }
        }
    }
}

void Orvek_UI_NetworkRoomPreview::OnJoinRoom(const net::RNetEventData& event) {
    if (!Enabled() || event.GetInt("result").value_or(-1) != 0) return;
    StopWait();
    Leave("JoinSuccess", [this] {
        if (auto* boards = m_networkRoomScript.Get()) boards->SwitchPanel(Orvek_UI_NetworkRoom::WAIT);
    });
}

// The waiting board -------------------------------------------------------------------------------------------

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

// Rows and marks are cleared before the first Refresh, which comes one interval later and would
// leave placeholder texts on show until then.
void Orvek_UI_NetworkRoomWait::OnCreate() {
    Park(m_lightTrans.Get());
    Park(m_kickTrans.Get());
    for (auto& row : m_lineColliderList)
        for (const char* text : {"user", "level", "gear"}) WriteChild(row.Get(), text, "");
    coop::SendMemberLevels();
    Orvek_Timer::GetInstance().Add(m_waitInfoUpdateInterval, {this, "Refresh", [this] { return Refresh(); }});
    EnsureBound();
}

// Works on two places: the commands go to the command handler, the exit event to the connection.
// RemoveHandlersOf takes off both commands at once, so a command added here later needs no removal
// line, while a further event would.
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
        commands.RemoveHandlersOf(this);
        object->RemoveEventListener(net::RNetEventRoom::USER_EXIT_ROOM, exit);
    }
}

void Orvek_UI_NetworkRoomWait::OnDestroy() {
    Orvek_Sys::bFixed = false;
    RemoveSteps({"Refresh", "BackToList", "PanelDown"});
    Unbind();
}

// The start button is settled at each opening, by which time the room has been joined, so only its
// master gets it. The member levels go out again for the same reason: the first sending, in
// OnCreate, may have come before there was a room.
void Orvek_UI_NetworkRoomWait::Run() {
    flow::SetActive(m_startObject.Get(), Orvek_RoomManager::Instance().IsItMyRoom());
    coop::SendMemberLevels();
    LobbyBoard::Run();
}

// Has no Enabled check, unlike the room list's poll, so it also runs while the board is hidden.
// During a lock it skips the round and keeps m_userList as it was, and like that poll it returns
// true throughout to go on.
bool Orvek_UI_NetworkRoomWait::Refresh() {
    if (m_isPanelLocking) return true;
    for (auto& row : m_lineColliderList)
        for (const char* text : {"user", "level", "gear"}) WriteChild(row.Get(), text, "");
    m_userList = Orvek_RoomManager::Instance().GetUserList();
    // The selection goes when there is no member list or the list has become too short: with three
    // members row 3 is dropped and row 2 stays. Both marks are parked with it, so they do not
    // point at an empty row.
    if (!m_userList || m_currentSelectLine >= static_cast<int>(m_userList->size())) {
        m_currentSelectLine = -1;
        Park(m_lightTrans.Get());
        Park(m_kickTrans.Get());
    }
    if (!m_userList) return true;
    // Stops at the shorter of the two lists, so members beyond the last row are not shown.
    for (int i = 0; i < std::min(static_cast<int>(m_userList->size()), static_cast<int>(m_lineColliderList.size()));
         ++i) {
        engine::Object* row = m_lineColliderList[i].Get();
        const net::RNetUser& user = *(*m_userList)[i];
        WriteChild(row, "user", user.Name());
        WriteChild(row, "level",
                   std::to_string(coop::MemberVariable(user, net::RNetUserVarType::UserLevel, "userLevel")));
        WriteChild(row, "gear",
                   std::to_string(coop::MemberVariable(user, net::RNetUserVarType::UserGearLevel, "userGearLevel")));
    }
    return true;
}

// The Back button, a kick and the creator's exit share this one step name, so if two of them
// coincide the later replaces the earlier and the room list opens once.
void Orvek_UI_NetworkRoomWait::BackToList() {
    Leave("BackToList", [this] {
        if (auto* boards = m_networkRoomScript.Get()) boards->SwitchPanel(Orvek_UI_NetworkRoom::PREVIEW);
    });
}

void Orvek_UI_NetworkRoomWait::OnUpdate() {
    // No TickWait is needed ahead of this check, as this board never calls StartWait.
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
            // Counts as zero before the first Refresh or when there is no member list, so no row
            // can be selected then.
            const int shown = m_userList ? static_cast<int>(m_userList->size()) : 0;
            for (int j = 0; j < shown; ++j) {
                if (j >= static_cast<int>(m_lineColliderList.size()) || !m_lineColliderList[j].Get()) break;
                if (!LobbyRays::Hits(hit, m_lineColliderList[j])) continue;
                m_currentSelectLine = j;
                const glm::vec3 at = m_lineColliderList[j].Get()->LocalPosition();
                if (engine::Object* light = m_lightTrans.Get()) light->SetLocalPosition(at);
                // The kick mark is placed only when the master selects somebody else. For other
                // members, and for the master's own row, it is put away.
                if (engine::Object* kick = m_kickTrans.Get()) {
                    if (manager.IsItMyRoom() && (*m_userList)[j]->Id() != Orvek_UserManager::Instance().GetMySelfID())
                        kick->SetLocalPosition(at);
                    else
                        Park(kick);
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
                // Started keeps a second release from starting the game twice; the loop then goes
                // on to the next touch.
                if (!manager.IsItMyRoom() || coop::CoopStart::Started()) continue;
                // Stops further touches, and Refresh with them, while the game starts. The lock is
                // given back only if LobbyStart returns false.
                m_isPanelLocking = true;
                manager.StartGame();
                Orvek_CommandHandler::Instance().Send(Orvek_Command::START_GAME);
                if (!LobbyStart()) m_isPanelLocking = false;
                return;
            }
            // Checks the master, the row and the target again rather than relying on the mark's
            // place, since the room may have changed since the row was selected.
            if (LobbyRays::Hits(hit, m_kickAnim) && m_userList && m_currentSelectLine >= 0 &&
                m_currentSelectLine < static_cast<int>(m_userList->size()) && manager.IsItMyRoom()) {
                const int id = (*m_userList)[m_currentSelectLine]->Id();
                if (id != Orvek_UserManager::Instance().GetMySelfID())
                    Orvek_CommandHandler::Instance().Send(Orvek_Command::KICK_PLAYER, id, {});
            }
        }
    }
}

// Takes the difficulty from the current room and not from the card that was opened, so the quest
// parsed on the card's release is replaced by the right one. A room of difficulty 3 uses the
// lobby's entry at index 2. The result is false without a scene, and otherwise whatever
// CoopStart::Run returns.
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

// There is no Enabled check on purpose of use: members of a quick match start through this board
// while it is hidden.
bool Orvek_UI_NetworkRoomWait::OnStartGame(Orvek_CommandDatas&) {
    LobbyStart();
    return true;
}

// Obeys only the room's master; a command with no sender or from another member is ignored. The
// kicked player leaves the room by this handler, on their own side.
bool Orvek_UI_NetworkRoomWait::OnKickPlayer(Orvek_CommandDatas& payload) {
    if (payload.m_sender && payload.m_sender->Id() == Orvek_RoomManager::Instance().GetRoomMasterID()) {
        Orvek_RoomManager::Instance().LeaveRoom();
        BackToList();
    }
    return false;
}

// The room ends for everyone when its creator goes, which is told by name. Another member's exit
// needs nothing here, as the next Refresh drops the row. The player's own exit is skipped because
// Back and the kick have already called BackToList.
void Orvek_UI_NetworkRoomWait::OnUserExitRoom(const net::RNetEventData& event) {
    if (!Enabled()) return;
    auto user = event.GetUser("user");
    if (!user || user->Id() == Orvek_UserManager::Instance().GetMySelfID()) return;
    if (user->Name() == Orvek_RoomManager::Instance().GetRoomCreatorName()) {
        Orvek_RoomManager::Instance().LeaveRoom();
        BackToList();
    }
}
