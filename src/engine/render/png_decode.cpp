#include "engine/render/png_decode.h"

#include <zlib.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace engine::png {

namespace {

constexpr uint8_t kSignature[8] = {137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
// Larger than any picture the game draws, and small enough that no size below overflows.
constexpr uint64_t kMostPixels = uint64_t{1} << 28;

uint32_t Big32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

bool Is(const uint8_t* type, const char* name) { return std::memcmp(type, name, 4) == 0; }

uint8_t Paeth(int a, int b, int c) {
    const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
    if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
    return static_cast<uint8_t>(pb <= pc ? b : c);
}

#if defined(__SSE2__)
__m128i Abs16(__m128i v) {
    const __m128i negative = _mm_cmplt_epi16(v, _mm_setzero_si128());
    return _mm_sub_epi16(_mm_xor_si128(v, negative), negative);
}

__m128i Choose(__m128i when, __m128i then, __m128i otherwise) {
    return _mm_or_si128(_mm_and_si128(when, then), _mm_andnot_si128(when, otherwise));
}

// The Paeth filter a pixel at a time, its three or four samples side by side: most rows of the painted boards use
// it, and byte by byte it was most of their decoding. The choice, ties included, is Paeth()'s.
template <size_t bpp>
void PaethPixels(uint8_t* row, const uint8_t* above, size_t length) {
    const __m128i zero = _mm_setzero_si128();
    __m128i a = zero, c = zero;  // left and upper left, zero before the first pixel
    for (size_t i = 0; i < length; i += bpp) {
        // Four bytes read even for three-byte pixels (the rows are padded): narrower reads went through memory.
        uint32_t x32 = 0, b32 = 0;
        std::memcpy(&x32, row + i, 4);
        std::memcpy(&b32, above + i, 4);
        const __m128i x = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(x32)), zero);
        const __m128i b = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(b32)), zero);
        __m128i pa = _mm_sub_epi16(b, c), pb = _mm_sub_epi16(a, c);
        __m128i pc = Abs16(_mm_add_epi16(pa, pb));
        pa = Abs16(pa);
        pb = Abs16(pb);
        const __m128i least = _mm_min_epi16(pc, _mm_min_epi16(pa, pb));
        const __m128i nearest = Choose(_mm_cmpeq_epi16(pa, least), a, Choose(_mm_cmpeq_epi16(pb, least), b, c));
        const __m128i d = _mm_and_si128(_mm_add_epi16(x, nearest), _mm_set1_epi16(0xff));
        const auto out = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(d, d)));
        if constexpr (bpp == 4) {
            std::memcpy(row + i, &out, 4);
        } else {
            const auto low = static_cast<uint16_t>(out);
            std::memcpy(row + i, &low, 2);
            row[i + 2] = static_cast<uint8_t>(out >> 16);
        }
        a = d;
        c = b;
    }
}
#endif

// Undoes one row's filter in place, against the row above (already undone; zeros above the first).
bool Unfilter(uint8_t filter, uint8_t* row, const uint8_t* above, size_t length, size_t bpp) {
    switch (filter) {
        case 0:
            return true;
        case 1:
            for (size_t i = bpp; i < length; ++i) row[i] = static_cast<uint8_t>(row[i] + row[i - bpp]);
            return true;
        case 2:
            for (size_t i = 0; i < length; ++i) row[i] = static_cast<uint8_t>(row[i] + above[i]);
            return true;
        case 3:
            for (size_t i = 0; i < bpp; ++i) row[i] = static_cast<uint8_t>(row[i] + (above[i] >> 1));
            for (size_t i = bpp; i < length; ++i)
                row[i] = static_cast<uint8_t>(row[i] + ((row[i - bpp] + above[i]) >> 1));
            return true;
        case 4:
#if defined(__SSE2__)
            if (bpp == 4 || bpp == 3) {
                bpp == 4 ? PaethPixels<4>(row, above, length) : PaethPixels<3>(row, above, length);
                return true;
            }
#endif
            for (size_t i = 0; i < bpp; ++i) row[i] = static_cast<uint8_t>(row[i] + above[i]);
            for (size_t i = bpp; i < length; ++i)
                row[i] = static_cast<uint8_t>(row[i] + Paeth(row[i - bpp], above[i], above[i - bpp]));
            return true;
        default:
            return false;
    }
}

