#pragma once

#include <string>
#include <string_view>

namespace mondrel {

// Text from a plan as a message shows it: on one line and of bounded length,
// whatever the plan holds. At most kLongestShown characters of it are shown,
// the cut marked with "…"; control characters, bidirectional controls and
// bytes that are not UTF-8 are shown as \xNN, never written raw to a terminal. Other non-ASCII
// characters stay as they are.
inline constexpr std::size_t kLongestShown = 60;

// Which part of a long text a message keeps.
enum class KeptPart { Start, End };

// `text` shown as it stands, for a number or a piece of the file; each
// character of `escaped` is shown after a backslash.
std::string Printable(std::string_view text, KeptPart kept, std::string_view escaped = {});

// A string's value in double quotes, its quotes and backslashes escaped.
std::string Quoted(std::string_view text);

}  // namespace mondrel
