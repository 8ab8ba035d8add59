#pragma once
// The co-op start: the mission's bookkeeping and the way into the co-op dungeon through the current quest's map
// link, run by every member when its room's game starts. A room starts once on each member, however many of the
// panels, boards, checks and start commands come round while the loading scene fades in; the scenes that start
// games (the world map, the lobby) forget it when they are entered.

#include <memory>
#include <string>

namespace engine {
class TextAsset;
}
namespace net {
class RNetUser;
}

namespace coop {

struct CoopStart {
    static constexpr const char* kFromMap = "0|Orvek_UI_Map|port1";
    static constexpr const char* kFromLobby = "0|Orvek_UI_Network|port1";

    /// Books the mission and follows the map link of the key; false, doing nothing, when a game has started
    /// since the scene was entered or there is no room.
    static bool Run(const std::string& key);
    /// Whether a game has been started since the scene was entered.
    static bool Started();
    /// Hands the dungeon's wave document to the co-op spawner of the scene to come.
    static void HandWaves(const std::shared_ptr<engine::TextAsset>& config);
    /// Forgets the start, as a scene that starts games does when it is entered.
    static void Reset();
};

/// Tells the room this member's hero level and gear level, which the halls show beside its name.
void SendMemberLevels();
/// A member's level variable, -1 when it has none or it is not a number.
int MemberVariable(const net::RNetUser& user, int key, const char* field);

/// Starts a fresh session and connects to the configured server, as the world map does while it is open.
void TryToConnect();

/// The timer driver, made when a scene that counts on it was entered without the entry scene (as a play script
/// may); only the first driver of the process lives.
void EnsureTimer();

}  // namespace coop
