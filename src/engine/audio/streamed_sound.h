#pragma once
// A long sound (music, an ambient loop) kept as its Ogg Vorbis bytes and decoded while a mixer channel plays it:
// a minute of music takes 10 MiB decoded and under 1 MiB as it is stored. The channel plays a chunk of silence of
// the sound's length, whose pages are never written and so take no memory, and an effect on the channel writes the
// decoded sound over it, in the device's format. Owned by its AudioClip; only made while the sound device is open.

#include <memory>
#include <vector>

struct Mix_Chunk;

namespace engine::audio {

class StreamedSound {
public:
    /// nullptr when the bytes are not Ogg Vorbis, or when the sound lasts `minSeconds` or less (it is then cheaper
    /// decoded whole).
    static std::unique_ptr<StreamedSound> Open(std::vector<unsigned char> ogg, float minSeconds);
    ~StreamedSound();
    StreamedSound(const StreamedSound&) = delete;
    StreamedSound& operator=(const StreamedSound&) = delete;

    Mix_Chunk* Chunk() const { return chunk; }
    float Seconds() const { return seconds; }
    /// Gives the channel, before the chunk starts on it, a decoder of its own from the start of the sound. A
    /// looping play goes on from the start at the end; a single one is silent after it. False when the decoder
    /// cannot start.
    bool Attach(int channel, bool loop) const;

private:
    StreamedSound() = default;
    std::shared_ptr<const std::vector<unsigned char>> bytes;
    Mix_Chunk* chunk = nullptr;
    void* silence = nullptr;  // a mapping of zero pages that only the mixer reads
    size_t silenceBytes = 0;
    float seconds = 0;
};

}  // namespace engine::audio
