/*
 * Pins down how a play script is read and judged: ParseScript turns text into numbered lines of
 * words, or fails and leaves a reason in the caller's string, and Compare answers true, false or,
 * for an operator it does not know, nothing.
 */
#include "script.h"

#include <gtest/gtest.h>

namespace playtest {
namespace {

TEST(PlayScript, SplitsWordsKeepsQuotedBlanksAndSkipsComments) {
    std::string error;
    auto lines =
        ParseScript("# a journey\n\nwait 1.5\r\ntap \"Panel/btn ok\"  # the button\n  expect gold >= 10\n", error);
    ASSERT_TRUE(lines) << error;
    ASSERT_EQ(lines->size(), 3u);
    // Numbers count the text's own lines from 1, skipped ones included: the comment and the blank
    // line take 1 and 2.
    EXPECT_EQ((*lines)[0].number, 3);
    EXPECT_EQ((*lines)[0].words, (std::vector<std::string>{"wait", "1.5"}));
    EXPECT_EQ((*lines)[1].words, (std::vector<std::string>{"tap", "Panel/btn ok"}));
    EXPECT_EQ((*lines)[2].number, 5);
    EXPECT_EQ((*lines)[2].words, (std::vector<std::string>{"expect", "gold", ">=", "10"}));
}

TEST(PlayScript, AnUnclosedQuoteNamesItsLine) {
    std::string error;
    EXPECT_FALSE(ParseScript("wait 1\ntap \"Panel", error));
    EXPECT_EQ(error, "line 2: a quote is not closed");
}

TEST(PlayScript, ComparesNumbersAsNumbersAndTheRestAsText) {
    struct Case {
        const char *actual, *op, *expected;
        std::optional<bool> held;
    };
    // "12abc" only begins like a number, so it is compared as text and differs from "12".
    const Case cases[] = {
        {"10", ">", "9", true},  // as text "10" < "9"
        {"10", "==", "10.0", true},     {"-3", "<=", "-3", true},
        {"2.5", "!=", "2.5", false},    {"Orvek_Scene_Village", "==", "Orvek_Scene_Village", true},
        {"abc", "<", "abd", true},      {"12abc", "==", "12", false},
        {"1", "=~", "1", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Compare(c.actual, c.op, c.expected), c.held) << c.actual << " " << c.op << " " << c.expected;
}

}  // namespace
}  // namespace playtest
