/*
 * Turns a script's text into numbered lines of words, and compares values for "expect". Parsing is
 * a single pass that stops at the first unclosed quote and then gives no lines at all.
 */
#include "script.h"

#include <charconv>
#include <cstdlib>

namespace playtest {

std::optional<std::vector<ScriptLine>> ParseScript(std::string_view text, std::string& error) {
    std::vector<ScriptLine> lines;
    int number = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(start, end - start);
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        // Blank and comment lines count too, so numbers match what an editor shows.
        ++number;
        ScriptLine line{number, std::string(raw), {}};
        size_t i = 0;
        while (i < raw.size()) {
            if (raw[i] == ' ' || raw[i] == '\t') {
                ++i;
                continue;
            }
            // Only reached at the start of a word, so "Door#2" stays whole. The same goes for
            // quotes below.
            if (raw[i] == '#') break;
            std::string word;
            if (raw[i] == '"') {
                size_t close = raw.find('"', i + 1);
                if (close == std::string_view::npos) {
                    error = "line " + std::to_string(number) + ": a quote is not closed";
                    return std::nullopt;
                }
                word = std::string(raw.substr(i + 1, close - i - 1));
                i = close + 1;
            } else {
                size_t stop = raw.find_first_of(" \t", i);
                if (stop == std::string_view::npos) stop = raw.size();
                word = std::string(raw.substr(i, stop - i));
                i = stop;
            }
            line.words.push_back(std::move(word));
        }
        // Kept lines have at least one word, which Runner::Run relies on when it reads words[0].
        if (!line.words.empty()) lines.push_back(std::move(line));
        if (end == text.size()) break;
        start = end + 1;
    }
    return lines;
}

namespace {
std::optional<double> Number(const std::string& text) {
    // strtod reads nothing from an empty text and ends where it began, which the check below would
    // take for a valid 0.
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return std::nullopt;
    return value;
}

template <class T>
std::optional<bool> Apply(const T& a, const std::string& op, const T& b) {
    if (op == "==") return a == b;
    if (op == "!=") return a != b;
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    if (op == ">=") return a >= b;
    return std::nullopt;
}
}  // namespace

std::optional<bool> Compare(const std::string& actual, const std::string& op, const std::string& expected) {
    auto a = Number(actual), b = Number(expected);
    // As numbers 10 > 9 holds and "1.0" equals "1"; as text neither would. One side that is no
    // number makes both text.
    if (a && b) return Apply(*a, op, *b);
    return Apply(actual, op, expected);
}

}  // namespace playtest
