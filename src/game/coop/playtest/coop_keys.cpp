// Keys for play scripts: "coop" is the session's state (off, connecting, logined, room), "coopUser" the name it
// logged in under and "coopMembers" the members of its room; "wait-coop STATE SECONDS" lets the game run until the
// session reaches that state. While a session holds a connection the script runs at the pace of real time.

#include <charconv>

#include "api/playtest_api.h"
#include "engine/scene/world.h"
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
        playtest::RegisterRealSpeedCondition(
            [](engine::World&) { return Orvek_Network::Instance().RNetObjectInstance() != nullptr; });
        playtest::RegisterCommand(
            "wait-coop", "wait-coop STATE SECONDS",
            [](playtest::Session& s, const std::vector<std::string>& args) -> playtest::Result {
                double limit = 0;
                if (args.size() != 2 ||
                    std::from_chars(args[1].data(), args[1].data() + args[1].size(), limit).ec != std::errc())
                    return playtest::Fail("usage: wait-coop STATE SECONDS");
                // "lost" is any state short of logged in.
                auto reached = [&] {
                    const std::string now = State();
                    return args[0] == "lost" ? (now == "off" || now == "connecting") : now == args[0];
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
