// Sound sources on the mixer, with the test environment's dummy device, and silence without any device.

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// A mono 16-bit WAV of a quiet tone.
std::filesystem::path WriteTone(const std::string& name, float seconds) {
    auto file = std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()) + ".wav");
    int rate = 44100, frames = static_cast<int>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + frames * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(frames * 2);
    for (int i = 0; i < frames; ++i) u16(static_cast<uint16_t>(static_cast<int16_t>(3000 * std::sin(i * 0.06))));
    return file;
}

class AudioTest : public ::testing::Test {
protected:
    // The test environment's dummy device, unless the run asks for another.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 0); }
    void TearDown() override {
        world.reset();
        Audio::Quit();
        SDL_Quit();
    }
    AudioSource* Source(std::shared_ptr<AudioClip> clip, bool loop) {
        auto* s = world->CreateObject("Sound")->AddComponent<AudioSource>();
        s->clip = std::move(clip);
        s->loop = loop;
        s->playOnAwake = false;
        return s;
    }
    std::unique_ptr<World> world = std::make_unique<World>();
};

TEST_F(AudioTest, WithoutADeviceEverythingIsSilentAndHarmless) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(Audio::Init());
    EXPECT_FALSE(Audio::Available());
    auto clip = AudioClip::Load(WriteTone("silent", 0.2f), "silent");
    ASSERT_TRUE(clip);  // the clip exists, so content still checks
    AudioSource* s = Source(clip, true);
    s->Play();
    s->PlayOneShot(clip);
    EXPECT_FALSE(s->IsPlaying());
    s->Stop();
}

TEST_F(AudioTest, PlayLoopAndStop) {
    ASSERT_TRUE(Audio::Init());
    auto clip = AudioClip::Load(WriteTone("tone", 0.05f), "tone");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->Length(), 0.05f, 0.01f);
    AudioSource* once = Source(clip, false);
    AudioSource* looping = Source(clip, true);
    once->Play();
    looping->Play();
    EXPECT_TRUE(once->IsPlaying());
    SDL_Delay(400);  // well past the clip's length, in real time
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(looping->IsPlaying());
    looping->Stop();
    EXPECT_FALSE(looping->IsPlaying());
}

TEST_F(AudioTest, OneShotsPlayOverTheClipAndStopWithTheSource) {
    ASSERT_TRUE(Audio::Init());
    auto music = AudioClip::Load(WriteTone("music", 2), "music");
    auto hit = AudioClip::Load(WriteTone("hit", 2), "hit");
    AudioSource* s = Source(music, true);
    s->PlayOneShot(hit);
    EXPECT_FALSE(s->IsPlaying());  // a one-shot is not the source's own clip
    EXPECT_TRUE(s->IsSounding());
    s->Play();
    EXPECT_TRUE(s->IsPlaying());
    s->SetClip(hit);  // a playing source goes on with the new clip
    EXPECT_TRUE(s->IsPlaying());
    s->Stop();
    EXPECT_FALSE(s->IsSounding());
}

TEST_F(AudioTest, ManyOneShotsShareTheCappedChannelsWithoutStealingLoops) {
    ASSERT_TRUE(Audio::Init());
    auto clip = AudioClip::Load(WriteTone("burst", 2), "burst");
    AudioSource* loop = Source(clip, true);
    loop->Play();
    AudioSource* coins = Source(clip, false);
    for (int i = 0; i < Audio::kChannels * 2; ++i) coins->PlayOneShot(clip);
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_TRUE(coins->IsSounding());
}

TEST_F(AudioTest, DestroyingTheObjectSilencesItsSource) {
    ASSERT_TRUE(Audio::Init());
    auto clip = AudioClip::Load(WriteTone("long", 2), "long");
    AudioSource* s = Source(clip, true);
    s->Play();
    int channel = -1;
    for (int c = 0; c < Audio::kChannels; ++c)
        if (Mix_Playing(c)) channel = c;
    ASSERT_GE(channel, 0);
    world.reset();
    EXPECT_EQ(Mix_Playing(channel), 0);
}

// What the mixer sends to the device, gathered while a test listens.
struct Heard {
    std::mutex lock;
    std::vector<int16_t> samples;
    static void Gather(void* self, Uint8* stream, int length) {
        auto& heard = *static_cast<Heard*>(self);
        std::lock_guard guard(heard.lock);
        const auto* from = reinterpret_cast<const int16_t*>(stream);
        heard.samples.insert(heard.samples.end(), from, from + length / 2);
    }
};

std::vector<int16_t> FromFirstSound(const int16_t* samples, size_t count) {
    const int16_t* first = std::find_if(samples, samples + count, [](int16_t v) { return v != 0; });
    return {first, samples + count};
}

// A long sound (the village's ambient loop, mono, so it is widened to the device's two channels too) is decoded
// as it plays rather than held whole, and must sound exactly as the whole decode does, however often it starts.
TEST_F(AudioTest, ALongSoundPlaysAsItsWholeDecode) {
    const char* assets = std::getenv("SKARNVALE_ASSETS");
    if (!assets || !*assets) assets = AUDIO_TEST_ASSETS;
    const std::filesystem::path file = std::filesystem::path(assets) / "Audio" / "Ambience" / "Village_Lake.ogg";
    if (!std::filesystem::exists(file)) GTEST_SKIP() << "needs the baked content";
    ASSERT_TRUE(Audio::Init());
    auto clip = AudioClip::Load(file, "lake");
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->Streamed());
    EXPECT_GT(clip->Length(), AudioClip::kStreamAboveSeconds);
    Mix_Chunk* whole = Mix_LoadWAV(file.string().c_str());
    ASSERT_TRUE(whole);
    const std::vector<int16_t> expected =
        FromFirstSound(reinterpret_cast<const int16_t*>(whole->abuf), whole->alen / 2);

    AudioSource* s = Source(clip, true);
    for (int play = 0; play < 3; ++play) {
        Heard heard;
        Mix_SetPostMix(Heard::Gather, &heard);
        s->Play();
        SDL_Delay(250);
        s->Stop();
        Mix_SetPostMix(nullptr, nullptr);
        const std::vector<int16_t> got = FromFirstSound(heard.samples.data(), heard.samples.size());
        ASSERT_GT(got.size(), 4000u) << "play " << play;
        const size_t n = std::min(got.size(), expected.size()) - 1000;  // the last stretch may be cut by Stop
        int worst = 0;
        for (size_t i = 0; i < n; ++i) worst = std::max(worst, std::abs(got[i] - expected[i]));
        EXPECT_EQ(worst, 0) << "play " << play;
    }
    Mix_FreeChunk(whole);
}

}  // namespace
}  // namespace engine