struct Header {
    uint32_t width = 0, height = 0;
    uint8_t colourType = 0;
    size_t channels = 0;
};

// The pixel data, inflated a row at a time across the IDAT chunks: two rows stay in the cache where the whole
// inflated picture (megabytes, in fresh pages) did not. The zlib wrapper's two bytes are checked here and the
// stream read raw, without its checksum, as the general decoder reads it.
class RowStream {
public:
    RowStream(const uint8_t* bytes, size_t size, size_t firstChunk) : bytes(bytes), size(size), at(firstChunk) {}
    ~RowStream() {
        if (open) inflateEnd(&z);
    }
    RowStream(const RowStream&) = delete;
    RowStream& operator=(const RowStream&) = delete;

    // False when the stream is damaged or ends before `n` more bytes.
    bool Read(uint8_t* out, size_t n) {
        z.next_out = out;
        z.avail_out = static_cast<uInt>(n);
        while (z.avail_out > 0) {
            if (ended) return false;
            if (z.avail_in == 0 && !NextChunk()) return false;
            if (!open && !Begin()) return false;
            if (z.avail_in == 0) continue;
            const int r = inflate(&z, Z_NO_FLUSH);
            if (r == Z_STREAM_END)
                ended = true;
            else if (r != Z_OK)
                return false;
        }
        return true;
    }

private:
    // The next IDAT chunk's data as input; false at the end of the file or of the pixel data.
    bool NextChunk() {
        while (at + 12 <= size) {
            const uint32_t length = Big32(bytes + at);
            const uint8_t* type = bytes + at + 4;
            if (length > size - at - 12 || !Is(type, "IDAT")) return false;
            z.next_in = const_cast<Bytef*>(bytes + at + 8);
            z.avail_in = length;
            at += size_t{length} + 12;
            if (length > 0) return true;
        }
        return false;
    }

    bool Begin() {
        int r = Z_OK;
        const unsigned cmf = z.avail_in >= 2 ? z.next_in[0] : 0, flags = z.avail_in >= 2 ? z.next_in[1] : 0;
        if ((cmf & 0x0f) == 8 && (cmf >> 4) <= 7 && ((cmf << 8) | flags) % 31 == 0 && !(flags & 0x20)) {
            z.next_in += 2;
            z.avail_in -= 2;
            r = inflateInit2(&z, -15);
        } else {
            r = inflateInit(&z);  // a wrapper split over chunks, or a bad one: zlib reads it and says which
        }
        open = r == Z_OK;
        return open;
    }

    const uint8_t* bytes;
    size_t size, at;
    z_stream z{};
    bool open = false, ended = false;
};

}  // namespace

