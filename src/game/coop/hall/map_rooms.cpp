/*
 * Runs two boards of the world map: a browser listing the open rooms of the chosen mission, and a
 * hall showing the members of the room the player is in. While open, the browser asks for rooms on
 * a timer, keeps the filtered reply in roomList and remembers the selection by index and by host
 * name. GetSelectedRoomID hands that choice to the hall's RunJoinRoom. The hall binds its
 * listeners once per connection, makes or joins a room under a time-out and then refreshes its
 * member rows on a timer. Its Exit leaves the room and runs the browser again.
 */
#include "game/coop/hall/map_rooms.h"

#include <algorithm>

#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "game/coop/command_handler.h"
#include "game/coop/hall/start.h"
#include "game/coop/rooms.h"
#include "game/coop/session.h"
#include "game/core/world/timer.h"
#include "game/screens/flow/ray_screen.h"
#include "game/screens/flow/world_map.h"
#include "game/ui/touch/iphone_input_mgr.h"
#include "net/requests.h"

ENGINE_COMPONENT(RoomInfoBar);
ENGINE_COMPONENT(Orvek_Network_Room);
ENGINE_COMPONENT(Orvek_Network_Room_NewRoom);

namespace {

constexpr const char* kFont = "OrvekFont_Mission";
constexpr glm::vec3 kFlat{-90, 0, 0};

void Write(const engine::Handle<engine::Object>& at, const std::string& text, float space, float cell) {
    flow::WriteText(at.Get(), kFont, text, space, cell, kFlat, 1);
}

/// Two digits at the end of a name, as a number; -1 without them.
int TrailingNumber(const std::string& name) {
    if (name.size() < 2) return -1;
    const std::string tail = name.substr(name.size() - 2);
    if (!std::isdigit(static_cast<unsigned char>(tail[0])) || !std::isdigit(static_cast<unsigned char>(tail[1])))
        return -1;
    // Both characters are digits here, so stoi cannot throw and the result lies between 0 and 99:
    // a name ending in "07" gives 7.
    return std::stoi(tail);
}

constexpr const char* kLookingForRooms = "Looking for rooms...";
constexpr const char* kNoRooms = "No open rooms. Create one!";

}  // namespace

// One row type serves both boards: the browser writes hostName and playerNumber, the hall writes
// userName, playerLevel and gearLevel.
void RoomInfoBar::Describe(engine::Schema& s) {
    s.Field("hostName", hostName);
    s.Field("playerNumber", playerNumber);
    s.Field("userName", userName);
    s.Field("playerLevel", playerLevel);
    s.Field("gearLevel", gearLevel);
}

// The room browser ---------------------------------------------------------------------------------------------

void Orvek_Network_Room::Describe(engine::Schema& s) {
    s.Field("roomHallObj", roomHallObj);
    s.Field("cmr", cmr);
    s.Field("cmrZRange", cmrZRange);
    s.Field("astrictRay", astrictRay);
    s.Field("selectBar", selectBar);
    s.Field("fnt_ROOMS", fnt_ROOMS);
    s.Field("fnt_Host", fnt_Host);
    s.Field("fnt_Players", fnt_Players);
    s.Field("infoBars", infoBars);
}

void Orvek_Network_Room::OnCreate() { coop::EnsureTimer(); }

// The texts are made when the board first opens: a map whose co-op boards stay shut makes none, and draws no
// chance for them, so a solo game goes as it would without them.
void Orvek_Network_Room::MakeTexts() {
    // Run and ShowRoomList both call this, and without the flag each call would create another
    // ListNote.
    if (textsMade) return;
    textsMade = true;
    Write(fnt_ROOMS, "ROOMS", 0.02f, 0.8f);
    Write(fnt_Host, "Host", 0.01f, 0.6f);
    Write(fnt_Players, "Players", 0.01f, 0.6f);
    for (auto& bar : infoBars)
        if (RoomInfoBar* row = bar.Get()) {
            Write(row->hostName, "", 0.01f, 0.5f);
            Write(row->playerNumber, "", 0.01f, 0.5f);
        }
    // The note stands in the middle one of the rows that the window shows, across both columns and clear of the
    // scroll bar at their right.
    const size_t middle = std::min<size_t>(2, infoBars.size() - 1);
    // With no bars, size() - 1 wraps to a huge number and middle becomes 2, so the empty test has
    // to come before the index. Two bars give the second one, five the third.
    RoomInfoBar* row = infoBars.empty() ? nullptr : infoBars[middle].Get();
    engine::Object* host = row ? row->hostName.Get() : nullptr;
    // Without a host text in that row the note is never made, and Note then writes nothing.
    if (!host) return;
    engine::Object* made = host->GetWorld().CreateObject("ListNote", host->Parent());
    made->SetLayer(host->Layer());
    made->SetLocalScale(host->LocalScale());
    made->SetLocalPosition({0.6f, host->LocalPosition().y, host->LocalPosition().z});
    note = made;
}

