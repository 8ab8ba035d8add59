#pragma once
// A sound for the mixer. Loads through Resources::Load<AudioClip>("Audio/Hero_Swing"). Short sounds (effects) are
// decoded whole; an Ogg sound longer than kStreamAboveSeconds (music, ambient loops) stays as it is stored and is
// decoded as it plays. Without a sound device a clip still loads (it knows its name) but holds no samples.

#include <filesystem>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

namespace audio {
class StreamedSound;
}

class AudioClip {
public:
    static constexpr float kStreamAboveSeconds = 8;

    AudioClip(std::string name, Mix_Chunk* chunk, float lengthSeconds);
    AudioClip(std::string name, std::unique_ptr<audio::StreamedSound> stream);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// nullptr (with a logged error naming the file) when the file is missing or not a sound.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, std::string name);

    const std::string& Name() const { return name; }
    float Length() const { return length; }  // seconds
    /// What the mixer plays: the samples, or for a streamed clip a silence of its length (see Attach).
    Mix_Chunk* Chunk() const { return chunk; }
    bool Streamed() const { return stream != nullptr; }
    /// Readies a free channel to play this clip, before Chunk() starts on it: a streamed clip gives the channel
    /// its own decoder. False when the clip cannot play there.
    bool Attach(int channel, bool loop) const;

private:
    std::string name;
    Mix_Chunk* chunk;
    float length;
    std::unique_ptr<audio::StreamedSound> stream;
};

/// Teaches Resources to read ".ogg" and ".wav" as an AudioClip. Idempotent.
void RegisterAudioClipKind();

}  // namespace engine
