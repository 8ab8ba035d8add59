#pragma once
// What the game asks of the device: the browser, the language, who the application is, a device id, whether
// the internet is reachable and how the device is held. Every call is safe with no window or display.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct System {
    /// Opens an http or https address in the system browser, handed over as one argument and never through a
    /// shell. Anything else (another scheme, spaces or control characters, no host) is refused and logged.
    /// With no display the address is only logged. Answers whether it was accepted.
    static bool OpenUrl(std::string_view url);
    static bool IsOpenableUrl(std::string_view url);
    /// The last address OpenUrl accepted, for play scripts.
    static const std::string& LastOpenedUrl();

    /// The system language by its English name ("English", "German", "ChineseSimplified"), or "Unknown".
    static std::string Language();
    /// The same for a locale code such as "de_AT" or "zh-Hant".
    static std::string LanguageName(std::string_view locale);

    /// The application's identifier and version, set once by the program at start.
    static void SetApplication(std::string id, std::string version);
    static const std::string& AppId();
    static const std::string& AppVersion();

    /// A random identifier made on first use and kept in the data folder, so it stays the same across starts.
    static std::string DeviceId();

    enum class Reachability { NotReachable = 0, ViaCarrierData = 1, ViaLocalAreaNetwork = 2 };
    /// Whether any network other than loopback is up; it says nothing of whether a given host answers.
    static Reachability InternetReachability();

    enum class DeviceOrientation {
        Unknown = 0,
        Portrait = 1,
        PortraitUpsideDown = 2,
        LandscapeLeft = 3,
        LandscapeRight = 4,
        FaceUp = 5,
        FaceDown = 6
    };
    /// A desktop's screen counts as landscape left.
    static DeviceOrientation Orientation();

    /// Saves the picture on screen as a PNG file; false when nothing draws pictures or the file cannot be
    /// written. The program that owns the renderer hands over how.
    static bool CaptureScreen(const std::filesystem::path& file);
    static void SetScreenCapture(std::function<bool(const std::filesystem::path&)> capture);
};

}  // namespace engine