void Orvek_Network_Room::Note(const std::string& text) {
    if (note.Get()) Write(note, text, 0.01f, 0.36f);
}

// Drops null rooms and names without a first field, since an empty optional equals no number.
// Callers may therefore use each returned room without a null test.
net::RoomList Orvek_Network_Room::OfDifficulty(const net::RoomList& rooms, int difficulty) {
    net::RoomList kept;
    for (const auto& room : rooms)
        if (room && Orvek_RoomManager::NameField(room->Name(), 0) == difficulty) kept.push_back(room);
    return kept;
}

void Orvek_Network_Room::Run() {
    MakeTexts();
    net::RNetObject* object = Orvek_Network::Instance().RNetObjectInstance();
    // Run is called by the map button and again by the hall's Exit, so the listener is added only
    // when the connection has changed.
    if (object && boundTo != object) {
        boundTo = object;
        object->AddEventListener(net::RNetEventRoom::GET_ROOM_LIST,
                                 net::Listen<&Orvek_Network_Room::OnGetRoomList>(this));
    }
    // Removing first leaves one request step, however often Run is called.
    Orvek_Timer::GetInstance().Remove({this, "RequestRoomList", nullptr});
    Orvek_Timer::GetInstance().Add(1, {this, "RequestRoomList", [this] { return RequestRoomList(); }});
    flow::SetActive(roomHallObj.Get(), true);
    // Clears rows left from an earlier opening. ShowRoomList writes the "no rooms" note for an
    // empty list, so the note about looking has to be written after it.
    if (roomList) ShowRoomList({});
    Note(kLookingForRooms);
}

bool Orvek_Network_Room::RequestRoomList() {
    if (net::RNetObject* object = Orvek_Network::Instance().RNetObjectInstance()) {
        // Asks for page 0 with 10 rooms: this board scrolls through one list and turns no pages.
        net::GetRoomListRequest request(Orvek_RoomManager::NORMAL, 0, 10, net::RoomDragListCmd::not_full_not_game);
        object->Send(request);
    }
    return true;
}

void Orvek_Network_Room::OnGetRoomList(const net::RNetEventData& event) {
    // The reply carries quick-match rooms too when the quick game asked; only normal rooms of this mission count.
    net::RoomList rooms;
    for (const auto& room : OfDifficulty(event.GetRoomList("roomList"), Orvek_UI_Map::multiRoomDifficulty))
        if (Orvek_RoomManager::NameField(room->Name(), 1) == Orvek_RoomManager::NORMAL) rooms.push_back(room);
    // Only filtered rooms are stored, so an index into roomList is also the row's index on the
    // board.
    ShowRoomList(rooms);
}

// Replaces the list, carries the selection over to it and rewrites the rows. It runs for each
// reply, so the player's choice has to survive a list that has changed its order or length.
void Orvek_Network_Room::ShowRoomList(const net::RoomList& rooms) {
    MakeTexts();
    roomList = rooms;
    const int count = static_cast<int>(rooms.size());
    // Five rows fit without scrolling and each further one adds 0.6: 5 rooms give 0, 8 rooms give
    // 3 * 0.6 = 1.8.
    cmrZRange.y = std::max(0.0f, static_cast<float>(count - 5) * 0.6f);
    if (count == 0) {
        selectIndex = -1;
        selectHostName.clear();
        flow::SetActive(selectBar.Get(), false);
    } else {
        // The selected host is looked up by name, as the room may have moved: with B selected and
        // a new order of C, A, B, keep becomes 2. If that host is gone, or nothing was selected,
        // the first room is taken.
        int keep = 0;
        if (selectIndex >= 0)
            for (int i = 0; i < count; ++i)
                if (rooms[i]->CreaterName() == selectHostName) {
                    keep = i;
                    break;
                }
        selectIndex = keep;
        selectHostName = rooms[keep]->CreaterName();
        RoomInfoBar* row = keep < static_cast<int>(infoBars.size()) ? infoBars[keep].Get() : nullptr;
        engine::Object* text = row ? row->hostName.Get() : nullptr;
        // A room beyond the last bar has no text to stand at; Select then gets null and leaves the
        // bar where it was.
        Select(keep, text ? text->Parent() : nullptr);
    }
    // Blanks all rows first, or a shorter list would leave old hosts below its end.
    for (auto& bar : infoBars)
        if (RoomInfoBar* row = bar.Get()) {
            Write(row->hostName, "", 0.01f, 0.5f);
            Write(row->playerNumber, "", 0.01f, 0.5f);
        }
    for (int i = 0; i < std::min(count, static_cast<int>(infoBars.size())); ++i)
        if (RoomInfoBar* row = infoBars[i].Get()) {
            Write(row->hostName, rooms[i]->CreaterName(), 0.01f, 0.5f);
            Write(row->playerNumber, std::to_string(rooms[i]->UserCount()), 0.01f, 0.5f);
        }
    Note(count == 0 ? kNoRooms : "");
}

