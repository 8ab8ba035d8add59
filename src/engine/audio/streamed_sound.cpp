/*
 * Decodes Ogg Vorbis on the mixer's thread into the output of a channel that nominally plays
 * zeros. Open reads the bytes once to learn the length and builds the silent chunk; Attach then
 * gives a channel its own Voice, which Decode drains and Finished deletes. Voices share only the
 * immutable bytes, so several channels can play one sound at different positions.
 */
#include "engine/audio/streamed_sound.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <sys/mman.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

#include "engine/audio/audio.h"

namespace engine::audio {

namespace {

// The Ogg bytes as a file for the decoder.
struct MemoryFile {
    std::shared_ptr<const std::vector<unsigned char>> bytes;
    size_t at = 0;
};

size_t ReadBytes(void* out, size_t size, size_t count, void* source) {
    auto& f = *static_cast<MemoryFile*>(source);
    // `at` never passes the size, because SeekBytes refuses such targets, so `left` cannot wrap
    // below zero.
    const size_t wanted = size * count, left = f.bytes->size() - f.at, n = std::min(wanted, left);
    std::memcpy(out, f.bytes->data() + f.at, n);
    f.at += n;
    return size ? n / size : 0;
}

int SeekBytes(void* source, ogg_int64_t offset, int whence) {
    auto& f = *static_cast<MemoryFile*>(source);
    const auto size = static_cast<ogg_int64_t>(f.bytes->size());
    ogg_int64_t to = whence == SEEK_SET   ? offset
                     : whence == SEEK_CUR ? static_cast<ogg_int64_t>(f.at) + offset
                                          : size + offset;
    if (to < 0 || to > size) return -1;
    f.at = static_cast<size_t>(to);
    return 0;
}

long TellBytes(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->at); }

// There is no close callback: the bytes belong to the shared pointer, so ov_clear has nothing to
// close.
constexpr ov_callbacks kFromMemory{ReadBytes, SeekBytes, nullptr, TellBytes};

// One play of the sound on one channel: its own decoder, and a converter to the device's format.
struct Voice {
    // The decoder keeps a pointer to this member, so a Voice must stay at one address while it is
    // open.
    MemoryFile file;
    OggVorbis_File vorbis{};
    // Set only once the decoder has opened; the destructor must not clear one that failed to.
    bool open = false;
    bool loop = false;
    bool ended = false;
    SDL_AudioStream* convert = nullptr;

    ~Voice() {
        if (open) ov_clear(&vorbis);
        if (convert) SDL_FreeAudioStream(convert);
    }
};

// Runs on the mixer's thread for each stretch of the channel's output, in order, over the silent chunk.
void Decode(int /*channel*/, void* stream, int length, void* data) {
    auto& v = *static_cast<Voice*>(data);
    auto* out = static_cast<Uint8*>(stream);
    int filled = 0;
    bool restarted = false;  // guards a file with no samples from a loop that never ends
    char decoded[8192];
    while (filled < length) {
        // Converted bytes left from the last call go out first. A decoded block may yield more
        // than this stretch needs, and the rest waits in the converter.
        const int got = SDL_AudioStreamGet(v.convert, out + filled, length - filled);
        if (got < 0) break;
        filled += got;
        if (filled >= length || v.ended) break;
        int section = 0;
        const long n = ov_read(&v.vorbis, decoded, sizeof decoded, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
        if (n > 0) {
            restarted = false;
            SDL_AudioStreamPut(v.convert, decoded, static_cast<int>(n));
        } else if (n == OV_HOLE) {
            continue;
        } else if (n == 0 && v.loop && !restarted && ov_pcm_seek(&v.vorbis, 0) == 0) {
            // Stays set until samples arrive again, so a second end straight after the seek ends
            // the voice.
            restarted = true;
        } else {
            // The converter can hold back a tail until it is flushed; the next pass collects it,
            // and then `ended` leaves the loop.
            SDL_AudioStreamFlush(v.convert);
            v.ended = true;
        }
    }
    if (filled < length) std::memset(out + filled, 0, static_cast<size_t>(length - filled));
}

void Finished(int /*channel*/, void* data) { delete static_cast<Voice*>(data); }

}  // namespace

std::unique_ptr<StreamedSound> StreamedSound::Open(std::vector<unsigned char> ogg, float minSeconds) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels)) return nullptr;
    std::unique_ptr<StreamedSound> s(new StreamedSound());
    s->bytes = std::make_shared<const std::vector<unsigned char>>(std::move(ogg));
    // Must outlive `vorbis`, which reads through its address until ov_clear.
    MemoryFile file{s->bytes};
    OggVorbis_File vorbis{};
    if (ov_open_callbacks(&file, &vorbis, nullptr, 0, kFromMemory) != 0) return nullptr;
    const vorbis_info* info = ov_info(&vorbis, -1);
    const ogg_int64_t frames = ov_pcm_total(&vorbis, -1);
    const long fileRate = info ? info->rate : 0;
    ov_clear(&vorbis);
    if (fileRate <= 0 || frames <= 0) return nullptr;
    s->seconds = static_cast<float>(static_cast<double>(frames) / static_cast<double>(fileRate));
    if (s->seconds <= minSeconds) return nullptr;

    // The chunk's length is counted in the device's format: 60 s at 44100 Hz is 2,646,000 frames,
    // which become 2,880,000 at 48000 Hz, or 11,520,000 bytes in 16-bit stereo.
    const auto deviceFrames = static_cast<size_t>(static_cast<double>(frames) * rate / static_cast<double>(fileRate));
    s->silenceBytes = deviceFrames * static_cast<size_t>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
    void* zeros = mmap(nullptr, s->silenceBytes, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (zeros == MAP_FAILED) return nullptr;
    // Stored before the chunk is made, so that the destructor unmaps it if that fails.
    s->silence = zeros;
    s->chunk = Mix_QuickLoad_RAW(static_cast<Uint8*>(zeros), static_cast<Uint32>(s->silenceBytes));
    if (!s->chunk) return nullptr;
    return s;
}

StreamedSound::~StreamedSound() {
    // Freeing the chunk first halts the channels that play it, which ends their decoders. A closed mixer has
    // halted them already.
    if (chunk && Audio::Available()) Mix_FreeChunk(chunk);
    // The chunk only points at this memory and holds no copy, so the mapping goes last.
    if (silence) munmap(silence, silenceBytes);
}

bool StreamedSound::Attach(int channel, bool loop) const {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels)) return false;
    auto voice = std::make_unique<Voice>();
    voice->file.bytes = bytes;
    voice->loop = loop;
    if (ov_open_callbacks(&voice->file, &voice->vorbis, nullptr, 0, kFromMemory) != 0) return false;
    voice->open = true;
    const vorbis_info* info = ov_info(&voice->vorbis, -1);
    if (!info) return false;
    // The source format matches what ov_read delivers in Decode: signed 16-bit samples in native
    // byte order.
    voice->convert = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info->channels), static_cast<int>(info->rate),
                                        format, static_cast<Uint8>(channels), rate);
    if (!voice->convert) return false;
    Voice* owned = voice.release();  // the mixer's from here: Finished deletes it when the channel stops
    if (Mix_RegisterEffect(channel, Decode, Finished, owned)) return true;
    // A refused effect never reaches Finished, so the voice is deleted here.
    delete owned;
    return false;
}

}  // namespace engine::audio
