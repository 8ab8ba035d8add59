#pragma once
// A growable big-endian byte buffer with a read cursor, holding coded typed payloads. Writes append at the end
// whatever the cursor; reads start at the cursor and throw TypedCodecError when the bytes are not there.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace net {

// The payload coder's error kind; what() is the coder's fixed text.
class TypedCodecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ByteArray {
public:
    ByteArray() = default;
    explicit ByteArray(std::vector<std::uint8_t> bytes) : buffer(std::move(bytes)) {}

    const std::vector<std::uint8_t>& Bytes() const { return buffer; }
    void SetBytes(std::vector<std::uint8_t> bytes) { buffer = std::move(bytes); }
    int Length() const { return static_cast<int>(buffer.size()); }
    int Position() const { return position; }
    void SetPosition(int p) { position = p; }
    int BytesAvailable() const;

    void WriteByte(std::uint8_t v) { buffer.push_back(v); }
    void WriteBool(bool v) { WriteByte(v ? 1 : 0); }
    void WriteShort(std::int16_t v) { WriteUShort(static_cast<std::uint16_t>(v)); }
    void WriteUShort(std::uint16_t v);
    void WriteInt(std::int32_t v);
    void WriteLong(std::int64_t v);
    void WriteFloat(float v);
    void WriteDouble(double v);
    void WriteBytes(const std::vector<std::uint8_t>& bytes) { WriteBytes(bytes, 0, bytes.size()); }
    void WriteBytes(const std::vector<std::uint8_t>& bytes, std::size_t offset, std::size_t count);
    void WriteUTF(std::string_view text);

    std::uint8_t ReadByte();
    bool ReadBool() { return ReadByte() == 1; }
    std::int16_t ReadShort() { return static_cast<std::int16_t>(ReadUShort()); }
    std::uint16_t ReadUShort();
    std::int32_t ReadInt();
    std::int64_t ReadLong();
    float ReadFloat();
    double ReadDouble();
    std::vector<std::uint8_t> ReadBytes(int count);
    std::string ReadUTF();

    bool operator==(const ByteArray& other) const { return buffer == other.buffer; }

private:
    const std::uint8_t* Take(int count);

    std::vector<std::uint8_t> buffer;
    int position = 0;
};

}  // namespace net
