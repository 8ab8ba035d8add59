#include "server/lobby.h"

#include <fmt/format.h>

#include "net/protocol.h"
#include "server/lobby_internal.h"

namespace server {

std::optional<std::uint16_t> IdPool::Take() {
    if (next <= 0xFFFF) return static_cast<std::uint16_t>(next++);
    if (freed.empty()) return std::nullopt;
    std::uint16_t id = freed.front();
    freed.pop_front();
    return id;
}

Lobby::Lobby(Outbox& outbox, std::string key, Clock clock, Report report)
    : outbox(outbox), clock(std::move(clock)), report(std::move(report)) {
    if (!key.empty()) cipher = std::make_unique<net::BlowFish>(key);
    if (!this->report) this->report = [](const std::string&) {};
}

Lobby::~Lobby() = default;

void Lobby::Connected(ClientId client) {
    auto user = std::make_unique<User>();
    user->client = client;
    users.emplace(client, std::move(user));
}

bool Lobby::IsLoggedIn(ClientId client) const {
    auto it = users.find(client);
    return it != users.end() && it->second->loggedIn;
}

bool Lobby::IsInRoom(ClientId client) const {
    auto it = users.find(client);
    return it != users.end() && it->second->room;
}

void Lobby::Disconnected(ClientId client) {
    auto it = users.find(client);
    if (it == users.end()) return;
    User& user = *it->second;
    if (user.room) Leave(user);
    if (user.loggedIn) {
        report(fmt::format("user {} ({}) left the server", user.id, user.nickname));
        nicknames.erase(user.nickname);
        usersById.erase(user.id);
        userIds.Give(user.id);
    }
    users.erase(it);
}

SharedBytes Lobby::Seal(Bytes packet) const {
    if (packet.empty()) return nullptr;
    if (cipher) cipher->EncryptHeader(packet.data());
    return std::make_shared<const Bytes>(std::move(packet));
}

void Lobby::Send(const User& user, const SharedBytes& packet) {
    if (packet) outbox.Deliver(user.client, packet);
}

void Lobby::SendToRoom(const Room& room, const SharedBytes& packet, const User* except) {
    if (!packet) return;
    for (const User* member : room.members)
        if (member != except) outbox.Deliver(member->client, packet);
}

bool Lobby::Handle(ClientId client, std::uint16_t protocol, std::uint16_t command, Bytes body) {
    auto it = users.find(client);
    if (it == users.end()) return false;
    User& user = *it->second;
    Reader reader(std::move(body));
    if (protocol == net::PROTOCOLS::sys) {
        if (command == net::CMD::sys_heartbeat) Send(user, Seal(HeartbeatReply(clock())));
        if (command == net::CMD::sys_login) return Login(user, reader);
        return true;
    }
    if (protocol != net::PROTOCOLS::room) return true;
    if (!user.loggedIn) return false;
    return HandleRoom(user, command, reader);
}

std::string Lobby::UniqueNickname(const std::string& wanted) const {
    std::string base;
    for (char c : wanted)
        if (c >= 0x20 && c < 0x7F) base.push_back(c);
    if (base.empty()) base = "Player";
    if (base.size() > kMaxNickname) base.resize(kMaxNickname);
    std::string name = base;
    for (int n = 2; nicknames.count(name); ++n) {
        std::string suffix = fmt::format("#{}", n);
        name = base.substr(0, kMaxNickname - suffix.size()) + suffix;
    }
    return name;
}

bool Lobby::Login(User& user, Reader& body) {
    std::string account, password, userName;
    if (!body.Text(account) || !body.Text(password) || !body.Text(userName)) return false;
    if (!user.loggedIn) {
        auto id = userIds.Take();
        if (!id) {
            Send(user, Seal(LoginReply(1, 0, "")));  // every id is in use
            return true;
        }
        user.loggedIn = true;
        user.id = *id;
        user.nickname = UniqueNickname(userName);
        nicknames.emplace(user.nickname, user.client);
        usersById.emplace(user.id, &user);
        report(fmt::format("user {} ({}) logged in", user.id, user.nickname));
    }
    Send(user, Seal(LoginReply(0, user.id, user.nickname)));
    return true;
}

}  // namespace server
