#pragma once
// The room services over the connection's room model, and the members of a co-op dungeon with their avatars.
// Both are process-wide and bound to the session's connection by Orvek_Network::Initialize; without a connection
// or a room every query answers false, -1, an empty text or none.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "net/connection.h"

class Orvek_RoomManager {
public:
    /// A room's name carries its difficulty and type: "5|1|".
    enum RoomDifficulty { NONE = 0, KNIGHT = 1, HERO = 2, MARTYR = 3, COUNT = 4, LV3 = 5, LV10, LV24, LV38, LV40 };
    enum RoomType { TYPE_NONE = 0, NORMAL = 1, QUICK_MATCH = 2 };
    static constexpr int m_maxUserCount = 3;

    static Orvek_RoomManager& Instance();
    bool Initialize(net::RNetObject* object);
    void Unbind(net::RNetObject* object);

    /// The name argument only has to be non-empty; the room's name is made from difficulty and type.
    bool CreateRoom(const std::string& name, int difficulty, int type);
    static std::string GenerateRoomName(int difficulty, int type);
    bool JoinRoom(int roomId);
    bool LeaveRoom();
    bool StartGame();
    int GetRoomMasterID() const;
    std::string GetRoomCreatorName() const;
    int GetRoomDifficulty(const net::RNetRoom* room) const;
    int GetRoomType(const net::RNetRoom* room) const;
    int GetRoomUserCount(const net::RNetRoom* room) const;
    int GetRoomMaxUserCount(const net::RNetRoom* room) const;
    bool IsItMyRoom() const;
    bool IsGaming() const;
    std::shared_ptr<net::RNetRoom> CurrentRoom() const;
    std::optional<std::vector<std::shared_ptr<net::RNetUser>>> GetUserList() const;
    /// The field of a room name, or none when it is missing or not a number.
    static std::optional<int> NameField(const std::string& name, int index);

    net::RNetObject* m_qNetObject = nullptr;
};

/// One member of the dungeon: its user id and its avatar.
class Orvek_User {
public:
    Orvek_User(int userId, engine::Object* avatar) : id(userId), avatar(avatar) {}
    int Id() const { return id; }
    engine::Object* Obj() const { return avatar.Get(); }
    /// Alive unless its model is playing "Death01"; a member with no model or no clip player counts as alive.
    bool IsAlive() const;

private:
    int id;
    engine::Handle<engine::Object> avatar;
};

class Orvek_UserManager {
public:
    static Orvek_UserManager& Instance();
    bool Initialize(net::RNetObject* object);
    void Unbind(net::RNetObject* object);

    /// Adds a member whose avatar has been made; false when the id is a member already or before Initialize.
    bool Add(int userId, engine::Object* avatar);
    bool Remove(int userId);
    bool IsUserExisted(int userId) const { return members.count(userId) != 0; }
    bool IsItMe(const engine::Object* obj) const;
    int GetUserID(const engine::Object* obj) const;
    engine::Object* GetUserObject(int userId) const;
    const Orvek_User* GetOrvekUser(const engine::Object* obj) const;
    std::optional<std::vector<int>> GetUserIDList() const;
    int GetMySelfID() const;
    std::shared_ptr<net::RNetUser> GetMySelf() const;
    const std::map<int, Orvek_User>& Members() const { return members; }
    void Clear() { members.clear(); }

    net::RNetObject* m_qNetObject = nullptr;

private:
    std::map<int, Orvek_User> members;
};
