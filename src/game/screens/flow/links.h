#pragma once
// What the boards need of co-op and of the platform bridges. Until the co-op layer fills CoopScreens in, every
// query answers that nothing is networked and every command does nothing, so solo play goes on with no message
// and no delay. The platform services fill the platform bridges in.

#include <functional>
#include <string>
#include <string_view>

#include "game/core/world/level_manager.h"

namespace engine {
class Object;
}

/// The co-op connection, lobby panels and members, as the map and the boards use them.
struct CoopScreens {
    static inline std::function<bool()> IsConnected;
    static inline std::function<bool()> IsLogined;
    /// Rebuilds the connection and connects to the configured game server.
    static inline std::function<void()> TryToConnect;
    static inline std::function<bool()> LeaveRoom;
    /// The local player's avatar in a room.
    static inline std::function<engine::Object*()> MySelfObject;
    /// Revives the local co-op hero; false when there is none to revive.
    static inline std::function<bool()> ReviveMySelf;
    /// Quick game, room browser and room panels of the map, by button name.
    static inline std::function<void(std::string_view button)> LobbyButton;

    static bool Connected() { return IsConnected && IsConnected(); }
    static bool Logined() { return IsLogined && IsLogined(); }
    static void Connect() {
        if (TryToConnect) TryToConnect();
    }
    static void Leave() {
        if (LeaveRoom) LeaveRoom();
    }
    static engine::Object* MySelf() { return MySelfObject ? MySelfObject() : nullptr; }
    static void Lobby(std::string_view button) {
        if (LobbyButton) LobbyButton(button);
    }
    /// The scenes of a co-op room.
    static bool IsNetScene(std::string_view scene) { return scene.substr(0, 16) == "Orvek_Scene_Net_"; }
};

/// The analytics bridge and the advertisement chain: neither changes game state. The platform services fill the
/// hooks; unfilled, events only go to the log and ads are never shown.
struct PlatformBridges {
    struct Hooks {
        std::function<void(std::string_view event, std::string_view value, std::string_view valueName)> logEvent;
        std::function<void(bool full)> showAd;
        std::function<void()> hideAd;
        std::function<bool()> networkVersionSuccess;  // the co-op version file was read
    };
    static Hooks& Installed() {
        static Hooks hooks;
        return hooks;
    }

    static bool bNetworkVersionSuccess() {
        return Installed().networkVersionSuccess && Installed().networkVersionSuccess();
    }
    static void LogEvent(std::string_view event, std::string_view value, std::string_view valueName);
    static void ShowAd(bool full);
    static void HideAd();
    /// Opens a page on the maker's site whose host is the setting; an empty host means the page is off.
    static void OpenPage(std::string_view hostSetting, std::string_view path);
};

/// The one-shot return to the village that a finished solo mission schedules; the way home removes it by this
/// identity before it goes, so the village loads once.
struct ReturnTimer {
    static constexpr const char* kMethod = Orvek_S_LevelManager::kReturnHome;
};
