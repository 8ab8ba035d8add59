// Keys for play scripts: "coop" is the session's state (off, connecting, logined, room), "coopUser" the name it
// logged in under, "coopMembers" the members of its room and "coopLogins" the good logins so far; "wait-coop STATE
// SECONDS" lets the game run until the session reaches that state, with "login2" until its second login, with
// "members3" until its room has three members, with "rooms1" until the room list (the map's or the lobby's) shows one
// room. While a session holds a connection the script runs at the pace of real time.

#include <charconv>

#include "api/playtest_api.h"
#include "engine/scene/world.h"
#include "game/coop/connect.h"
#include "game/coop/hall/lobby.h"
#include "game/coop/hall/map_rooms.h"
#include "game/coop/rooms.h"
#include "game/coop/session.h"

namespace {

std::string State() {
    auto& session = Orvek_Network::Instance();
    if (!session.RNetObjectInstance()) return "off";
    if (session.IsJoinedRoom()) return "room";
    if (session.IsConnected() && Orvek_UserManager::Instance().GetMySelf()) return "logined";
    return "connecting";
}

struct Registration {
    Registration() {
        playtest::RegisterKey("coop", [](engine::World&) { return std::optional<std::string>(State()); });
        playtest::RegisterKey("coopUser", [](engine::World&) -> std::optional<std::string> {
            auto me = Orvek_UserManager::Instance().GetMySelf();
            if (!me) return std::nullopt;
            return me->Name();
        });
        playtest::RegisterKey("coopMembers", [](engine::World&) -> std::optional<std::string> {
            auto room = Orvek_RoomManager::Instance().CurrentRoom();
            if (!room) return std::nullopt;
            return std::to_string(room->UserCount());
        });
        playtest::RegisterKey("coopLogins", [](engine::World&) {
            return std::optional<std::string>(std::to_string(Orvek_NetworkConnect::loginCount));
        });
        playtest::RegisterRealSpeedCondition(
            [](engine::World&) { return Orvek_Network::Instance().RNetObjectInstance() != nullptr; });
        playtest::RegisterCommand(
            "wait-coop", "wait-coop STATE SECONDS",
            [](playtest::Session& s, const std::vector<std::string>& args) -> playtest::Result {
                double limit = 0;
                if (args.size() != 2 ||
                    std::from_chars(args[1].data(), args[1].data() + args[1].size(), limit).ec != std::errc())
                    return playtest::Fail("usage: wait-coop STATE SECONDS");
                // "loginN" waits for the N-th good login of this process, a session come back after a loss.
                auto reached = [&] {
                    auto numberAfter = [&](const std::string& word) {
                        const std::string n = args[0].rfind(word, 0) == 0 ? args[0].substr(word.size()) : "";
                        return !n.empty() && n.find_first_not_of("0123456789") == std::string::npos ? n : "";
                    };
                    if (auto n = numberAfter("login"); !n.empty())
                        return std::to_string(Orvek_NetworkConnect::loginCount) == n;
                    if (auto n = numberAfter("members"); !n.empty()) {
                        auto room = Orvek_RoomManager::Instance().CurrentRoom();
                        return room && std::to_string(room->UserCount()) == n;
                    }
                    if (auto n = numberAfter("rooms"); !n.empty()) {
                        if (auto* browser = s.World().FindObjectOfType<Orvek_Network_Room>())
                            return browser->roomList && std::to_string(browser->roomList->size()) == n;
                        auto* board = s.World().FindObjectOfType<Orvek_UI_NetworkRoomPreview>();
                        return board && std::to_string(board->m_roomList.size()) == n;
                    }
                    return State() == args[0];
                };
                for (int step = 0; step < static_cast<int>(limit * 60); ++step) {
                    if (reached()) return playtest::Ok();
                    s.Step();
                }
                return reached() ? playtest::Ok() : playtest::Fail("the session is " + State() + ", not " + args[0]);
            });
    }
} registration;

}  // namespace