// Callers set selectHostName themselves. Changing the index alone would not last, because the next
// reply restores the selection by name.
void Orvek_Network_Room::Select(int index, engine::Object* at) {
    selectIndex = index;
    engine::Object* bar = selectBar.Get();
    if (!bar) return;
    if (at) bar->SetPosition(at->Position());
    bar->SetActive(true);
}

// Gives -1 when nothing is selected, no list has come or the index is past its end; RunJoinRoom
// refuses negative ids.
int Orvek_Network_Room::GetSelectedRoomID() const {
    if (selectIndex < 0 || !roomList || selectIndex >= static_cast<int>(roomList->size())) return -1;
    return (*roomList)[selectIndex]->Id();
}

void Orvek_Network_Room::OnUpdate() {
    engine::Object* cam = cmr.Get();
    engine::Object* hall = roomHallObj.Get();
    // The list is drawn by its own camera through a window in the board, so it shows only with the board.
    const bool shown = hall && hall->ActiveInHierarchy();
    if (cam && cam->ActiveSelf() != shown) cam->SetActive(shown);
    if (!roomList || !cam || !shown) return;
    auto* camera = cam->GetComponentInChildren<engine::Camera>();
    if (!camera) return;
    const uint32_t mask = engine::LayerMask::GetMask({"UI2"});
    const glm::vec3 at = cam->Position();
    for (const UITouchInner& t : iPhoneInputMgr::MockTouches()) {
        engine::Ray ray = camera->ScreenPointToRay(glm::vec3(t.position, 0));
        const glm::vec3 o = ray.origin;
        // astrictRay holds the window's limits relative to the camera: x and y bound the ray's x,
        // z and w its z. Since they are added to the camera's position, the window follows it as
        // the list scrolls.
        if (o.x < at.x + astrictRay.x || o.x > at.x + astrictRay.y || o.z < at.z + astrictRay.z ||
            o.z > at.z + astrictRay.w)
            continue;
        // A moving finger drags the scroll bar and a new touch picks a row; other phases do
        // nothing here.
        if (t.phase != flow::kMoved && t.phase != flow::kBegan) continue;
        auto hit = engine::Physics::Raycast(ray.origin, ray.direction, 2, mask);
        if (!hit || !hit->object) continue;
        const std::string& name = hit->name;
        if (t.phase == flow::kMoved && name == "SM_MINIMAP_MAP01_Network_room_rollingBar") {
            // Turns the touch's z, measured from the camera, into 0 to 1: -1.5 gives 0, 0.1 gives
            // 1.6 / 3.2 = 0.5 and 1.7 gives 1. Beyond that the clamp holds it at the ends.
            const float t01 = std::clamp((hit->point.z - at.z + 1.5f) / 3.2f, 0.0f, 1.0f);
            if (engine::Object* parent = hit->object->Parent())
                if (engine::Object* ball = parent->Find("rollBall")) {
                    glm::vec3 p = ball->LocalPosition();
                    // The ball's z runs from -1.9 to 2.0 along the bar; halfway it stands at -1.9
                    // + 1.95 = 0.05.
                    ball->SetLocalPosition({p.x, p.y, -1.9f + 3.9f * t01});
                }
            glm::vec3 p = cam->LocalPosition();
            // The same fraction moves the camera between the ends of cmrZRange: from 0 to 1.8,
            // halfway is 0.9. When both ends are equal the list does not scroll.
            cam->SetLocalPosition({p.x, p.y, cmrZRange.x + (cmrZRange.y - cmrZRange.x) * t01});
        } else if (t.phase == flow::kBegan && flow::StartsWith(name, "SM_MINIMAP_MAP01_Network_RoomInfo_Collider")) {
            // Colliders count from 01 and rooms from 0, so "03" is room 2. A name without two
            // digits gives -2 and is skipped, as is a row with no room.
            const int row = TrailingNumber(name) - 1;
            if (row < 0 || row >= static_cast<int>(roomList->size())) continue;
            // Stored so that the next ShowRoomList finds this room again by its host.
            selectHostName = (*roomList)[row]->CreaterName();
            Select(row, hit->object);
        }
    }
}

