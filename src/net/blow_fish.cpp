/*
 * Builds a key-dependent table set once and then runs a 16-round Feistel cipher over 64-bit
 * blocks. The constructor mixes the key into P, then encrypts a running block to replace P and S;
 * after that the tables stay fixed. Encrypt and Decrypt share F and differ in the order of the
 * subkeys, and the header methods wrap them for bytes in place.
 */
#include "net/blow_fish.h"

#include <utility>

#include "net/byte_order.h"

namespace net {

BlowFish::BlowFish(std::string_view key) : S(def_S), P{} {
    std::size_t j = 0;
    for (std::size_t i = 0; i < 18; ++i) {
        std::uint32_t w = 0;
        for (int k = 0; k < 4; ++k) {
            std::uint32_t c = key.empty() ? 0 : static_cast<unsigned char>(key[j]);
            // The characters "ABCD" give 0x42434400. The key index runs on across words and wraps
            // at the key's end.
            w = (w | c) << 8;
            if (!key.empty()) j = (j + 1) % key.size();
        }
        P[i] = def_P[i] ^ w;
    }
    // The block carries over from call to call, and Encrypt already uses the entries replaced so
    // far, so neither the order of the loops nor that of the stores may change.
    std::uint64_t block = 0;
    for (std::size_t i = 0; i < 18; i += 2) {
        Encrypt(block);
        P[i] = static_cast<std::uint32_t>(block);
        P[i + 1] = static_cast<std::uint32_t>(block >> 32);
    }
    for (auto& box : S) {
        for (std::size_t e = 0; e < 256; e += 2) {
            Encrypt(block);
            box[e] = static_cast<std::uint32_t>(block);
            box[e + 1] = static_cast<std::uint32_t>(block >> 32);
        }
    }
}

std::uint32_t BlowFish::F(std::uint32_t x) const {
    std::uint32_t a = S[0][x & 0xFF];
    std::uint32_t b = S[1][(x >> 8) & 0xFF];
    std::uint32_t c = S[2][(x >> 16) & 0xFF];
    std::uint32_t d = S[3][(x >> 24) & 0xFF];
    return ((a + b) ^ c) + d;
}

void BlowFish::Encrypt(std::uint64_t& block) const {
    auto L = static_cast<std::uint32_t>(block);
    auto R = static_cast<std::uint32_t>(block >> 32);
    for (std::size_t i = 0; i < 16; ++i) {
        L ^= P[i];
        R ^= F(L);
        std::swap(L, R);
    }
    // Undoes the last round's swap, which lets Decrypt run the same steps with the subkeys from
    // P[17] down to P[0].
    std::swap(L, R);
    R ^= P[16];
    L ^= P[17];
    block = std::uint64_t{R} << 32 | L;
}

void BlowFish::Decrypt(std::uint64_t& block) const {
    auto L = static_cast<std::uint32_t>(block);
    auto R = static_cast<std::uint32_t>(block >> 32);
    for (std::size_t i = 17; i > 1; --i) {
        L ^= P[i];
        R ^= F(L);
        std::swap(L, R);
    }
    std::swap(L, R);
    R ^= P[1];
    L ^= P[0];
    block = std::uint64_t{R} << 32 | L;
}

void BlowFish::EncryptHeader(std::uint8_t* header) const {
    std::uint64_t block = ReadU64(header);
    Encrypt(block);
    WriteU64(header, block);
}

void BlowFish::DecryptHeader(std::uint8_t* header) const {
    std::uint64_t block = ReadU64(header);
    Decrypt(block);
    WriteU64(header, block);
}

}  // namespace net
