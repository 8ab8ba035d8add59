#pragma once
// The game's log. It goes to a file in the data folder; the terminal shows errors only. Errors are also counted,
// so that a play script fails when one is logged that it did not allow.

#include <fmt/format.h>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) {
    Info(std::string_view(fmt::format(f, std::forward<A>(a)...)));
}
template <class... A>
void Warning(fmt::format_string<A...> f, A&&... a) {
    Warning(std::string_view(fmt::format(f, std::forward<A>(a)...)));
}
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) {
    Error(std::string_view(fmt::format(f, std::forward<A>(a)...)));
}

/// Opens the log file; before this, messages go to the terminal (errors) or nowhere.
void OpenFile(const std::string& path);
/// Errors logged so far, for the play-by-script tool.
const std::vector<std::string>& Errors();
void ClearErrors();

}  // namespace engine::log