void Orvek_Network_Room::Exit() {
    net::RNetObject* object = Orvek_Network::Instance().RNetObjectInstance();
    // The listener is taken off only if the connection is still the one it was added to.
    if (object && object == boundTo)
        object->RemoveEventListener(net::RNetEventRoom::GET_ROOM_LIST,
                                    net::Listen<&Orvek_Network_Room::OnGetRoomList>(this));
    // Cleared even when the connection has changed, so the next Run binds again.
    boundTo = nullptr;
    Orvek_Timer::GetInstance().Remove({this, "RequestRoomList", nullptr});
    flow::SetActive(roomHallObj.Get(), false);
}

void Orvek_Network_Room::OnDestroy() { Exit(); }

// The room hall -------------------------------------------------------------------------------------------------

void Orvek_Network_Room_NewRoom::Describe(engine::Schema& s) {
    s.Field("cfgScene", cfgScene);
    s.Field("scriptRoom", scriptRoom);
    s.Field("roomCreateHallObj", roomCreateHallObj);
    s.Field("fnt_USER", fnt_USER);
    s.Field("fnt_Level", fnt_Level);
    s.Field("fnt_GearLevel", fnt_GearLevel);
    s.Field("btnStartObj", btnStartObj);
    s.Field("indicationObj", indicationObj);
    s.Field("infoBars", infoBars);
}

void Orvek_Network_Room_NewRoom::OnCreate() { coop::EnsureTimer(); }

void Orvek_Network_Room_NewRoom::MakeTexts() {
    if (textsMade) return;
    textsMade = true;
    Write(fnt_USER, "User", 0.01f, 0.6f);
    Write(fnt_Level, "Level", 0.01f, 0.6f);
    Write(fnt_GearLevel, "Gear Lv.", 0.01f, 0.6f);
    for (auto& bar : infoBars)
        if (RoomInfoBar* row = bar.Get()) {
            Write(row->userName, "", 0, 0.5f);
            Write(row->playerLevel, "", 0, 0.5f);
            Write(row->gearLevel, "", 0, 0.5f);
        }
}

// Called for both making and joining a room. On a connection already bound it stops after the
// texts; on a new one it first clears the handlers and the timer step of the old one, which would
// otherwise be there twice.
void Orvek_Network_Room_NewRoom::Register() {
    MakeTexts();
    net::RNetObject* object = Orvek_Network::Instance().RNetObjectInstance();
    if (!object || boundTo == object) return;
    Unregister();
    boundTo = object;
    object->AddEventListener(net::RNetEventRoom::ROOM_CREATION,
                             net::Listen<&Orvek_Network_Room_NewRoom::OnRoomCreation>(this));
    object->AddEventListener(net::RNetEventRoom::ROOM_JOIN, net::Listen<&Orvek_Network_Room_NewRoom::OnJoinRoom>(this));
    object->AddEventListener(net::RNetEventRoom::USER_EXIT_ROOM,
                             net::Listen<&Orvek_Network_Room_NewRoom::OnUserExitRoom>(this));
    auto& commands = Orvek_CommandHandler::Instance();
    commands.AddHandlerFunc(Orvek_Command::START_GAME,
                            Orvek_CommandHandler::Handler<&Orvek_Network_Room_NewRoom::OnStartGame>(this));
    commands.AddHandlerFunc(Orvek_Command::KICK_PLAYER,
                            Orvek_CommandHandler::Handler<&Orvek_Network_Room_NewRoom::OnKickPlayer>(this));
    Orvek_Timer::GetInstance().Add(1, {this, "UpdateRoomInfo", [this] { return UpdateRoomInfo(); }});
}