Result DecodeRgba(const uint8_t* bytes, size_t size, int width, int height, std::vector<uint8_t>& rgba) {
    rgba.clear();
    if (!bytes || size < 8 + 25 || std::memcmp(bytes, kSignature, 8) != 0) return Result::Damaged;
    if (Big32(bytes + 8) != 13 || !Is(bytes + 12, "IHDR")) return Result::Damaged;
    const uint8_t* ihdr = bytes + 16;
    Header h{.width = Big32(ihdr), .height = Big32(ihdr + 4), .colourType = ihdr[9]};
    const uint8_t depth = ihdr[8], interlace = ihdr[12];
    if (h.width != static_cast<uint32_t>(width) || h.height != static_cast<uint32_t>(height) || width <= 0 ||
        height <= 0)
        return Result::Damaged;
    if (depth != 8 || interlace != 0 || ihdr[10] != 0 || ihdr[11] != 0) return Result::Unsupported;
    if (uint64_t{h.width} * h.height > kMostPixels) return Result::Unsupported;
    switch (h.colourType) {
        case 0:
            h.channels = 1;
            break;
        case 2:
            h.channels = 3;
            break;
        case 3:
            h.channels = 1;
            break;
        case 4:
            h.channels = 2;
            break;
        case 6:
            h.channels = 4;
            break;
        default:
            return Result::Damaged;
    }

    // The chunks before the pixels: a palette, its alphas or a transparent colour; others are skipped, unless
    // they are critical ones this reader does not know.
    std::array<uint8_t, 256 * 4> palette{};  // entries the file leaves out read as transparent black
    size_t paletteSize = 0;
    int keyGrey = -1;
    std::array<int, 3> keyColour{-1, -1, -1};
    size_t at = 8 + 25, firstData = 0;
    while (!firstData) {
        if (at + 12 > size) return Result::Damaged;
        const uint32_t length = Big32(bytes + at);
        const uint8_t* type = bytes + at + 4;
        const uint8_t* data = bytes + at + 8;
        if (length > size - at - 12) return Result::Damaged;
        if (Is(type, "IDAT")) {
            firstData = at;
        } else if (Is(type, "PLTE")) {
            if (length % 3 != 0 || length > 256 * 3) return Result::Damaged;
            paletteSize = length / 3;
            for (size_t i = 0; i < paletteSize; ++i) {
                std::memcpy(&palette[i * 4], data + i * 3, 3);
                palette[i * 4 + 3] = 255;
            }
        } else if (Is(type, "tRNS")) {
            if (h.colourType == 3) {
                if (length > paletteSize) return Result::Damaged;
                for (size_t i = 0; i < length; ++i) palette[i * 4 + 3] = data[i];
            } else if (h.colourType == 0 && length == 2) {
                keyGrey = data[1];
            } else if (h.colourType == 2 && length == 6) {
                keyColour = {data[1], data[3], data[5]};
            } else {
                return Result::Damaged;
            }
        } else if (Is(type, "IEND")) {
            return Result::Damaged;
        } else if ((type[0] & 0x20) == 0) {
            return Result::Unsupported;  // a critical chunk of a kind this reader does not know
        }
        at += size_t{length} + 12;
    }
    if (h.colourType == 3 && paletteSize == 0) return Result::Damaged;

    const size_t rowBytes = h.width * h.channels;
    // Each row with its filter byte in front, and room behind for reads a little wider than a pixel.
    std::vector<uint8_t> rows(2 * (rowBytes + 16), 0);
    uint8_t* above = rows.data() + 1;
    uint8_t* row = above + rowBytes + 16;
    RowStream stream(bytes, size, firstData);
    const size_t w = h.width;
    rgba.resize(w * h.height * 4);
    for (size_t y = 0; y < h.height; ++y) {
        if (!stream.Read(row - 1, rowBytes + 1) || !Unfilter(row[-1], row, above, rowBytes, h.channels)) {
            rgba.clear();
            return Result::Damaged;
        }
        uint8_t* out = rgba.data() + (h.height - 1 - y) * w * 4;  // bottom row first
        switch (h.colourType) {
            case 0:
                for (size_t x = 0; x < w; ++x, out += 4) {
                    out[0] = out[1] = out[2] = row[x];
                    out[3] = row[x] == keyGrey ? 0 : 255;
                }
                break;
            case 2:
                for (size_t x = 0; x < w; ++x, out += 4) {
                    const uint8_t* p = row + x * 3;
                    out[0] = p[0], out[1] = p[1], out[2] = p[2], out[3] = 255;
                }
                if (keyColour[0] >= 0) {
                    out -= w * 4;
                    for (size_t x = 0; x < w; ++x, out += 4)
                        if (out[0] == keyColour[0] && out[1] == keyColour[1] && out[2] == keyColour[2]) out[3] = 0;
                }
                break;
            case 3:
                for (size_t x = 0; x < w; ++x, out += 4) std::memcpy(out, &palette[size_t{row[x]} * 4], 4);
                break;
            case 4:
                for (size_t x = 0; x < w; ++x, out += 4) {
                    out[0] = out[1] = out[2] = row[x * 2];
                    out[3] = row[x * 2 + 1];
                }
                break;
            default:
                std::memcpy(out, row, w * 4);
                break;
        }
        std::swap(row, above);
    }
    return Result::Decoded;
}

}  // namespace engine::png
