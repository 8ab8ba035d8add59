#pragma once
// Mixer channels shared by every audio source. A channel is lent to one voice at a time; the ticket tells a
// source whether the channel it once got is still its own. Main thread only.

#include <cstdint>

namespace engine {
class AudioClip;
}

namespace engine::audio {

struct Lease {
    int channel = -1;
    uint64_t ticket = 0;
};

/// Starts a clip on a free channel (loops: -1 forever, 0 once). With every channel busy a one-shot takes over
/// the oldest one-shot; a looping voice never does. channel -1 when nothing could play.
Lease Start(const AudioClip& clip, int loops, float volume, bool oneShot);
/// Whether the lease still holds its channel and the channel still sounds.
bool Sounding(const Lease& lease);
void SetVolume(const Lease& lease, float volume);
void Halt(const Lease& lease);

}  // namespace engine::audio
