#pragma once

#include <optional>
#include <string_view>

namespace mondrel {

// "UTF-16" or "UTF-32" when `text` starts as a text in one of them does: with
// its byte order mark, or with the NUL bytes that ASCII characters, as every
// JSON text starts with, have there in either byte order. Empty otherwise.
std::optional<std::string_view> WideUnicodeEncodingOf(std::string_view text);

}  // namespace mondrel
