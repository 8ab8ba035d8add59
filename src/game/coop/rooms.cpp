/*
 * Sends room requests over a borrowed connection, answers queries from that connection's current
 * room, and maps user ids to avatars. A true answer from a request means only that it was sent,
 * not that the server agreed. Queries read the room afresh on each call, so nothing about it is
 * cached here. Both managers hold a raw pointer that Initialize sets and Unbind has to clear
 * before the connection is freed.
 */
#include "game/coop/rooms.h"

#include <charconv>

#include "engine/animation/animation.h"
#include "engine/scene/object.h"
#include "net/requests.h"

Orvek_RoomManager& Orvek_RoomManager::Instance() {
    static Orvek_RoomManager instance;
    return instance;
}

bool Orvek_RoomManager::Initialize(net::RNetObject* object) {
    if (!object) return false;
    m_qNetObject = object;
    return true;
}

// Clears the pointer only when it is the given connection, so a late call for an old one leaves a
// newer binding in place.
void Orvek_RoomManager::Unbind(net::RNetObject* object) {
    if (m_qNetObject == object) m_qNetObject = nullptr;
}

// Each field ends in a bar so that NameField can cut it out by position: 3 and 2 give "3|2|".
std::string Orvek_RoomManager::GenerateRoomName(int difficulty, int type) {
    return std::to_string(difficulty) + "|" + std::to_string(type) + "|";
}

bool Orvek_RoomManager::CreateRoom(const std::string& name, int difficulty, int type) {
    if (!m_qNetObject || name.empty()) return false;
    net::CreateRoomRequest request(GenerateRoomName(difficulty, type), "", type, m_maxUserCount,
                                   net::RoomCreateCmd::open, net::RoomCreateCmd::Auto, "");
    m_qNetObject->Send(request);
    return true;
}

bool Orvek_RoomManager::JoinRoom(int roomId) {
    if (!m_qNetObject) return false;
    net::JoinRoomRequest request(roomId, "");
    m_qNetObject->Send(request);
    return true;
}

bool Orvek_RoomManager::LeaveRoom() {
    if (!m_qNetObject) return false;
    net::LeaveRoomRequest request;
    m_qNetObject->Send(request);
    return true;
}

bool Orvek_RoomManager::StartGame() {
    if (!m_qNetObject || !IsItMyRoom()) return false;
    net::RoomStartRequest request;
    m_qNetObject->Send(request);
    return true;
}

std::shared_ptr<net::RNetRoom> Orvek_RoomManager::CurrentRoom() const {
    return m_qNetObject ? m_qNetObject->CurRoom() : nullptr;
}

int Orvek_RoomManager::GetRoomMasterID() const {
    auto room = CurrentRoom();
    return room ? room->RoomMasterID() : -1;
}

std::string Orvek_RoomManager::GetRoomCreatorName() const {
    auto room = CurrentRoom();
    return room ? room->CreaterName() : std::string();
}

