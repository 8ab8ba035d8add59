/*
 * Lends mixer channels and checks every lease by its ticket. Start writes a fresh ticket into the
 * channel's slot, and the other calls act only while slot and lease still agree, so a stale lease
 * cannot touch a later sound.
 */
#include "engine/audio/channels.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"

namespace engine::audio {

namespace {

struct Slot {
    uint64_t ticket = 0;
    bool oneShot = false;
};
std::array<Slot, Audio::kChannels> slots;
// Starts at 1, since 0 marks a slot that is not lent.
uint64_t nextTicket = 1;

int ToMixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

bool Owns(const Lease& lease) {
    return lease.channel >= 0 && lease.channel < Audio::kChannels && slots[lease.channel].ticket == lease.ticket;
}

}  // namespace

Lease Start(const AudioClip& clip, int loops, float volume, bool oneShot) {
    if (!Audio::Available() || !clip.Chunk()) return {};
    int channel = -1;
    for (int c = 0; c < Audio::kChannels && channel < 0; ++c)
        if (!Mix_Playing(c)) channel = c;
    if (channel < 0 && oneShot) {
        // Every channel is busy here. With one-shots holding tickets 5 and 9, the channel of 5 is
        // halted, which also ends its effects before a new one is attached.
        uint64_t oldest = UINT64_MAX;
        for (int c = 0; c < Audio::kChannels; ++c)
            if (slots[c].oneShot && slots[c].ticket < oldest) oldest = slots[c].ticket, channel = c;
        if (channel >= 0) Mix_HaltChannel(channel);
    }
    if (channel < 0) return {};
    Mix_Volume(channel, ToMixVolume(volume));
    if (!clip.Attach(channel, loops != 0)) return {};
    if (Mix_PlayChannel(channel, clip.Chunk(), loops) < 0) {
        // Attach may have left an effect on the channel; with no play started, nothing else would
        // end it here.
        Mix_UnregisterAllEffects(channel);
        return {};
    }
    slots[channel] = {nextTicket++, oneShot};
    return {channel, slots[channel].ticket};
}

bool Sounding(const Lease& lease) { return Owns(lease) && Mix_Playing(lease.channel); }

void SetVolume(const Lease& lease, float volume) {
    if (Owns(lease)) Mix_Volume(lease.channel, ToMixVolume(volume));
}

void Halt(const Lease& lease) {
    if (!Owns(lease)) return;
    Mix_HaltChannel(lease.channel);
    slots[lease.channel] = {};
}

}  // namespace engine::audio