void Orvek_Network_Room_NewRoom::Unregister() {
    // Comes before the boundTo test, so the member step is removed even when nothing is bound.
    Orvek_Timer::GetInstance().Remove({this, "UpdateRoomInfo", nullptr});
    if (!boundTo) return;
    // Command handlers are removed by owner whichever connection is current, while the listeners
    // below need the connection they were added to.
    Orvek_CommandHandler::Instance().RemoveHandlersOf(this);
    net::RNetObject* object = Orvek_Network::Instance().RNetObjectInstance();
    if (object == boundTo) {
        object->RemoveEventListener(net::RNetEventRoom::ROOM_CREATION,
                                    net::Listen<&Orvek_Network_Room_NewRoom::OnRoomCreation>(this));
        object->RemoveEventListener(net::RNetEventRoom::ROOM_JOIN,
                                    net::Listen<&Orvek_Network_Room_NewRoom::OnJoinRoom>(this));
        object->RemoveEventListener(net::RNetEventRoom::USER_EXIT_ROOM,
                                    net::Listen<&Orvek_Network_Room_NewRoom::OnUserExitRoom>(this));
    }
    boundTo = nullptr;
}

// Takes off both time-outs, because a join may be started while a creation is still pending, or
// the other way round, and the older one would then call Exit on the new attempt.
void Orvek_Network_Room_NewRoom::RemoveTimeOuts() {
    Orvek_Timer::GetInstance().Remove({this, "TimeOut_OnRoomCreation", nullptr});
    Orvek_Timer::GetInstance().Remove({this, "TimeOut_OnRoomJoin", nullptr});
}

void Orvek_Network_Room_NewRoom::RunNewRoom() {
    if (!Orvek_Network::Instance().RNetObjectInstance()) return;
    Register();
    // The difficulty and NORMAL are the two values by which the browser's OnGetRoomList picks
    // rooms.
    Orvek_RoomManager::Instance().CreateRoom("random", Orvek_UI_Map::multiRoomDifficulty, Orvek_RoomManager::NORMAL);
    flow::SetActive(indicationObj.Get(), true);
    coop::CoopStart::HandWaves(cfgScene);
    RemoveTimeOuts();
    // Without an answer in time Exit brings the list back. The lambda returns false so that it
    // runs once.
    Orvek_Timer::GetInstance().Add(6, {this, "TimeOut_OnRoomCreation", [this] {
                                           Exit();
                                           return false;
                                       }});
}

// Returns true once a join has been asked for, not when it has succeeded; the outcome comes to
// OnJoinRoom. The map hides the room list only on true.
bool Orvek_Network_Room_NewRoom::RunJoinRoom(int roomID) {
    engine::log::Info("RunJoinRoom : {}", roomID);
    if (roomID < 0 || !Orvek_Network::Instance().RNetObjectInstance()) return false;
    engine::log::Info("RunJoinRoom");
    Register();
    Orvek_RoomManager::Instance().JoinRoom(roomID);
    flow::SetActive(indicationObj.Get(), true);
    coop::CoopStart::HandWaves(cfgScene);
    RemoveTimeOuts();
    Orvek_Timer::GetInstance().Add(6, {this, "TimeOut_OnRoomJoin", [this] {
                                           Exit();
                                           return false;
                                       }});
    return true;
}

// A successful creation opens nothing here; the hall appears in OnJoinRoom, when the join reply
// arrives.
void Orvek_Network_Room_NewRoom::OnRoomCreation(const net::RNetEventData& event) {
    Orvek_Timer::GetInstance().Remove({this, "TimeOut_OnRoomCreation", nullptr});
    flow::SetActive(indicationObj.Get(), false);
    // A refused room has no join to follow: back to the list, or the player would face an empty mask.
    if (event.GetInt("result").value_or(-1) != 0) Exit();
}

void Orvek_Network_Room_NewRoom::OnJoinRoom(const net::RNetEventData& event) {
    Orvek_Timer::GetInstance().Remove({this, "TimeOut_OnRoomJoin", nullptr});
    // A missing result reads as -1 and is treated like a refusal: Exit also hides the indication
    // and brings the list back.
    if (event.GetInt("result").value_or(-1) != 0) {
        Exit();
        return;
    }
    flow::SetActive(indicationObj.Get(), false);
    flow::SetActive(roomCreateHallObj.Get(), true);
    // Only the room's master gets the start button, and PushToStart checks the same condition
    // again.
    flow::SetActive(btnStartObj.Get(), Orvek_RoomManager::Instance().IsItMyRoom());
    coop::SendMemberLevels();
    // Fills the rows at once instead of leaving them blank until the timer's first pass.
    UpdateRoomInfo();
}

