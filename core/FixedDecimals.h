#pragma once

#include <span>
#include <string_view>

namespace mondrel {

// `value` in fixed notation with `decimals` decimals, rounded from its exact
// binary value to the nearest (halves to even), as std::to_chars writes it;
// `buffer` must hold the text and a NUL after it.
std::string_view WriteFixed(double value, int decimals, std::span<char> buffer);

}  // namespace mondrel
