#pragma once
// The world map's room browser and room hall. The browser lists, every second, the open normal rooms of the
// chosen mission (a room of another mission would start another quest) in a scrollable list whose selection
// follows its host across refreshes. The hall makes a room or joins the chosen one, shows its members with their
// levels every second, and lets the room master start the mission or send a member away. Both register their
// listeners once, remove them on Exit and when the map goes, and their time-outs die with them.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/schema.h"
#include "game/coop/commands.h"
#include "net/event_data.h"
#include "net/room_model.h"

namespace engine {
class TextAsset;
class Camera;
}  // namespace engine

/// One row of a list: the spots where its texts are written.
class RoomInfoBar : public engine::Component {
public:
    engine::Handle<engine::Object> hostName, playerNumber;            // browser rows
    engine::Handle<engine::Object> userName, playerLevel, gearLevel;  // hall rows
    void Describe(engine::Schema& schema) override;
};

class Orvek_Network_Room : public engine::Component {
public:
    engine::Handle<engine::Object> roomHallObj;
    engine::Handle<engine::Object> cmr;           // the list camera; scrolling moves it along its local z
    glm::vec2 cmrZRange{0, 0};                    // scroll range of the list camera's local z
    glm::vec4 astrictRay{-4.8f, 4, -1.5f, 1.7f};  // touch area round the list camera: x from, x to, z from, z to
    engine::Handle<engine::Object> selectBar;
    engine::Handle<engine::Object> fnt_ROOMS, fnt_Host, fnt_Players;
    std::vector<engine::Handle<RoomInfoBar>> infoBars;

    std::optional<net::RoomList> roomList;  // none until the first reply
    int selectIndex = -1;
    std::string selectHostName;

    void Describe(engine::Schema& schema) override;

    void Run();
    void Exit();
    int GetSelectedRoomID() const;
    bool RequestRoomList();
    void OnGetRoomList(const net::RNetEventData& event);
    /// Shows a list: the rows, the scroll range and the selection kept by host.
    void ShowRoomList(const net::RoomList& rooms);
    /// The rooms that a player of this difficulty may join, in the list's order.
    static net::RoomList OfDifficulty(const net::RoomList& rooms, int difficulty);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void Select(int index, engine::Object* at);
    void MakeTexts();
    /// A line across the middle of the list, which says whether the list is still awaited or has no room.
    void Note(const std::string& text);
    const void* boundTo = nullptr;
    bool textsMade = false;
    engine::Handle<engine::Object> note;
};

class Orvek_Network_Room_NewRoom : public engine::Component {
public:
    std::shared_ptr<engine::TextAsset> cfgScene;
    engine::Handle<Orvek_Network_Room> scriptRoom;
    engine::Handle<engine::Object> roomCreateHallObj;
    engine::Handle<engine::Object> fnt_USER, fnt_Level, fnt_GearLevel;
    engine::Handle<engine::Object> btnStartObj, indicationObj;
    std::vector<engine::Handle<RoomInfoBar>> infoBars;
    std::optional<std::vector<std::shared_ptr<net::RNetUser>>> userList;

    void Describe(engine::Schema& schema) override;

    void RunNewRoom();
    bool RunJoinRoom(int roomID);
    void Exit();
    void PushToStart();
    void PushToKickPlayer(int index);

    void OnRoomCreation(const net::RNetEventData& event);
    void OnJoinRoom(const net::RNetEventData& event);
    void OnUserExitRoom(const net::RNetEventData& event);
    bool OnStartGame(Orvek_CommandDatas& payload);
    bool OnKickPlayer(Orvek_CommandDatas& payload);
    bool UpdateRoomInfo();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Register();
    void Unregister();
    void RemoveTimeOuts();
    void MakeTexts();
    /// A line across the middle of the list, which says whether the list is still awaited or has no room.
    void Note(const std::string& text);
    const void* boundTo = nullptr;
    bool textsMade = false;
    engine::Handle<engine::Object> note;
};
