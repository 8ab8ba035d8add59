#pragma once
// The header cipher: a 64-bit block cipher shaped like Blowfish, used on the first 8 bytes of every packet header
// when a key is set. It departs from the standard cipher in three ways that the server shares, so they are part
// of the wire: the block's halves are swapped (the low 32 bits are the left half), the round function reads box 0
// at the lowest byte, and the key schedule shifts after the OR, so each 32-bit key word drops its first character
// and has zero low bits.
#include <array>
#include <cstdint>
#include <string_view>

namespace net {

class BlowFish {
public:
    explicit BlowFish(std::string_view key);  // a non-empty key

    void Encrypt(std::uint64_t& block) const;
    void Decrypt(std::uint64_t& block) const;
    std::uint32_t F(std::uint32_t x) const;

    // Enciphers or deciphers, in place, the 8 big-endian bytes at header.
    void EncryptHeader(std::uint8_t* header) const;
    void DecryptHeader(std::uint8_t* header) const;

    const std::array<std::uint32_t, 18>& Subkeys() const { return P; }

    static const std::array<std::uint32_t, 18> def_P;
    static const std::array<std::array<std::uint32_t, 256>, 4> def_S;

private:
    std::array<std::array<std::uint32_t, 256>, 4> S;
    std::array<std::uint32_t, 18> P;
};

}  // namespace net
