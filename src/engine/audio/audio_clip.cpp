#include "engine/audio/audio_clip.h"

#include <SDL2/SDL_mixer.h>
#include <malloc.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fstream>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"

namespace engine {

namespace {

// A file this large is music or an ambient loop, whose decoding takes tens of milliseconds.
constexpr std::uintmax_t kLongSoundBytes = 256 * 1024;

// Whether the file starts as an Ogg stream does; anything else is read at once, so that it fails at once.
bool LooksLikeOgg(const std::filesystem::path& file) {
    char magic[4] = {};
    std::ifstream in(file, std::ios::binary);
    return in.read(magic, 4) && std::equal(magic, magic + 4, "OggS");
}

float SecondsOf(const Mix_Chunk* chunk) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    return chunk && frequency > 0 && bytesPerFrame > 0 ? float(chunk->alen) / float(bytesPerFrame) / float(frequency)
                                                       : 0;
}

}  // namespace

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk, float lengthSeconds)
    : name(std::move(name)), chunk(chunk), length(lengthSeconds) {}

struct AudioClip::Decoding {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool abandoned = false;  // the clip went first: the thread frees the samples
    Mix_Chunk* chunk = nullptr;
};
namespace {

// The one thread that decodes long sounds, in the order asked, for as long as the game runs: one at a time, so
// that scenes passed through quickly do not hold several at once, and always in the same heap of its own. A sound
// whose clip is gone before its turn is not decoded at all.
class Decoder {
public:
    static Decoder& Instance() {
        static Decoder* decoder = new Decoder();  // never destroyed: its thread may outlive every static
        return *decoder;
    }

    bool Queue(std::shared_ptr<AudioClip::Decoding> decoding, std::string path) {
        std::lock_guard lock(mutex);
        if (!started) {
            try {
                std::thread([this] { Run(); }).detach();
            } catch (const std::system_error&) {
                return false;  // no thread to be had: decoded at once, as a short sound is
            }
            started = true;
        }
        queue.push_back({std::move(decoding), std::move(path)});
        ++unfinished;
        wake.notify_all();
        return true;
    }

    void WaitTillIdle() {
        std::unique_lock lock(mutex);
        idle.wait(lock, [this] { return unfinished == 0; });
    }

private:
    struct Job {
        std::shared_ptr<AudioClip::Decoding> decoding;
        std::string path;
    };

    void Run() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return !queue.empty(); });
                job = std::move(queue.front());
                queue.pop_front();
            }
            Decode(*job.decoding, job.path);
            std::lock_guard lock(mutex);
            if (--unfinished == 0) idle.notify_all();
        }
    }

    static void Decode(AudioClip::Decoding& decoding, const std::string& path) {
        bool wanted = false;
        {
            std::lock_guard lock(decoding.mutex);
            wanted = !decoding.abandoned;
        }
        Mix_Chunk* chunk = wanted ? Mix_LoadWAV(path.c_str()) : nullptr;
        // The decoder grew its buffer step by step; what it let go on the way goes back to the system now.
        if (wanted) malloc_trim(0);
        {
            std::lock_guard lock(decoding.mutex);
            decoding.finished = true;
            if (decoding.abandoned && chunk) Mix_FreeChunk(chunk);
            if (!decoding.abandoned) decoding.chunk = chunk;
        }
        decoding.done.notify_all();
    }

    std::mutex mutex;
    std::condition_variable wake, idle;
    std::deque<Job> queue;
    int unfinished = 0;
    bool started = false;
};

}  // namespace

AudioClip::AudioClip(std::string name, std::filesystem::path file, std::shared_ptr<Decoding> decoding)
    : name(std::move(name)), file(std::move(file)), decoding(std::move(decoding)) {}

AudioClip::~AudioClip() {
    if (decoding) {
        // A scene left at once does not wait for its music.
        std::lock_guard lock(decoding->mutex);
        if (!decoding->finished) {
            decoding->abandoned = true;
            return;
        }
        chunk = decoding->chunk;
    }
    // Freeing a chunk halts the channels that play it, so nothing reads freed samples.
    if (chunk && Audio::Available()) Mix_FreeChunk(chunk);
}

void AudioClip::Finish() const {
    if (!decoding) return;
    {
        std::unique_lock lock(decoding->mutex);
        decoding->done.wait(lock, [this] { return decoding->finished; });
        chunk = decoding->chunk;
    }
    decoding.reset();
    if (!chunk) log::Error("Cannot read the sound {}: it does not decode", file.string());
    length = SecondsOf(chunk);
}

bool AudioClip::Ready() const {
    if (!decoding) return true;
    std::lock_guard lock(decoding->mutex);
    return decoding->finished;
}

Mix_Chunk* AudioClip::Chunk() const {
    Finish();
    return chunk;
}

float AudioClip::Length() const {
    Finish();
    return length;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file, std::string name) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        log::Error("Cannot read the sound {}: the file is missing", file.string());
        return nullptr;
    }
    if (!Audio::Available()) return std::make_shared<AudioClip>(std::move(name), nullptr, 0.0f);
    if (std::filesystem::file_size(file, error) >= kLongSoundBytes && !error && LooksLikeOgg(file)) {
        auto decoding = std::make_shared<Decoding>();
        if (Decoder::Instance().Queue(decoding, file.string()))
            return std::make_shared<AudioClip>(std::move(name), file, std::move(decoding));
    }
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) {
        log::Error("Cannot read the sound {}: {}", file.string(), Mix_GetError());
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), chunk, SecondsOf(chunk));
}

void FinishDecodingSounds() { Decoder::Instance().WaitTillIdle(); }

namespace {
// The programs link the engine whole, so every program that loads content knows this kind from the start.
const bool audioKindRegistered = (RegisterAudioClipKind(), true);
}  // namespace

void RegisterAudioClipKind() {
    static bool done = false;
    if (done) return;
    done = true;
    Resources::RegisterKind<AudioClip>({".ogg", ".wav"}, [](const std::filesystem::path& file, std::string_view path) {
        auto slash = path.rfind('/');
        return AudioClip::Load(file, std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
    });
}

}  // namespace engine
