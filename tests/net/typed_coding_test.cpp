/*
 * Fixes the binary form of TypedObject and TypedArray by comparing coded bytes with hand-written
 * ones, then feeds damaged or hostile bytes to the decoder. Values go in through the Put and Add
 * methods, ToBinary turns them into bytes, and NewFromBinaryData builds an object from bytes.
 * Failing decodes run through one helper that turns the codec's exception into its text, so a test
 * can compare texts or just ask whether there is one. The class test changes state outside its own
 * objects: it registers a class, and its failing decode has to run before that.
 */
#include <gtest/gtest.h>

#include "net/typed_serializer.h"

namespace net {
namespace {

using Bytes = std::vector<std::uint8_t>;

// An empty result means the bytes decoded. Only TypedCodecError is turned into text; an exception
// of another type passes through and fails the calling test.
std::string DecodeError(const Bytes& bytes) {
    try {
        TypedObject::NewFromBinaryData(ByteArray(bytes));
    } catch (const TypedCodecError& error) {
        return error.what();
    }
    return "";
}

TEST(TypedCoding, KnownObjectsCodeToKnownBytes) {
    EXPECT_EQ(TypedObject().ToBinary().Bytes(), (Bytes{0x12, 0x00, 0x00}));
    EXPECT_EQ(TypedArray().ToBinary().Bytes(), (Bytes{0x11, 0x00, 0x00}));

    TypedObject shortC;
    shortC.PutShort("c", 5);
    // The type byte and a two-byte count come first, then for the entry a two-byte key length, the
    // key, the value's type byte and the value, high byte first: 00 01 63 is "c", 03 marks the
    // short, 00 05 is 5.
    EXPECT_EQ(shortC.ToBinary().Bytes(), (Bytes{0x12, 0x00, 0x01, 0x00, 0x01, 0x63, 0x03, 0x00, 0x05}));

    TypedArray text;
    text.AddUtfString("abc");
    EXPECT_EQ(text.ToBinary().Bytes(), (Bytes{0x11, 0x00, 0x01, 0x08, 0x00, 0x03, 0x61, 0x62, 0x63}));

    TypedArray numbers;
    numbers.AddLong(-1);
    numbers.AddFloat(1.5f);
    numbers.AddIntArray({1, -2});
    EXPECT_EQ(numbers.ToBinary().Bytes(),
              (Bytes{0x11, 0x00, 0x03, 0x05, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x06, 0x3F,
                     0xC0, 0x00, 0x00, 0x0C, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFE}));

    auto nested = TypedObject::NewInstance();
    nested->PutBool("b", true);
    TypedObject outer;
    outer.PutTypedObject("o", nested);
    EXPECT_EQ(outer.ToBinary().Bytes(),
              (Bytes{0x12, 0x00, 0x01, 0x00, 0x01, 0x6F, 0x12, 0x00, 0x01, 0x00, 0x01, 0x62, 0x01, 0x01}));
}

TEST(TypedCoding, TextsUpTo32768BytesCode) {
    TypedObject object;
    object.PutUtfString("t", std::string(32768, 'a'));
    // Three bytes open the object, three hold the key length and "t", one the value's type, two
    // the text length, and the text follows.
    EXPECT_EQ(object.ToBinary().Length(), 3 + 3 + 1 + 2 + 32768);
    // Putting a text that is one byte too long succeeds; the limit is applied when coding. This
    // line stands outside the try block, so a throw here would fail the test.
    object.PutUtfString("t", std::string(32769, 'a'));
    try {
        object.ToBinary();
        FAIL();
    } catch (const TypedCodecError& error) {
        EXPECT_STREQ(error.what(), "String length cannot be greater then 32768 !");
    }
}

TEST(TypedCoding, BrokenBytesFailWithTheirTexts) {
    struct Case {
        Bytes bytes;
        std::string error;
    };
    // Each case gets one step further into the decoder than a plain length check would show: too
    // few bytes, a wrong outer type, a negative entry count, an unknown value type, a negative
    // array count. Counts are signed 16-bit numbers, so FF FF reads as -1 and FF FE as -2.
    const Case cases[] = {
        {{0x12, 0x00}, "Can't decode a TypedObject. Byte data is insufficient. Size: 2 byte(s)"},
        {{0x11, 0x00, 0x00}, "Invalid TypedDataType. Expected: TYPED_OBJECT, found: 17"},
        {{0x12, 0xFF, 0xFF}, "Can't decode TypedObject. Size is negative: -1"},
        {{0x12, 0x00, 0x01, 0x00, 0x01, 0x63, 0x14}, "Unknow TypedDataType ID: 20"},
        {{0x12, 0x00, 0x01, 0x00, 0x01, 0x63, 0x0C, 0xFF, 0xFE}, "Array negative size: -2"},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeError(c.bytes), c.error);
}

// Only the presence of an error is asked for, not its text. An allocation failure caused by a
// believed count would not be a TypedCodecError, so it would escape DecodeError and fail the test.
TEST(TypedCoding, NoCountIsBelievedBeforeItsBytesAreThere) {
    // Counts that promise far more than the bytes hold: an object of 32767 entries, an int array of 32767
    // elements, a byte array of two gigabytes, a text of 65535 bytes.
    for (const Bytes& bytes :
         {Bytes{0x12, 0x7F, 0xFF, 0x00}, Bytes{0x12, 0x00, 0x01, 0x00, 0x01, 0x63, 0x0C, 0x7F, 0xFF, 0x00, 0x00},
          Bytes{0x12, 0x00, 0x01, 0x00, 0x01, 0x63, 0x0A, 0x7F, 0xFF, 0xFF, 0xFF},
          Bytes{0x12, 0x00, 0x01, 0xFF, 0xFF, 0x63}})
        EXPECT_FALSE(DecodeError(bytes).empty());
}

TEST(TypedCoding, NestingIsBounded) {
    // Builds objects that each hold the next one under a one-letter key and closes with an empty
    // object, so the result holds levels + 1 objects: deep(2) gives two openings and the empty
    // one, three in all.
    auto deep = [](int levels) {
        Bytes bytes;
        for (int i = 0; i < levels; ++i) bytes.insert(bytes.end(), {0x12, 0x00, 0x01, 0x00, 0x01, 0x6B});
        bytes.insert(bytes.end(), {0x12, 0x00, 0x00});
        return bytes;
    };
    // One level less than the limit makes exactly kMaxTypedNesting objects, the deepest input that
    // still decodes; the next line adds one more and must fail.
    EXPECT_EQ(DecodeError(deep(kMaxTypedNesting - 1)), "");
    EXPECT_NE(DecodeError(deep(kMaxTypedNesting)), "");
    EXPECT_NE(DecodeError(deep(20000)), "") << "a deep stack of objects fails instead of overflowing the stack";
}

TEST(TypedCoding, OnlyTheByteOneReadsAsTrue) {
    auto object = TypedObject::NewFromBinaryData(
        ByteArray({0x12, 0x00, 0x02, 0x00, 0x01, 0x61, 0x01, 0x02, 0x00, 0x01, 0x62, 0x01, 0x01}));
    EXPECT_FALSE(object->GetBool("a"));
    EXPECT_TRUE(object->GetBool("b"));
}

TEST(TypedCoding, DecodingAndCodingAgainGivesTheSameBytes) {
    TypedObject object;
    object.PutNull("n");
    object.PutByte("y", 200);
    object.PutInt("i", -123456);
    object.PutDouble("d", 3.25);
    object.PutFloat("f", 0.1f);
    object.PutUtfString("u", "\xE2\x82\xAC uro");
    object.PutBoolArray("ba", {true, false});
    object.PutByteArray("by", std::make_shared<ByteArray>(Bytes{1, 2, 3}));
    object.PutShortArray("sa", {-1, 2});
    object.PutLongArray("la", {1ll << 40});
    object.PutFloatArray("fa", {1.25f});
    object.PutDoubleArray("da", {-0.5});
    object.PutUtfStringArray("ua", {"x", ""});
    auto array = TypedArray::NewInstance();
    array->AddNull();
    array->AddTypedObject(TypedObject::NewInstance());
    object.PutTypedArray("ta", array);

    ByteArray bytes = object.ToBinary();
    auto decoded = TypedObject::NewFromBinaryData(bytes);
    EXPECT_EQ(decoded->ToBinary().Bytes(), bytes.Bytes());
    EXPECT_EQ(decoded->GetKeys(), object.GetKeys());
    // Compares the bits rather than the values, because 0.1f has no exact binary form and any
    // detour through text or rounding would show here.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(decoded->GetFloat("f")), std::bit_cast<std::uint32_t>(0.1f));
    EXPECT_EQ(decoded->GetUtfString("u"), "\xE2\x82\xAC uro");
}

TEST(TypedCoding, BrokenUtf8ReadsAsTheReplacementCharacter) {
    auto object =
        TypedObject::NewFromBinaryData(ByteArray({0x12, 0x00, 0x01, 0x00, 0x01, 0x74, 0x08, 0x00, 0x02, 0xC3, 0x41}));
    // C3 opens a two-byte sequence that 41 cannot continue, so C3 alone is replaced and 41
    // survives as "A". The literal is split because a hex escape takes every hex digit after it
    // and would swallow the "A".
    EXPECT_EQ(object->GetUtfString("t"),
              "\xEF\xBF\xBD"
              "A");
}

struct Point : SerializableTypedType {
    std::int32_t x = 0;
    std::string ClassName() const override { return "Point"; }
    std::vector<std::pair<std::string, TypedDataWrapper>> Fields() const override {
        return {{"x", TypedDataWrapper(x)}};
    }
    // Answers false for a name it does not know and leaves the object unchanged.
    bool SetField(const std::string& name, const TypedDataWrapper& value) override {
        if (name != "x") return false;
        x = GetAs<std::int32_t>(&value);
        return true;
    }
};

TEST(TypedCoding, ClassValuesTravelAsObjectsAndComeBackOnlyWhenRegistered) {
    auto point = std::make_shared<Point>();
    point->x = 42;
    TypedObject object;
    object.PutClass("p", point);
    ByteArray bytes = object.ToBinary();
    // Bytes 0 to 2 open the outer object and 3 to 5 hold the key length and "p", so byte 6 is the
    // type of the value.
    EXPECT_EQ(bytes.Bytes()[6], 0x12) << "a class is written as an object";

    // The same bytes are decoded before and after registration, so the registration alone accounts
    // for the different outcome. Moving it up would make this check fail.
    EXPECT_EQ(DecodeError(bytes.Bytes()), "Cannot find type: Point");
    RegisterSerializableClass("Point", [] { return std::make_shared<Point>(); });
    auto decoded = TypedObject::NewFromBinaryData(bytes);
    auto back = std::dynamic_pointer_cast<Point>(decoded->GetClass("p"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->x, 42);
}

}  // namespace
}  // namespace net
