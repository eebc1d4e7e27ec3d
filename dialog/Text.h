#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mondrel {

// Control texts are UTF-16 code units, as the platform's controls hold them.
using Text = std::u16string;
using TextView = std::u16string_view;

// The program's own texts are plain ASCII.
Text ToText(std::string_view ascii);

// A number as plain decimal text: a minus sign before a negative value,
// no grouping, no leading zeros.
Text DecimalText(std::int64_t value);

constexpr bool IsAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace mondrel
