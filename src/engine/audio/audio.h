#pragma once
// The sound device. Sound plays on SDL_mixer channels, mixed on the device's own thread, and never follows the
// game's time scale. With no sound device Init answers false and every sound call is a silent no-op, so the game
// runs the same without one.

namespace engine {

struct Audio {
    /// Opens the device at 44.1 kHz stereo; false when there is none (the game then runs silent).
    static bool Init();
    static void Quit();
    static bool Available();

    /// Channels mixed at once; a one-shot finding them all busy takes over the oldest one-shot.
    static constexpr int kChannels = 32;
};

}  // namespace engine
