#pragma once
// A sound loaded whole into memory: effects (.wav) and music (.ogg) alike. Loads through
// Resources::Load<AudioClip>("Audio/Hero_Swing"). Without a sound device a clip still loads (it knows its name and
// length) but holds no samples.
//
// A long sound (music, an ambient loop) is decoded on a thread of its own, so that the scene that loads it does not
// wait for it: Ready() says whether its samples are there, and Chunk() and Length() wait for them.

#include <filesystem>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, Mix_Chunk* chunk, float lengthSeconds);
    struct Decoding;  // shared by a clip and the thread that decodes it
    /// A clip whose samples are still being decoded; `file` names it in an error.
    AudioClip(std::string name, std::filesystem::path file, std::shared_ptr<Decoding> decoding);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// nullptr (with a logged error naming the file) when the file is missing or not a sound. A long sound that
    /// turns out not to decode logs its error once its samples are asked for, and then plays as silence.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, std::string name);

    const std::string& Name() const { return name; }
    float Length() const;  // seconds
    Mix_Chunk* Chunk() const;
    /// Whether Chunk() returns at once.
    bool Ready() const;

private:
    void Finish() const;

    std::string name;
    std::filesystem::path file;
    mutable std::shared_ptr<Decoding> decoding;  // shared with the decoding thread, which frees what no one wants
    mutable Mix_Chunk* chunk = nullptr;
    mutable float length = 0;
};

/// Teaches Resources to read ".ogg" and ".wav" as an AudioClip. Idempotent.
void RegisterAudioClipKind();

/// Waits for the long sounds still being decoded; the mixer closes only after.
void FinishDecodingSounds();

}  // namespace engine
