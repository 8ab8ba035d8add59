#pragma once
// A play script: one command a line, words split at blanks, "double quotes" around a word with blanks in it,
// and "#" at the start of a word beginning a comment.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

struct ScriptLine {
    int number = 0;                  // from 1
    std::string text;                // as written, for messages
    std::vector<std::string> words;  // the command and its arguments
};

/// The lines that hold a command; nullopt and `error` ("line N: ...") on an unclosed quote.
std::optional<std::vector<ScriptLine>> ParseScript(std::string_view text, std::string& error);

/// How `expect` compares: as numbers when both sides are numbers, else as text.
std::optional<bool> Compare(const std::string& actual, const std::string& op, const std::string& expected);

}  // namespace playtest
