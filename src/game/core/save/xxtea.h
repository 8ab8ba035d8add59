#pragma once
// The block cipher of the save files (XXTEA, the corrected Block TEA), with its byte-to-word convention: bytes are
// packed into 32-bit words little-endian, the last word zero-filled, and enciphering appends a word holding the
// byte count. The key's UTF-8 bytes are packed the same way and padded with zero words to four.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvel::Core {

struct XXTEA {
    /// An empty text gives no bytes.
    static std::vector<uint8_t> Encrypt(std::string_view str, std::string_view key);
    /// No bytes give the empty text; nullopt when the count word does not fit the data. Invalid UTF-8 becomes the
    /// replacement character.
    static std::optional<std::string> Decrypt(const std::vector<uint8_t>& data, std::string_view key);
    /// The bare block cipher over whole words, with no count word added: what Decrypt undoes.
    static std::vector<uint8_t> EncryptBlock(const std::vector<uint8_t>& words, std::string_view key);
};

}  // namespace Quorvel::Core

/// The stored form of a save record: Base64 of the record enciphered under the save key.
struct Encrypt {
    /// The save key comes from the settings ("saveKey"); the host or a test sets it before the first save.
    static void SetKey(std::string key);
    static const std::string& Key();
    static std::string Encode(std::string_view input);
    /// nullopt when the input is not Base64 or does not decipher.
    static std::optional<std::string> Decode(std::string_view input);
};