// Skips `index` bars, then reads up to the next bar or the end of the name. For "5|1|" and index
// 1, begin moves to 2 and end is 3, which leaves "1"; index 2 starts at the end of the text, finds
// an empty field and gives none.
std::optional<int> Orvek_RoomManager::NameField(const std::string& name, int index) {
    std::size_t begin = 0;
    for (int i = 0; i < index; ++i) {
        begin = name.find('|', begin);
        if (begin == std::string::npos) return std::nullopt;
        ++begin;
    }
    std::size_t end = name.find('|', begin);
    std::string_view field(name.data() + begin, (end == std::string::npos ? name.size() : end) - begin);
    int value = 0;
    auto [ptr, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The whole field has to be consumed, so "5a" is refused instead of being read as 5, and a
    // number too large for int is refused through ec.
    if (ec != std::errc() || ptr != field.data() + field.size() || field.empty()) return std::nullopt;
    return value;
}

int Orvek_RoomManager::GetRoomDifficulty(const net::RNetRoom* room) const {
    if (!room || !m_qNetObject) return 0;
    return NameField(room->Name(), 0).value_or(0);
}

int Orvek_RoomManager::GetRoomType(const net::RNetRoom* room) const {
    if (!room || !m_qNetObject) return 0;
    return NameField(room->Name(), 1).value_or(0);
}

int Orvek_RoomManager::GetRoomUserCount(const net::RNetRoom* room) const {
    return room && m_qNetObject ? room->UserCount() : -1;
}

int Orvek_RoomManager::GetRoomMaxUserCount(const net::RNetRoom* room) const {
    return room && m_qNetObject ? room->MaxUsers() : -1;
}

bool Orvek_RoomManager::IsItMyRoom() const {
    auto room = CurrentRoom();
    auto me = m_qNetObject ? m_qNetObject->Myself() : nullptr;
    return room && me && room->RoomMasterID() == me->Id();
}

bool Orvek_RoomManager::IsGaming() const {
    auto room = CurrentRoom();
    return room && room->IsGaming();
}

std::optional<std::vector<std::shared_ptr<net::RNetUser>>> Orvek_RoomManager::GetUserList() const {
    auto room = CurrentRoom();
    if (!room) return std::nullopt;
    return room->UserList();
}

bool Orvek_User::IsAlive() const {
    engine::Object* body = avatar.Get();
    if (!body) return true;
    auto* clips = body->GetComponentInChildren<engine::Animation>(true);
    return !clips || !clips->IsPlaying("Death01");
}

Orvek_UserManager& Orvek_UserManager::Instance() {
    static Orvek_UserManager instance;
    return instance;
}

// Empties the member list each time, so a repeated call on the same connection means that the
// avatars have to be added again.
bool Orvek_UserManager::Initialize(net::RNetObject* object) {
    if (!object) return false;
    m_qNetObject = object;
    members.clear();
    return true;
}

void Orvek_UserManager::Unbind(net::RNetObject* object) {
    if (m_qNetObject == object) m_qNetObject = nullptr;
}

bool Orvek_UserManager::Add(int userId, engine::Object* avatar) {
    if (!m_qNetObject || !avatar || IsUserExisted(userId)) return false;
    members.emplace(userId, Orvek_User(userId, avatar));
    return true;
}

bool Orvek_UserManager::Remove(int userId) { return members.erase(userId) != 0; }

// A linear search, since the map is keyed by user id and not by avatar. The pointer refers into
// the map, so it must not be kept past the removal of that member.
const Orvek_User* Orvek_UserManager::GetOrvekUser(const engine::Object* obj) const {
    if (!obj) return nullptr;
    for (const auto& [id, user] : members)
        if (user.Obj() == obj) return &user;
    return nullptr;
}

// The entry is checked first: an unknown object has none, and so cannot match the -1 that
// GetMySelfID gives without a connection.
bool Orvek_UserManager::IsItMe(const engine::Object* obj) const {
    const Orvek_User* user = GetOrvekUser(obj);
    return user && user->Id() == GetMySelfID();
}

int Orvek_UserManager::GetUserID(const engine::Object* obj) const {
    const Orvek_User* user = GetOrvekUser(obj);
    return user ? user->Id() : -1;
}

engine::Object* Orvek_UserManager::GetUserObject(int userId) const {
    auto it = members.find(userId);
    return it == members.end() ? nullptr : it->second.Obj();
}

// Lists the users of the connection's room, not the keys of members, so it can hold someone whose
// avatar has not been added.
std::optional<std::vector<int>> Orvek_UserManager::GetUserIDList() const {
    auto room = m_qNetObject ? m_qNetObject->CurRoom() : nullptr;
    if (!room) return std::nullopt;
    std::vector<int> ids;
    for (const auto& user : room->UserList()) ids.push_back(user->Id());
    return ids;
}

std::shared_ptr<net::RNetUser> Orvek_UserManager::GetMySelf() const {
    return m_qNetObject ? m_qNetObject->Myself() : nullptr;
}

int Orvek_UserManager::GetMySelfID() const {
    auto me = GetMySelf();
    return me ? me->Id() : -1;
}
