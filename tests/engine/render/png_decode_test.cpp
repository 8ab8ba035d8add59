// The PNG reader's fast road: every colour type and row filter comes back as the pixels that were written, and
// what it cannot read is said to be damaged or left to the general decoder.

#include "engine/render/png_decode.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace engine::png {
namespace {

using Bytes = std::vector<uint8_t>;

// Most significant byte first, the order PNG uses for its numbers: 23 goes out as 0, 0, 0, 23. The
// counter must be signed, since the loop ends when it drops to -8.
void Put32(Bytes& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

// Writes length, type, data and checksum. The length counts the data alone, while the CRC covers
// the type letters as well, so both are gathered in one body first. An empty chunk such as IEND
// still takes 12 bytes.
void Chunk(Bytes& out, const char* type, const Bytes& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    Put32(out, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

// Picks whichever neighbour lies closest to a + b - c, and the order of the tests settles ties: a
// before b before c. With a = 120, b = 0, c = 80 the estimate is 40, the distances are 80, 40 and
// 40, and b wins over c. A reader that broke ties otherwise would restore wrong pixels.
int PaethOf(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// A picture as a PNG writer would store it: row y uses filter y % 5, so every filter meets real neighbours.
struct Picture {
    uint32_t width = 5, height = 5;
    // Depth and interlace reach only the header; the rows are laid out as 8 bits a sample, top to
    // bottom, whatever these say.
    uint8_t colourType = 6, depth = 8, interlace = 0;
    size_t channels = 4;
    Bytes samples;  // top row first, `channels` a pixel
    Bytes palette, alphas;

    // Gives the bytes that go into the compressor: for each row its filter number, then each
    // sample less its prediction. Predictions come from the original samples, not from the
    // filtered output, because a reader has already restored those neighbours when it needs them.
    Bytes Filtered() const {
        const size_t row = width * channels;
        Bytes out;
        for (size_t y = 0; y < height; ++y) {
            const auto filter = static_cast<uint8_t>(y % 5);
            out.push_back(filter);
            for (size_t i = 0; i < row; ++i) {
                auto at = [&](size_t yy, size_t ii) -> int { return samples[yy * row + ii]; };
                const int x = at(y, i);
                // The left neighbour is the same channel one whole pixel back, not the previous
                // byte. Neighbours beyond the left edge or above the top row count as 0.
                const int a = i >= channels ? at(y, i - channels) : 0;
                const int b = y > 0 ? at(y - 1, i) : 0;
                const int c = y > 0 && i >= channels ? at(y - 1, i - channels) : 0;
                const int predicted = filter == 0   ? 0
                                      : filter == 1 ? a
                                      : filter == 2 ? b
                                      : filter == 3 ? (a + b) / 2
                                                    : PaethOf(a, b, c);
                // The difference wraps modulo 256: 40 with a prediction of 80 is stored as 216,
                // and adding 80 back gives 296, which is 40 again in a byte.
                out.push_back(static_cast<uint8_t>(x - predicted));
            }
        }
        return out;
    }

    Bytes File(size_t idatPieces = 2) const {
        Bytes out{137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
        Bytes ihdr;
        Put32(ihdr, width);
        Put32(ihdr, height);
        // The two zeros are the compression and filter methods. With 13 bytes of data this chunk
        // takes 25, so signature and header together fill the first 33 bytes of the file, a length
        // the damage test below cuts at.
        ihdr.insert(ihdr.end(), {depth, colourType, 0, 0, interlace});
        Chunk(out, "IHDR", ihdr);
        // PNG wants the palette before the transparency and both before the pixel data. An empty
        // vector leaves its chunk out altogether.
        if (!palette.empty()) Chunk(out, "PLTE", palette);
        if (!alphas.empty()) Chunk(out, "tRNS", alphas);
        const Bytes raw = Filtered();
        uLongf size = compressBound(static_cast<uLong>(raw.size()));
        Bytes deflated(size);
        // On entry size is the room in the buffer, on return the bytes really used, hence the
        // resize that follows.
        EXPECT_EQ(compress(deflated.data(), &size, raw.data(), static_cast<uLong>(raw.size())), Z_OK);
        deflated.resize(size);
        // The stream split over several IDAT chunks, as writers do.
        const size_t piece = deflated.size() / idatPieces + 1;
        // The piece length is rounded up, so no more than idatPieces chunks come out: 100 bytes in
        // two pieces go as 51 and 49, the last one clipped to what is left.
        for (size_t at = 0; at < deflated.size(); at += piece)
            Chunk(out, "IDAT",
                  Bytes(deflated.begin() + static_cast<long>(at),
                        deflated.begin() + static_cast<long>(std::min(deflated.size(), at + piece))));
        Chunk(out, "IEND", {});
        return out;
    }
};

// Samples that vary in every direction, in few values, so that each filter's prediction matters and its ties
// come up.
Bytes Samples(size_t count, int seed) {
    Bytes out(count);
    uint32_t state = 2463534242u + static_cast<uint32_t>(seed);
    for (size_t i = 0; i < count; ++i) {
        // Each step depends only on the state before it, so a seed gives the same bytes on every
        // run. A state of zero would stay zero for good, so the start must not be zero.
        state ^= state << 13, state ^= state >> 17, state ^= state << 5;
        // Seven values, 0 to 240 in steps of 40.
        out[i] = static_cast<uint8_t>((state % 7) * 40);
    }
    return out;
}

// The pixel at (x, y) counted from the top, as the reader hands it back (bottom row first).
std::vector<int> At(const Bytes& rgba, const Picture& p, size_t x, size_t y) {
    // Rows are flipped here: in a picture 10 high, y = 0 is read from row 9 of the buffer.
    const uint8_t* px = &rgba[((p.height - 1 - y) * p.width + x) * 4];
    return {px[0], px[1], px[2], px[3]};
}

TEST(PngDecodeTest, EveryColourTypeAndFilterComesBackAsWritten) {
    struct Case {
        const char* what;
        uint8_t colourType;
        size_t channels;
    };
    for (const Case& c :
         {Case{"grey", 0, 1}, Case{"rgb", 2, 3}, Case{"palette", 3, 1}, Case{"grey alpha", 4, 2}, Case{"rgba", 6, 4}}) {
        Picture p;
        p.width = 23;
        p.height = 10;  // two rows of each filter
        p.colourType = c.colourType;
        p.channels = c.channels;
        p.samples = Samples(p.width * p.height * p.channels, c.colourType);
        if (c.colourType == 3) {
            // A full 256 entries, so whatever index the samples hold has a colour.
            p.palette = Samples(256 * 3, 5);
            p.alphas = Bytes(256, 255);
            // The entry used by the fourth pixel of the top row becomes translucent, so at least
            // one pixel shows whether the alphas are applied.
            p.alphas[p.samples[3]] = 40;
        }
        const Bytes file = p.File();
        Bytes rgba;
        // Stops the test on failure, since the loops below index into rgba by the expected size.
        ASSERT_EQ(DecodeRgba(file.data(), file.size(), 23, 10, rgba), Result::Decoded) << c.what;
        ASSERT_EQ(rgba.size(), 23u * 10 * 4) << c.what;
        for (size_t y = 0; y < p.height; ++y)
            for (size_t x = 0; x < p.width; ++x) {
                const uint8_t* s = &p.samples[(y * p.width + x) * p.channels];
                std::vector<int> want;
                switch (c.colourType) {
                    case 0:
                        want = {s[0], s[0], s[0], 255};
                        break;
                    case 2:
                        want = {s[0], s[1], s[2], 255};
                        break;
                    case 3: {
                        const uint8_t* e = &p.palette[s[0] * 3];
                        want = {e[0], e[1], e[2], p.alphas[s[0]]};
                        break;
                    }
                    case 4:
                        want = {s[0], s[0], s[0], s[1]};
                        break;
                    default:
                        want = {s[0], s[1], s[2], s[3]};
                        break;
                }
                ASSERT_EQ(At(rgba, p, x, y), want) << c.what << " at " << x << ", " << y;
            }
    }
}

TEST(PngDecodeTest, ATransparentColourAndShortPaletteAlphasReadAsTheFileSays) {
    Picture rgb;
    rgb.width = 2, rgb.height = 1, rgb.colourType = 2, rgb.channels = 3;
    rgb.samples = {10, 20, 30, 10, 20, 31};
    // Each sample of the key takes two bytes, high byte first, even at 8 bits a sample. The second
    // pixel differs from it by one in blue alone, so it must stay opaque.
    rgb.alphas = {0, 10, 0, 20, 0, 30};  // the colour (10, 20, 30) is transparent
    Bytes rgba;
    Bytes file = rgb.File();
    ASSERT_EQ(DecodeRgba(file.data(), file.size(), 2, 1, rgba), Result::Decoded);
    EXPECT_EQ(rgba, (Bytes{10, 20, 30, 0, 10, 20, 31, 255}));

    Picture grey;
    grey.width = 2, grey.height = 1, grey.colourType = 0, grey.channels = 1;
    grey.samples = {7, 8};
    grey.alphas = {0, 8};
    file = grey.File();
    ASSERT_EQ(DecodeRgba(file.data(), file.size(), 2, 1, rgba), Result::Decoded);
    EXPECT_EQ(rgba, (Bytes{7, 7, 7, 255, 8, 8, 8, 0}));

    // Alphas for the first entries only; an index past the palette is transparent black.
    Picture indexed;
    indexed.width = 3, indexed.height = 1, indexed.colourType = 3, indexed.channels = 1;
    indexed.palette = {1, 2, 3, 4, 5, 6};
    // Entry 0 gets alpha 9, entry 1 has none listed and falls back to 255, and index 2 lies past
    // both palette entries.
    indexed.alphas = {9};
    indexed.samples = {0, 1, 2};
    file = indexed.File();
    ASSERT_EQ(DecodeRgba(file.data(), file.size(), 3, 1, rgba), Result::Decoded);
    EXPECT_EQ(rgba, (Bytes{1, 2, 3, 9, 4, 5, 6, 255, 0, 0, 0, 0}));
}

TEST(PngDecodeTest, DamagedFilesAreSaidSoAndOtherFormsGoToTheGeneralDecoder) {
    Picture p;
    p.samples = Samples(5 * 5 * 4, 1);
    const Bytes good = p.File();
    Bytes rgba;
    ASSERT_EQ(DecodeRgba(good.data(), good.size(), 5, 5, rgba), Result::Decoded);

    struct Case {
        const char* what;
        Bytes file;
        // The size the caller claims, which need not agree with the file's header.
        int width, height;
        Result want;
    };
    Bytes cut(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    Bytes badFilter = good;
    {
        // A filter byte of 5 in the first row, written straight into the stream.
        Bytes raw = p.Filtered();
        // Filters run from 0 to 4. The stream is compressed anew and its chunk gets a fresh CRC,
        // so the checksums agree and the filter byte is the only thing wrong.
        raw[0] = 5;
        uLongf size = compressBound(static_cast<uLong>(raw.size()));
        Bytes deflated(size);
        compress(deflated.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
        deflated.resize(size);
        badFilter.assign(good.begin(), good.begin() + 33);
        Chunk(badFilter, "IDAT", deflated);
        Chunk(badFilter, "IEND", {});
    }
    // Signature and header only, closed properly by IEND, so the missing pixel data is the sole
    // defect.
    Bytes noPixels(good.begin(), good.begin() + 33);
    Chunk(noPixels, "IEND", {});
    Picture deep = p;
    deep.depth = 16;
    Picture laced = p;
    laced.interlace = 1;
    // A capital first letter marks a chunk as critical: a reader that does not know it may not
    // skip it. It is slipped in right after the header, with the rest of the good file behind it.
    Bytes unknownCritical(good.begin(), good.begin() + 33);
    Chunk(unknownCritical, "ABCD", {1, 2});
    unknownCritical.insert(unknownCritical.end(), good.begin() + 33, good.end());

    const Case cases[] = {
        {"cut short", cut, 5, 5, Result::Damaged},
        {"unknown filter", badFilter, 5, 5, Result::Damaged},
        {"no pixel data", noPixels, 5, 5, Result::Damaged},
        {"not the size first read", good, 6, 5, Result::Damaged},
        {"not a PNG", Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0}, 5, 5, Result::Damaged},
        {"16 bits a sample", deep.File(), 5, 5, Result::Unsupported},
        {"interlaced", laced.File(), 5, 5, Result::Unsupported},
        {"a critical chunk it does not know", unknownCritical, 5, 5, Result::Unsupported},
    };
    for (const Case& c : cases) {
        // Filled beforehand, so that the emptiness check shows a refused file clears what the
        // caller's buffer held.
        rgba = {1, 2, 3};
        EXPECT_EQ(DecodeRgba(c.file.data(), c.file.size(), c.width, c.height, rgba), c.want) << c.what;
        EXPECT_TRUE(rgba.empty()) << c.what;
    }
}

}  // namespace
}  // namespace engine::png
