/*
 * Looks up and changes variables and room members with plain scans and map searches. Members are
 * matched by id, never by object identity, and both add paths drop null users, so the loops
 * dereference entries unchecked.
 */
#include "net/room_model.h"

#include <algorithm>

namespace net {

bool RNetUser::IsJoinedInRoom(const RNetRoom& room) const { return room.ContainsUser(*this); }

std::shared_ptr<TypedObject> RNetVariables::GetVariable(int key) const {
    auto it = variables.find(key);
    return it == variables.end() ? nullptr : it->second;
}

std::string RNetUser::ToString() const {
    return "[User: " + name + ", Id: " + std::to_string(id) + ", isMe: " + (isItMe ? "True" : "False") + "]";
}

std::shared_ptr<RNetUser> RNetUserManager::GetUserById(int id) const {
    for (const auto& user : usersById)
        if (user->Id() == id) return user;
    return nullptr;
}

void RNetUserManager::AddUser(std::shared_ptr<RNetUser> user) {
    if (user && !ContainsUserId(user->Id())) usersById.push_back(std::move(user));
}

// A member with the same id is swapped in its slot, so the list order stays, whereas AddUser
// leaves the old object there.
void RNetUserManager::AddUserInternal(std::shared_ptr<RNetUser> user) {
    if (!user) return;
    for (auto& member : usersById)
        if (member->Id() == user->Id()) {
            member = std::move(user);
            return;
        }
    usersById.push_back(std::move(user));
}

// An id that is not in the list changes nothing.
void RNetUserManager::RemoveUserById(int id) {
    std::erase_if(usersById, [id](const auto& user) { return user->Id() == id; });
}

std::string RNetRoom::ToString() const {
    return "[Room: " + name + ", Id: " + std::to_string(id) + ", GroupId: " + std::to_string(groupId) + "]";
}

}  // namespace net
