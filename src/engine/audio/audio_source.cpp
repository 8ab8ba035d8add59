/*
 * Plays one main clip and any number of overlapping one-shots for a scene component. Each voice is
 * remembered as a channel and a ticket, which are made into a lease whenever the audio functions
 * are asked about it. Play, PlayOneShot and Stop change the voices, the lifecycle methods call
 * them, and OnLateUpdate carries volume changes to voices already started.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/channels.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"

namespace engine {

ENGINE_COMPONENT(AudioSource);

namespace {
audio::Lease LeaseOf(int channel, uint64_t ticket) { return {channel, ticket}; }
}  // namespace

AudioSource::~AudioSource() { Stop(); }

void AudioSource::Describe(Schema& schema) {
    schema.Field("clip", clip);
    schema.Field("loop", loop);
    schema.Field("volume", volume);
    schema.Field("mute", mute);
    schema.Field("playOnAwake", playOnAwake);
}

void AudioSource::Play() {
    audio::Halt(LeaseOf(main.channel, main.ticket));
    // Cleared before the early return, so that playing without a clip leaves no stale lease
    // behind.
    main = {-1, 0, 1};
    // A clip loaded without a sound device has no chunk.
    if (!clip || !clip->Chunk()) return;
    audio::Lease lease = audio::Start(*clip, loop ? -1 : 0, mute ? 0 : volume, false);
    main = {lease.channel, lease.ticket, 1};
    // Records the volume the voice began with, so ApplyVolume acts only on a later change.
    appliedVolume = mute ? 0 : volume;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot || !oneShot->Chunk()) return;
    // Finished voices are dropped here, which keeps the list from growing with each shot.
    std::erase_if(oneShots, [](const Voice& v) { return !audio::Sounding(LeaseOf(v.channel, v.ticket)); });
    // A muted one-shot still starts, at volume 0, and can be heard if the source is unmuted while
    // it runs.
    audio::Lease lease = audio::Start(*oneShot, 0, mute ? 0 : volume * volumeScale, true);
    if (lease.channel >= 0) oneShots.push_back({lease.channel, lease.ticket, volumeScale});
}

void AudioSource::Stop() {
    audio::Halt(LeaseOf(main.channel, main.ticket));
    main = {-1, 0, 1};
    for (const Voice& v : oneShots) audio::Halt(LeaseOf(v.channel, v.ticket));
    oneShots.clear();
}

bool AudioSource::IsPlaying() const { return audio::Sounding(LeaseOf(main.channel, main.ticket)); }

bool AudioSource::IsSounding() const {
    if (IsPlaying()) return true;
    for (const Voice& v : oneShots)
        if (audio::Sounding(LeaseOf(v.channel, v.ticket))) return true;
    return false;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> newClip) {
    // Asked before the clip changes, because Play replaces the main voice. The new clip starts
    // from its beginning.
    bool wasPlaying = IsPlaying();
    clip = std::move(newClip);
    if (wasPlaying) Play();
}

void AudioSource::ApplyVolume() {
    float v = mute ? 0 : volume;
    if (v == appliedVolume) return;
    appliedVolume = v;
    audio::SetVolume(LeaseOf(main.channel, main.ticket), v);
    // Each one-shot keeps its own scale: at volume 0.5 and scale 0.8 it plays at 0.4.
    for (const Voice& o : oneShots) audio::SetVolume(LeaseOf(o.channel, o.ticket), v * o.scale);
}

void AudioSource::OnStart() {
    started = true;
    if (playOnAwake) Play();
}

void AudioSource::OnEnable() {
    // Before OnStart this does nothing, so the first start is left to OnStart and the clip is not
    // begun twice. Enabling the source again later plays it anew.
    if (started && playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

// Volume and mute may be changed by clips or game code at any time; sounding voices follow within the step.
void AudioSource::OnLateUpdate() { ApplyVolume(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