// Blanks the rows, then writes one per member, so those who left disappear. Without a user list
// the rows stay blank, and true is returned all the same so that the step goes on.
bool Orvek_Network_Room_NewRoom::UpdateRoomInfo() {
    MakeTexts();
    for (auto& bar : infoBars)
        if (RoomInfoBar* row = bar.Get()) {
            Write(row->userName, "", 0, 0.5f);
            Write(row->playerLevel, "", 0, 0.5f);
            Write(row->gearLevel, "", 0, 0.5f);
        }
    userList = Orvek_RoomManager::Instance().GetUserList();
    if (!userList) return true;
    for (int i = 0; i < std::min(static_cast<int>(userList->size()), static_cast<int>(infoBars.size())); ++i) {
        RoomInfoBar* row = infoBars[i].Get();
        const net::RNetUser* user = (*userList)[i].get();
        // A missing bar or user leaves its row blank and the others in place, so row i still
        // stands for userList entry i.
        if (!row || !user) continue;
        Write(row->userName, user->Name(), 0, 0.5f);
        Write(row->playerLevel,
              std::to_string(coop::MemberVariable(*user, net::RNetUserVarType::UserLevel, "userLevel")), 0, 0.5f);
        Write(row->gearLevel,
              std::to_string(coop::MemberVariable(*user, net::RNetUserVarType::UserGearLevel, "userGearLevel")), 0,
              0.5f);
    }
    return true;
}

void Orvek_Network_Room_NewRoom::PushToStart() {
    auto& manager = Orvek_RoomManager::Instance();
    // Started guards against a second press sending START_GAME twice.
    if (!manager.IsItMyRoom() || coop::CoopStart::Started()) return;
    manager.StartGame();
    Orvek_CommandHandler::Instance().Send(Orvek_Command::START_GAME);
    engine::log::Info("StartGame");
    // The master starts here directly; the other members start through OnStartGame when the
    // command reaches them.
    coop::CoopStart::Run(coop::CoopStart::kFromMap);
}

bool Orvek_Network_Room_NewRoom::OnStartGame(Orvek_CommandDatas&) {
    engine::log::Info("StartGame");
    coop::CoopStart::Run(coop::CoopStart::kFromMap);
    return true;
}

void Orvek_Network_Room_NewRoom::PushToKickPlayer(int index) {
    // Index 0 is refused along with negative ones, so the first row cannot be kicked: with three
    // members only 1 and 2 pass. userList is the list last written to the rows, so the index means
    // the row the player sees.
    if (index <= 0 || !userList || index >= static_cast<int>(userList->size())) return;
    if (!Orvek_RoomManager::Instance().IsItMyRoom() || !(*userList)[index]) return;
    Orvek_CommandHandler::Instance().Send(Orvek_Command::KICK_PLAYER, (*userList)[index]->Id(), {});
}

bool Orvek_Network_Room_NewRoom::OnKickPlayer(Orvek_CommandDatas& payload) {
    // Only the master's command counts; Exit then leaves the room and reopens the browser.
    if (payload.m_sender && payload.m_sender->Id() == Orvek_RoomManager::Instance().GetRoomMasterID()) Exit();
    return false;
}

void Orvek_Network_Room_NewRoom::OnUserExitRoom(const net::RNetEventData& event) {
    auto user = event.GetUser("user");
    if (!user || user->Id() == Orvek_UserManager::Instance().GetMySelfID()) return;
    // The creator's exit, matched by name, ends the room for the rest. Other departures show up
    // with the next UpdateRoomInfo.
    if (user->Name() == Orvek_RoomManager::Instance().GetRoomCreatorName()) Exit();
}

void Orvek_Network_Room_NewRoom::Exit() {
    engine::log::Info("Exit");
    // Unbinding comes before LeaveRoom, so events caused by leaving do not come back to this hall.
    Unregister();
    RemoveTimeOuts();
    flow::SetActive(indicationObj.Get(), false);
    flow::SetActive(roomCreateHallObj.Get(), false);
    // Exit also follows a refused or timed-out attempt, when there may be no room to leave.
    if (Orvek_RoomManager::Instance().CurrentRoom()) Orvek_RoomManager::Instance().LeaveRoom();
    if (Orvek_Network_Room* browser = scriptRoom.Get()) browser->Run();
}

// Takes off what refers to this component and no more: unlike Exit it neither leaves the room nor
// runs the browser, so a room already joined is kept.
void Orvek_Network_Room_NewRoom::OnDestroy() {
    Unregister();
    RemoveTimeOuts();
}
