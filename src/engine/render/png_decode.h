#pragma once
// The fast road for the PNGs that the game ships: eight bits a sample, not interlaced, in any of the five colour
// types. It inflates with zlib and undoes the row filters in one pass, which takes a fraction of the time of the
// general decoder on the painted boards, whose rows are mostly filtered by their neighbours above and to the left.
// Anything else (other bit depths, interlacing, chunks it does not know) is left to the general decoder.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::png {

enum class Result { Decoded, Unsupported, Damaged };

/// Decodes `bytes` into `rgba`: width x height x 4 bytes, bottom row first. `width` and `height` are what the
/// header said when the picture was first read; a file whose header now says otherwise is Damaged. Grey is spread
/// over red, green and blue; a missing alpha reads as opaque; a colour named by a tRNS chunk, or a palette entry
/// it gives an alpha, is transparent as the file says. On anything but Decoded, `rgba` is left empty.
Result DecodeRgba(const uint8_t* bytes, size_t size, int width, int height, std::vector<uint8_t>& rgba);

}  // namespace engine::png
