// Readable dumps of typed payloads, for diagnostics only.
#include <fmt/format.h>

#include <cctype>

#include "net/typed_array.h"
#include "net/typed_object.h"

namespace net {
namespace {

// Structure is marked with control characters while a dump is built, so that braces and semicolons inside texts
// are never taken for structure.
constexpr char kOpen = '\x01', kClose = '\x02', kNext = '\x03';

std::string Plain(std::string text) {
    for (char& c : text)
        if (c == kOpen || c == kClose || c == kNext) c = '?';
    return text;
}

std::string Flat(std::string marked) {
    for (char& c : marked) c = c == kOpen ? '{' : c == kClose ? '}' : c == kNext ? ';' : c;
    return marked;
}

std::string Marked(const TypedObject& object);
std::string Marked(const TypedArray& array);

std::string Lower(const char* name) {
    std::string text(name);
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string ValueText(const TypedDataWrapper& wrapper) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>)
                return "NULL";
            else if constexpr (std::is_same_v<V, bool>)
                return v ? "True" : "False";
            else if constexpr (std::is_same_v<V, std::uint8_t>)
                return std::to_string(v);
            else if constexpr (std::is_arithmetic_v<V>)
                return fmt::format("{}", v);
            else if constexpr (std::is_same_v<V, std::string>)
                return Plain(v);
            else if constexpr (std::is_same_v<V, std::shared_ptr<TypedObject>>)
                return v ? Marked(*v) : "NULL";
            else if constexpr (std::is_same_v<V, std::shared_ptr<TypedArray>>)
                return v ? Marked(*v) : "NULL";
            else if constexpr (std::is_same_v<V, std::shared_ptr<ByteArray>>)
                return v ? fmt::format("[{} bytes]", v->Length()) : "NULL";
            else if constexpr (std::is_same_v<V, std::shared_ptr<SerializableTypedType>>)
                return v ? Plain(v->ClassName()) : "NULL";
            else if constexpr (std::is_same_v<V, std::vector<bool>>) {
                std::string text;
                for (bool b : v) text += (text.empty() ? "" : ", ") + std::string(b ? "True" : "False");
                return "[" + text + "]";
            } else if constexpr (std::is_same_v<V, std::vector<std::string>>) {
                std::string text;
                for (const auto& item : v) text += (text.empty() ? "" : ", ") + Plain(item);
                return "[" + text + "]";
            } else {
                return fmt::format("[{}]", fmt::join(v, ", "));
            }
        },
        wrapper.Data());
}

// Puts each brace on its own line and indents by one tab per level.
std::string Pretty(const std::string& flat) {
    std::string out;
    int indent = 0;
    auto newline = [&] {
        out += '\n';
        out.append(static_cast<std::size_t>(std::max(indent, 0)), '\t');
    };
    for (char c : flat) {
        if (c == kOpen) {
            newline();
            out += '{';
            ++indent;
            newline();
        } else if (c == kClose) {
            --indent;
            if (indent < 0) throw TypedError("DumpFormatter: the indentPos is negative. TOKENS ARE NOT BALANCED!");
            newline();
            out += '}';
        } else if (c == kNext) {
            newline();
        } else {
            out += c;
        }
    }
    if (indent != 0) throw TypedError("DumpFormatter: the indentPos is not == 0. TOKENS ARE NOT BALANCED!");
    return out;
}

std::string HexDump(const ByteArray& bytes) {
    constexpr int kMaxDump = 1024;
    std::string out = fmt::format("Binary Size: {}\n", bytes.Length());
    if (bytes.Length() > kMaxDump)
        return out + fmt::format("** Data larger than max dump size of {}. Data not displayed", kMaxDump);
    const auto& data = bytes.Bytes();
    for (std::size_t row = 0; row < data.size(); row += 16) {
        std::string hex, chars;
        for (std::size_t i = row; i < row + 16; ++i) {
            if (i < data.size()) {
                hex += fmt::format("{:02x} ", data[i]);
                chars += data[i] >= 33 && data[i] <= 126 ? static_cast<char>(data[i]) : '.';
            } else {
                hex += "   ";
            }
        }
        out += hex + '\t' + chars + '\n';
    }
    return out;
}

}  // namespace

namespace {

std::string Marked(const TypedObject& object) {
    std::string marked(1, kOpen);
    bool first = true;
    for (const auto& [key, value] : object.Entries()) {
        if (!first) marked += kNext;
        first = false;
        marked += "(" + Lower(TypeName(value.Type())) + ") " + Plain(key) + ": " + ValueText(value);
    }
    return marked + kClose;
}

std::string Marked(const TypedArray& array) {
    std::string marked(1, kOpen);
    bool first = true;
    for (const auto& value : array.Elements()) {
        if (!first) marked += kNext;
        first = false;
        marked += "(" + Lower(TypeName(value.Type())) + ") " + ValueText(value);
    }
    return marked + kClose;
}

}  // namespace

std::string TypedObject::GetDump(bool format) const { return format ? Pretty(Marked(*this)) : Flat(Marked(*this)); }
std::string TypedArray::GetDump(bool format) const { return format ? Pretty(Marked(*this)) : Flat(Marked(*this)); }

std::string TypedObject::GetHexDump() const { return HexDump(ToBinary()); }
std::string TypedArray::GetHexDump() const { return HexDump(ToBinary()); }

}  // namespace net
