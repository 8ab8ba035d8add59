/*
 * Checks how TypedObject and TypedArray behave in memory: replacing keys, reading absent values,
 * strict types, searching and text dumps. Values are put in and read back through the typed
 * getters, which answer a default for what is absent and throw TypedError for what is present
 * under another type. Key order is part of an object's content, since it shows in GetKeys, in the
 * dumps and in the binary form.
 */
#include <gtest/gtest.h>

#include "net/typed_array.h"
#include "net/typed_object.h"

namespace net {
namespace {

TEST(TypedContainers, PuttingAKeyAgainReplacesItInPlace) {
    TypedObject object;
    object.PutInt("c", 5);
    object.PutBool("d", true);
    object.PutInt("c", 7);
    EXPECT_EQ(object.Size(), 2);
    EXPECT_EQ(object.GetKeys(), (std::vector<std::string>{"c", "d"}));
    EXPECT_EQ(object.GetInt("c"), 7);

    TypedObject sameOrder, otherOrder;
    sameOrder.PutInt("c", 7);
    sameOrder.PutBool("d", true);
    otherOrder.PutBool("d", true);
    otherOrder.PutInt("c", 7);
    // The replaced "c" keeps its first place, so the bytes equal those of an object that got 7
    // straight away. The same entries put in another order give different bytes.
    EXPECT_EQ(object.ToBinary(), sameOrder.ToBinary());
    EXPECT_NE(object.ToBinary(), otherOrder.ToBinary());
}

TEST(TypedContainers, MissingValuesReadAsDefaults) {
    TypedObject object;
    EXPECT_EQ(object.GetInt("x"), 0);
    EXPECT_FALSE(object.GetBool("x"));
    EXPECT_FALSE(object.GetUtfString("x"));
    EXPECT_FALSE(object.GetTypedArray("x"));
    EXPECT_FALSE(object.GetIntArray("x"));
    EXPECT_TRUE(object.IsNull("x"));
    EXPECT_THROW(object.GetData("x"), TypedError);

    TypedArray array;
    for (int i = 0; i < 6; ++i) array.AddFloat(1);
    // Six elements have indexes 0 to 5. Index 6, just past the end, counts as absent and reads as
    // a default, while a negative index throws.
    EXPECT_EQ(array.GetFloat(6), 0);
    EXPECT_TRUE(array.IsNull(6));
    EXPECT_FALSE(array.RemoveElementAt(6));
    EXPECT_THROW(array.GetFloat(-1), TypedError);
}

TEST(TypedContainers, ValuesAreReadOnlyAsTheTypeTheyWerePut) {
    TypedObject object;
    object.PutShort("c", 3);
    object.PutDouble("d", 1);
    object.PutNull("n");
    EXPECT_EQ(object.GetShort("c"), 3);
    // There is no widening: a short holding 3 cannot be read as an int or a long, though the
    // number would fit.
    EXPECT_THROW(object.GetInt("c"), TypedError);
    EXPECT_THROW(object.GetLong("c"), TypedError);
    EXPECT_THROW(object.GetFloat("d"), TypedError);
    EXPECT_THROW(object.GetInt("n"), TypedError) << "a scalar getter on a NULL value";
    EXPECT_FALSE(object.GetUtfString("n")) << "a reference getter on a NULL value answers none";
    EXPECT_THROW(object.GetUtfString("c"), TypedError);
}

TEST(TypedContainers, ArraysCompareValuesButNotContainers) {
    TypedArray array;
    array.AddInt(4);
    array.AddUtfString("x");
    EXPECT_TRUE(array.Contains(TypedValue(std::int32_t{4})));
    // The type takes part in the comparison, so a short 4 does not match the stored int 4.
    EXPECT_FALSE(array.Contains(TypedValue(std::int16_t{4})));
    EXPECT_TRUE(array.Contains(TypedValue(std::string("x"))));
    try {
        array.Contains(TypedValue(TypedObject::NewInstance()));
        FAIL();
    } catch (const TypedError& error) {
        EXPECT_STREQ(error.what(), "ITypedArray and ITypedObject are not supported by this method.");
    }
}

TEST(TypedContainers, DumpsShowTypesKeysAndValues) {
    TypedObject object;
    object.PutInt("a", 1);
    object.PutUtfString("b", "x");
    EXPECT_EQ(object.GetDump(false), "{(int) a: 1;(utf_string) b: x}");
    EXPECT_EQ(object.GetDump(), "\n{\n\t(int) a: 1\n\t(utf_string) b: x\n}");
    TypedObject braces;
    braces.PutUtfString("t", "}{;");
    auto inner = TypedObject::NewInstance();
    inner->PutUtfString("u", "\x01");
    TypedObject nested;
    nested.PutTypedObject("o", inner);
    // A byte that cannot be printed is shown as a question mark, and each level of nesting adds
    // one tab.
    EXPECT_EQ(nested.GetDump(), "\n{\n\t(typed_object) o: \n\t{\n\t\t(utf_string) u: ?\n\t}\n}");
    EXPECT_EQ(braces.GetDump(false), "{(utf_string) t: }{;}") << "braces in a text are only text";
    // Braces and semicolons separate entries in the flat dump, so this text would be torn apart if
    // the indented form were made by splitting on them.
    EXPECT_EQ(braces.GetDump(), "\n{\n\t(utf_string) t: }{;\n}");

    // The object takes 18 bytes: 3 to open, 8 for "a" and 7 for "b". The second row therefore
    // holds 2 of 16 bytes, and its 14 empty cells are filled with three spaces each to keep the
    // text column aligned.
    std::string padding(14 * 3, ' ');
    EXPECT_EQ(object.GetHexDump(),
              "Binary Size: 18\n12 00 02 00 01 61 04 00 00 00 01 00 01 62 08 00 \t.....a.......b..\n"
              "01 78 " +
                  padding + "\t.x\n");
}

}  // namespace
}  // namespace net
