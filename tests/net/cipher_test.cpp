/*
 * Checks BlowFish against values found without it: its starting tables against digits of pi
 * computed here, and two keys against known subkeys and ciphertexts. For the digits, PowMod16
 * serves Series, whose four sums PiHexDigit combines. The other tests cover the round trip, which
 * key characters count, and how much of a header EncryptHeader changes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "net/blow_fish.h"
#include "net/byte_order.h"

namespace net {
namespace {

// Squares and multiplies, one exponent bit a step, so exponents up to 8335 take at most 14 steps.
// The moduli here stay below 66,700, so products stay below 2^33 and need the 64-bit type.
std::uint64_t PowMod16(long exponent, std::uint64_t modulus) {
    // Modulus 1 does occur (k = 0, j = 1) and has to give 0, hence 1 % modulus.
    std::uint64_t result = 1 % modulus, base = 16 % modulus;
    for (; exponent > 0; exponent >>= 1) {
        if (exponent & 1) result = result * base % modulus;
        base = base * base % modulus;
    }
    return result;
}

// The fractional part of the sum over k of 16^(n-1-k) / (8k + j).
double Series(int j, long n) {
    double sum = 0;
    for (long k = 0; k < n; ++k) {
        auto denominator = static_cast<std::uint64_t>(8 * k + j);
        sum += static_cast<double>(PowMod16(n - 1 - k, denominator)) / static_cast<double>(denominator);
        // Only the fraction matters, and dropping whole parts at each step keeps the double's
        // precision for it.
        sum -= std::floor(sum);
    }
    // From k = n on the powers run from 16^-1 down to 16^-20, where a term is too small to change
    // the sum.
    for (long k = n; k < n + 20; ++k)
        sum += std::pow(16.0, static_cast<double>(n - 1 - k)) / static_cast<double>(8 * k + j);
    return sum - std::floor(sum);
}

// The n-th hexadecimal digit of pi after the point (n from 1), by the Bailey-Borwein-Plouffe digit formula.
int PiHexDigit(long n) {
    double x = 4 * Series(1, n) - 2 * Series(4, n) - Series(5, n) - Series(6, n);
    // The subtractions can leave x below zero; taking off the floor brings it into [0, 1). For n =
    // 1, x is about 0.1416 and 16x about 2.27, so the digit is 2.
    x -= std::floor(x);
    return static_cast<int>(x * 16);
}

TEST(HeaderCipher, StartsFromTheDigitsOfPi) {
    // Subkey 0 is digits 1 to 8, box 0 starts at digit 145, and box 3 ends with digits 8329 to 8336.
    struct Case {
        long firstDigit;
        std::uint32_t word;
    };
    for (Case c : {Case{1, BlowFish::def_P[0]}, Case{137, BlowFish::def_P[17]}, Case{145, BlowFish::def_S[0][0]},
                   Case{8329, BlowFish::def_S[3][255]}}) {
        std::uint32_t expected = 0;
        for (long i = 0; i < 8; ++i)
            expected = expected << 4 | static_cast<std::uint32_t>(PiHexDigit(c.firstDigit + i));
        EXPECT_EQ(c.word, expected) << "digit " << c.firstDigit;
    }
}

// Worked out by hand from the rules of the cipher (swapped halves, box 0 on the low byte, shift after OR).
TEST(HeaderCipher, EnciphersAKnownHeader) {
    struct Case {
        const char* key;
        std::uint64_t plain, cipher;
        std::uint32_t firstSubkey, lastSubkey;
    };
    for (Case c : {Case{"abcdefghijkl", 0x000A000100010001, 0x454B36E29637F2EB, 0x60E03E02, 0x3F3AF30A},
                   Case{"Skarnvale-22", 0x0102000100020018, 0x4A9D1FA896CC921B, 0xC6996DB5, 0xF6BCEBEA}}) {
        BlowFish cipher(c.key);
        EXPECT_EQ(cipher.Subkeys()[0], c.firstSubkey) << c.key;
        EXPECT_EQ(cipher.Subkeys()[17], c.lastSubkey) << c.key;
        std::uint64_t block = c.plain;
        cipher.Encrypt(block);
        EXPECT_EQ(block, c.cipher) << c.key;
        cipher.Decrypt(block);
        EXPECT_EQ(block, c.plain) << c.key;
    }
}

TEST(HeaderCipher, DecryptUndoesEncryptForAnyBlock) {
    BlowFish cipher("k3y-for-test");
    std::uint64_t seed = 0x9E3779B97F4A7C15;
    for (int i = 0; i < 1000; ++i) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        std::uint64_t block = seed;
        cipher.Encrypt(block);
        cipher.Decrypt(block);
        ASSERT_EQ(block, seed);
    }
}

TEST(HeaderCipher, KeyCharactersOneFiveAndNineHaveNoEffect) {
    const std::uint64_t plain = 0x0102030405060708;
    BlowFish base("abcdefghijkl");
    // Characters are ORed in before each shift, so the first of every four is pushed out of its
    // 32-bit word. The last key is the base key twice, which repeats to the same stream.
    for (const char* key : {"Xbcdefghijkl", "abcdXfghijkl", "abcdefghXjkl", "abcdefghijklabcdefghijkl"}) {
        BlowFish other(key);
        EXPECT_EQ(other.Subkeys(), base.Subkeys()) << key;
        std::uint64_t a = plain, b = plain;
        base.Encrypt(a);
        other.Encrypt(b);
        EXPECT_EQ(a, b) << key;
    }
    BlowFish changed("aXcdefghijkl");
    EXPECT_NE(changed.Subkeys(), base.Subkeys());
}

TEST(HeaderCipher, OnlyTheFirstEightHeaderBytesChange) {
    std::uint8_t header[10] = {0x00, 0x0A, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00};
    BlowFish("abcdefghijkl").EncryptHeader(header);
    // ReadU64 takes the first byte as the highest, so this is the first block of the known header
    // test.
    EXPECT_EQ(ReadU64(header), 0x454B36E29637F2EBu);
    EXPECT_EQ(header[8], 0);
    EXPECT_EQ(header[9], 0);
}

}  // namespace
}  // namespace net
