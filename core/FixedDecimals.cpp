#include "core/FixedDecimals.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace mondrel {

std::string_view WriteFixed(double value, int decimals, std::span<char> buffer) {
#if defined(__cpp_lib_to_chars)
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
    return {buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data())};
#else
    // The planner page's libc++ has no floating-point to_chars. The standard
    // defines to_chars with a precision as printf's conversion, and the C
    // library's printf writes these exact digits: the same text.
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, value);
    return {buffer.data(), std::min(static_cast<std::size_t>(std::max(length, 0)), buffer.size() - 1)};
#endif
}

}  // namespace mondrel
