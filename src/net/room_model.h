#pragma once
// The client's model of the server's view: the local user, the room it is in, the members and their variables.
// The reply parsers create and change these objects; the game only reads them. The connection owns the current
// room and the local user; a room owns its members list and variables. Objects are shared: the local user is also
// the member entry for me in the current room.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/typed_object.h"

namespace net {

class RNetRoom;

namespace RNetUserVarType {
constexpr int UserLevel = 0;
constexpr int UserGearLevel = 1;
}  // namespace RNetUserVarType

using VariableMap = std::map<int, std::shared_ptr<TypedObject>>;

/// The variables the server keeps for a user or a room, by key.
class RNetVariables {
public:
    const VariableMap& GetVariables() const { return variables; }
    /// Null when the key is not set.
    std::shared_ptr<TypedObject> GetVariable(int key) const;
    void SetVariable(int key, std::shared_ptr<TypedObject> value) { variables[key] = std::move(value); }
    bool ContainsVariable(int key) const { return variables.count(key) != 0; }
    void RemoveUserVariable(int key) { variables.erase(key); }

private:
    VariableMap variables;
};

class RNetUser : public RNetVariables {
public:
    RNetUser(int id, std::string name, bool isItMe = false) : id(id), name(std::move(name)), isItMe(isItMe) {}

    int Id() const { return id; }
    const std::string& Name() const { return name; }
    int SitIndex() const { return sit_index; }
    bool IsItMe() const { return isItMe; }
    void SetIndex(int index) { sit_index = index; }
    bool IsJoinedInRoom(const RNetRoom& room) const;

    std::string ToString() const;

private:
    int id = -1;
    std::string name;
    int sit_index = -1;  // seat in the room, -1 until set
    bool isItMe = false;
};

// The members of one room, in the order they were added.
class RNetUserManager {
public:
    virtual ~RNetUserManager() = default;
    int UserCount() const { return static_cast<int>(usersById.size()); }
    std::vector<std::shared_ptr<RNetUser>> GetUserList() const { return usersById; }
    std::shared_ptr<RNetUser> GetUserById(int id) const;
    bool ContainsUser(const RNetUser& user) const { return ContainsUserId(user.Id()); }
    bool ContainsUserId(int id) const { return GetUserById(id) != nullptr; }
    virtual void AddUser(std::shared_ptr<RNetUser> user);  // keeps an existing member with that id
    void AddUserInternal(std::shared_ptr<RNetUser> user);  // replaces
    virtual void RemoveUser(const RNetUser& user) { RemoveUserById(user.Id()); }
    void RemoveUserById(int id);
    void ClearAll() { usersById.clear(); }

private:
    std::vector<std::shared_ptr<RNetUser>> usersById;
};

class RNetRoom : public RNetVariables {
public:
    RNetRoom(int id, std::string name, int groupId = 0) : id(id), name(std::move(name)), groupId(groupId) {}

    int Id() const { return id; }
    const std::string& Name() const { return name; }
    void SetName(std::string v) { name = std::move(v); }
    int GroupId() const { return groupId; }
    const std::string& CreaterName() const { return creater_name; }
    void SetCreaterName(std::string v) { creater_name = std::move(v); }
    const std::string& Commnet() const { return comment; }
    void SetCommnet(std::string v) { comment = std::move(v); }
    int MaxUsers() const { return maxUsers; }
    void SetMaxUsers(int v) { maxUsers = v; }
    bool IsJoined() const { return isJoined; }
    void SetIsJoined(bool v) { isJoined = v; }
    bool IsGaming() const { return isGaming; }
    void SetIsGaming(bool v) { isGaming = v; }
    bool IsPasswordProtected() const { return isPasswordProtected; }
    void SetIsPasswordProtected(bool v) { isPasswordProtected = v; }
    std::shared_ptr<RNetUser> RoomMaster() const { return room_master; }
    void SetRoomMaster(std::shared_ptr<RNetUser> v) { room_master = std::move(v); }
    int RoomMasterID() const { return room_master_id; }
    void SetRoomMasterID(int v) { room_master_id = v; }
    // Members once joined; before that, the count of the room record.
    int UserCount() const { return isJoined ? userManager.UserCount() : userCount; }
    void SetUserCount(int v) { userCount = v; }

    std::vector<std::shared_ptr<RNetUser>> UserList() const { return userManager.GetUserList(); }
    std::shared_ptr<RNetUser> GetUserById(int userId) const { return userManager.GetUserById(userId); }
    bool ContainsUser(const RNetUser& user) const { return userManager.ContainsUser(user); }
    void AddUser(std::shared_ptr<RNetUser> user) { userManager.AddUser(std::move(user)); }
    void RemoveUser(const RNetUser& user) { userManager.RemoveUser(user); }
    void Joined() { isJoined = true; }

    std::string ToString() const;

private:
    int id;
    std::string name;
    int groupId;
    bool isJoined = false;
    bool isPasswordProtected = false;
    bool isGaming = false;
    std::string creater_name;
    std::string comment;
    int room_master_id = 0;
    std::shared_ptr<RNetUser> room_master;
    RNetUserManager userManager;
    int maxUsers = 0;
    int userCount = 0;
};

}  // namespace net
