#pragma once
// A sound loaded whole into memory: effects (.wav) and music (.ogg) alike. Loads through
// Resources::Load<AudioClip>("Audio/Hero_Swing"). Without a sound device a clip still loads (it knows its name and
// length) but holds no samples.

#include <filesystem>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, Mix_Chunk* chunk, float lengthSeconds);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// nullptr (with a logged error naming the file) when the file is missing or not a sound.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, std::string name);

    const std::string& Name() const { return name; }
    float Length() const { return length; }  // seconds
    Mix_Chunk* Chunk() const { return chunk; }

private:
    std::string name;
    Mix_Chunk* chunk;
    float length;
};

/// Teaches Resources to read ".ogg" and ".wav" as an AudioClip. Idempotent.
void RegisterAudioClipKind();

}  // namespace engine
