// Typed payload decoding: any bytes either decode or fail with the coder's error; what decodes codes back to
// bytes that decode to the same bytes again.
#include <cstdint>
#include <cstdlib>

#include "net/typed_serializer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    net::ByteArray bytes(std::vector<std::uint8_t>(data, data + size));
    std::shared_ptr<net::TypedObject> object;
    try {
        object = net::TypedObject::NewFromBinaryData(bytes);
    } catch (const net::TypedCodecError&) {
        return 0;
    }
    net::ByteArray again = object->ToBinary();
    auto second = net::TypedObject::NewFromBinaryData(again);
    if (second->ToBinary().Bytes() != again.Bytes()) std::abort();
    object->GetDump();
    return 0;
}
