/*
 * Enciphers save texts with XXTEA and carries them as Base64. Encode packs the text into 32-bit
 * words with its byte count last, enciphers them under the shared key and encodes the bytes;
 * Decode undoes these steps in reverse. The count restores the exact length after padding and also
 * exposes most damaged data. The key is process-wide state, taken from the settings at first use
 * unless SetKey supplied one.
 */
#include "game/core/save/xxtea.h"

#include <array>

#include "engine/assets/base64.h"
#include "engine/host/settings.h"

namespace Quorvel::Core {

namespace {

constexpr uint32_t kDelta = 0x9E3779B9;

// Packs bytes lowest first, padding the last word with zeros. Five bytes give two words; with the
// count a third word holding 5 follows.
std::vector<uint32_t> ToWords(const uint8_t* bytes, size_t size, bool withCount) {
    size_t n = (size + 3) / 4;
    std::vector<uint32_t> words(withCount ? n + 1 : n, 0);
    for (size_t i = 0; i < size; ++i) words[i >> 2] |= static_cast<uint32_t>(bytes[i]) << ((i & 3) << 3);
    if (withCount) words[n] = static_cast<uint32_t>(size);
    return words;
}

// Only the first 16 bytes of the key count; a shorter key is filled up with zeros.
std::array<uint32_t, 4> KeyWords(std::string_view key) {
    auto words = ToWords(reinterpret_cast<const uint8_t*>(key.data()), key.size(), false);
    std::array<uint32_t, 4> k{};
    for (size_t i = 0; i < 4 && i < words.size(); ++i) k[i] = words[i];
    return k;
}

uint32_t Mx(uint32_t sum, uint32_t y, uint32_t z, size_t p, uint32_t e, const std::array<uint32_t, 4>& k) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

// Short input gets more rounds: 2 words get 32, 10 words get 11, and more than 52 words get 6.
// Each word is mixed with both neighbours, the last wrapping round to the first, so z must carry
// the word just changed.
void Encipher(std::vector<uint32_t>& v, const std::array<uint32_t, 4>& k) {
    const size_t n = v.size();
    if (n < 2) return;
    uint32_t z = v[n - 1], y, sum = 0;
    for (size_t q = 6 + 52 / n; q > 0; --q) {
        sum += kDelta;
        const uint32_t e = (sum >> 2) & 3;
        size_t p = 0;
        for (; p < n - 1; ++p) {
            y = v[p + 1];
            z = v[p] += Mx(sum, y, z, p, e, k);
        }
        y = v[0];
        z = v[n - 1] += Mx(sum, y, z, p, e, k);
    }
}

// Runs Encipher backwards: sum starts at its final value, cut to 32 bits, and the words go from
// last to first. Any change to the rounds or the order must be made in both.
void Decipher(std::vector<uint32_t>& v, const std::array<uint32_t, 4>& k) {
    const size_t n = v.size();
    if (n < 2) return;
    const size_t rounds = 6 + 52 / n;
    uint32_t z, y = v[0], sum = static_cast<uint32_t>(rounds * kDelta);
    for (size_t q = rounds; q > 0; --q) {
        const uint32_t e = (sum >> 2) & 3;
        size_t p = n - 1;
        for (; p > 0; --p) {
            z = v[p - 1];
            y = v[p] -= Mx(sum, y, z, p, e, k);
        }
        z = v[n - 1];
        y = v[0] -= Mx(sum, y, z, p, e, k);
        sum -= kDelta;
    }
}

// Decodes UTF-8, turning every invalid sequence into U+FFFD, as the stored text is read back.
std::string SanitiseUtf8(const uint8_t* s, size_t size) {
    std::string out;
    out.reserve(size);
    size_t i = 0;
    while (i < size) {
        uint8_t c = s[i];
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // Checked before the following bytes are read, so a sequence cut off at the end stays
        // within the buffer.
        bool ok = len > 0 && i + len <= size;
        uint32_t cp = len == 1 ? c : len == 2 ? c & 0x1F : len == 3 ? c & 0x0F : c & 0x07;
        for (size_t j = 1; ok && j < len; ++j) {
            if ((s[i + j] & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (s[i + j] & 0x3F);
        }
        if (ok) {
            // Rejects overlong forms such as C0 80, surrogates and values above U+10FFFF.
            ok = !(len == 2 && cp < 0x80) && !(len == 3 && cp < 0x800) && !(len == 4 && cp < 0x10000) &&
                 cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        }
        if (ok) {
            out.append(reinterpret_cast<const char*>(s + i), len);
            i += len;
        } else {
            out += "\xEF\xBF\xBD";
            // Skips a single byte, so valid text after a bad one survives: 41 FF 42 gives "A",
            // U+FFFD, "B".
            ++i;
        }
    }
    return out;
}

}  // namespace

std::vector<uint8_t> XXTEA::Encrypt(std::string_view str, std::string_view key) {
    if (str.empty()) return {};
    auto v = ToWords(reinterpret_cast<const uint8_t*>(str.data()), str.size(), true);
    Encipher(v, KeyWords(key));
    std::vector<uint8_t> out(v.size() * 4);
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<uint8_t>(v[i >> 2] >> ((i & 3) << 3));
    return out;
}

std::vector<uint8_t> XXTEA::EncryptBlock(const std::vector<uint8_t>& bytes, std::string_view key) {
    auto v = ToWords(bytes.data(), bytes.size(), false);
    Encipher(v, KeyWords(key));
    std::vector<uint8_t> out(v.size() * 4);
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<uint8_t>(v[i >> 2] >> ((i & 3) << 3));
    return out;
}

// Empty data gives an empty text, mirroring Encrypt. Three words leave room for 8 bytes, so a
// count of 9 is refused.
std::optional<std::string> XXTEA::Decrypt(const std::vector<uint8_t>& data, std::string_view key) {
    if (data.empty()) return std::string();
    auto v = ToWords(data.data(), data.size(), false);
    Decipher(v, KeyWords(key));
    // The count must fit the data words before it; anything else is a damaged or foreign file.
    const uint64_t count = v.back();
    const uint64_t room = static_cast<uint64_t>(v.size() - 1) * 4;
    if (count > room) return std::nullopt;
    std::vector<uint8_t> plain(static_cast<size_t>(count));
    for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<uint8_t>(v[i >> 2] >> ((i & 3) << 3));
    return SanitiseUtf8(plain.data(), plain.size());
}

}  // namespace Quorvel::Core

namespace {
std::string& TheKey() {
    static std::string key;
    return key;
}
}  // namespace

void Encrypt::SetKey(std::string key) { TheKey() = std::move(key); }

// An empty key counts as not set, so the setting is read again on the next call.
const std::string& Encrypt::Key() {
    if (TheKey().empty()) TheKey() = engine::Settings::Get("saveKey");
    return TheKey();
}

std::string Encrypt::Encode(std::string_view input) {
    return engine::Base64Encode(Quorvel::Core::XXTEA::Encrypt(input, Key()));
}

// Answers nullopt both for text that is not Base64 and for a count that does not fit.
std::optional<std::string> Encrypt::Decode(std::string_view input) {
    auto bytes = engine::Base64Decode(input);
    if (!bytes) return std::nullopt;
    return Quorvel::Core::XXTEA::Decrypt(*bytes, Key());
}
