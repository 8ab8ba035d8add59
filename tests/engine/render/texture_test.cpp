// Pictures read from PNG: decoded when first asked for, let go once uploaded, decoded again when asked once more.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/assets/log.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// A 2x2 picture, bottom row first as the engine keeps them: red, green / blue, white.
Image Checker() {
    Image image;
    image.width = image.height = 2;
    image.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    return image;
}

std::filesystem::path Written(const Image& image, const char* name) {
    auto file = std::filesystem::temp_directory_path() / name;
    EXPECT_TRUE(image.SavePng(file));
    return file;
}

std::vector<uint8_t> Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(TextureTest, PixelsLetGoAreDecodedAgainFromTheFileOrTheBytes) {
    const Image image = Checker();
    const auto file = Written(image, "skarnvale_texture_test.png");
    const std::vector<uint8_t> png = Bytes(file);
    auto fromFile = Texture::LoadPng(file, "checker");
    auto fromBytes = Texture::DecodePng(png.data(), png.size(), "embedded");
    std::filesystem::remove(file);  // what was read stays readable: the file is not needed for the first decoding
    for (const auto& t : {fromFile, fromBytes}) {
        ASSERT_TRUE(t);
        EXPECT_EQ(t->Width(), 2);
        EXPECT_EQ(t->Height(), 2);
        EXPECT_EQ(t->Pixels(), image.rgba) << t->Name();
    }
    // Embedded bytes are all there is of a picture, so they are kept for another decoding.
    fromBytes->ReleasePixels();
    EXPECT_EQ(fromBytes->Pixels(), image.rgba);

    const auto again = Written(image, "skarnvale_texture_test_again.png");
    auto t = Texture::LoadPng(again, "again");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Pixels(), image.rgba);
    t->ReleasePixels();
    EXPECT_EQ(t->Pixels(), image.rgba);  // read from its file again
    std::filesystem::remove(again);

    Texture made("made", 2, 2, image.rgba);
    made.ReleasePixels();  // nothing to decode them from: kept
    EXPECT_EQ(made.Pixels(), image.rgba);
}

TEST(TextureTest, APictureDamagedPastItsHeaderLoadsAndThenDrawsWhiteWithAnError) {
    const auto file = Written(Checker(), "skarnvale_texture_damaged.png");
    std::vector<uint8_t> png = Bytes(file);
    std::filesystem::remove(file);
    png.resize(png.size() / 2);
    log::ClearErrors();
    auto t = Texture::DecodePng(png.data(), png.size(), "damaged");
    ASSERT_TRUE(t);
    EXPECT_TRUE(log::Errors().empty());
    EXPECT_TRUE(t->Pixels().empty());
    EXPECT_EQ(log::Errors().size(), 1u);
    EXPECT_TRUE(t->Pixels().empty());
    EXPECT_EQ(log::Errors().size(), 1u);  // said once

    const uint8_t notAPicture[] = {'G', 'I', 'F', '8', '9', 'a', 0, 0};
    EXPECT_EQ(Texture::DecodePng(notAPicture, sizeof notAPicture, "gif"), nullptr);
}

// A scene's new pictures are decoded side by side: each as it would be alone, a damaged one among them said once.
TEST(TextureTest, PicturesDecodedTogetherComeOutAsEachAlone) {
    const Image image = Checker();
    const auto file = Written(image, "skarnvale_texture_together.png");
    const std::vector<uint8_t> png = Bytes(file);
    std::filesystem::remove(file);
    std::vector<uint8_t> damagedPng(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    std::vector<std::shared_ptr<Texture>> sound;
    sound.reserve(12);
    for (int i = 0; i < 12; ++i) sound.push_back(Texture::DecodePng(png.data(), png.size(), "picture"));
    auto damaged = Texture::DecodePng(damagedPng.data(), damagedPng.size(), "damaged");
    std::vector<Texture*> batch{damaged.get(), nullptr};
    for (const auto& t : sound) batch.push_back(t.get());
    batch.push_back(sound.front().get());  // named twice, decoded once
    log::ClearErrors();
    Texture::DecodeTogether(batch);
    EXPECT_EQ(log::Errors().size(), 1u);
    for (const auto& t : sound) {
        EXPECT_TRUE(t->HasPixels());
        EXPECT_EQ(t->Pixels(), image.rgba);
    }
    EXPECT_TRUE(damaged->HasPixels());
    EXPECT_TRUE(damaged->Pixels().empty());
    EXPECT_EQ(log::Errors().size(), 1u);

    // The drawing thread's own work (the scenery's cutting) runs once, on it, while the helpers decode; also when
    // there is nothing left to decode.
    auto later = Texture::DecodePng(png.data(), png.size(), "later");
    std::vector<Texture*> again{later.get(), sound.front().get()};
    const std::thread::id drawing = std::this_thread::get_id();
    int ran = 0;
    auto meanwhile = [&] {
        ++ran;
        EXPECT_EQ(std::this_thread::get_id(), drawing);
    };
    Texture::DecodeTogether(again, meanwhile);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(later->Pixels(), image.rgba);
    Texture::DecodeTogether(again, meanwhile);
    EXPECT_EQ(ran, 2);
}

}  // namespace
}  // namespace engine
