/*
 * Makes clips from sound files and teaches Resources how to load them. Load has three outcomes for
 * a file that exists: an empty clip without a device, a streamed clip for an .ogg that
 * StreamedSound accepts, or a chunk decoded whole. The presence of a stream then decides how the
 * clip is attached to a channel and who looks after the chunk.
 */
#include "engine/audio/audio_clip.h"

#include <SDL2/SDL_mixer.h>

#include <fstream>
#include <iterator>

#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/audio/streamed_sound.h"

namespace engine {

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk, float lengthSeconds)
    : name(std::move(name)), chunk(chunk), length(lengthSeconds) {}

// Members are initialised in the order the class declares them, so chunk and length are read from
// the sound before it is moved into stream, which must stay declared last.
AudioClip::AudioClip(std::string name, std::unique_ptr<audio::StreamedSound> streamed)
    : name(std::move(name)), chunk(streamed->Chunk()), length(streamed->Seconds()), stream(std::move(streamed)) {}

// The clip frees only a chunk it was given directly; a streamed clip's chunk came from its
// StreamedSound.
AudioClip::~AudioClip() {
    // Freeing a chunk halts the channels that play it, so nothing reads freed samples.
    if (!stream && chunk && Audio::Available()) Mix_FreeChunk(chunk);
}

bool AudioClip::Attach(int channel, bool loop) const { return !stream || stream->Attach(channel, loop); }

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file, std::string name) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        log::Error("Cannot read the sound {}: the file is missing", file.string());
        return nullptr;
    }
    // Comes after the file check, so a missing sound is logged even on a machine without a device.
    if (!Audio::Available()) return std::make_shared<AudioClip>(std::move(name), nullptr, 0.0f);
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // If Open answers null, control falls through and the file is decoded whole below.
    if (file.extension() == ".ogg")
        if (auto streamed = audio::StreamedSound::Open(bytes, kStreamAboveSeconds))
            return std::make_shared<AudioClip>(std::move(name), std::move(streamed));
    Mix_Chunk* chunk =
        bytes.empty() ? nullptr : Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!chunk) {
        log::Error("Cannot read the sound {}: {}", file.string(), Mix_GetError());
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // The mixer converts chunks to the device format on loading, so that format gives the length.
    // For 16-bit stereo a frame is 16 / 8 * 2 = 4 bytes, and 176400 bytes at 44100 Hz last 1
    // second.
    int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    float seconds =
        frequency > 0 && bytesPerFrame > 0 ? float(chunk->alen) / float(bytesPerFrame) / float(frequency) : 0;
    return std::make_shared<AudioClip>(std::move(name), chunk, seconds);
}

namespace {
// The programs link the engine whole, so every program that loads content knows this kind from the start.
const bool audioKindRegistered = (RegisterAudioClipKind(), true);
}  // namespace

void RegisterAudioClipKind() {
    static bool done = false;
    if (done) return;
    done = true;
    Resources::RegisterKind<AudioClip>({".ogg", ".wav"}, [](const std::filesystem::path& file, std::string_view path) {
        // "Audio/Hero_Swing" gives the name "Hero_Swing"; a path without a slash is used whole.
        auto slash = path.rfind('/');
        return AudioClip::Load(file, std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
    });
}

}  // namespace engine
