#include "plan/read/IntegralNumber.h"

#include <algorithm>
#include <limits>
#include <string>

namespace mondrel {
namespace {

// An exponent that far from 0 leaves no doubt about the size of any number a
// plan can hold, and keeps the arithmetic far from overflowing.
constexpr std::int64_t kFarthestExponent = std::int64_t{1} << 40;

// The exponent's text after the 'e': an optional sign and digits.
std::int64_t ExponentOf(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
    std::int64_t exponent = 0;
    for (const char digit : text) exponent = std::min(exponent * 10 + (digit - '0'), kFarthestExponent);
    return negative ? -exponent : exponent;
}

}  // namespace

std::optional<std::int64_t> IntegralValueOf(std::string_view number) {
    const bool negative = number.starts_with('-');
    if (negative) number.remove_prefix(1);
    const std::size_t exponentAt = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, exponentAt);
    std::int64_t exponent = exponentAt == std::string_view::npos ? 0 : ExponentOf(number.substr(exponentAt + 1));

    // The mantissa's digits without the point: the number is digits × 10^exponent.
    const std::size_t pointAt = mantissa.find('.');
    std::string_view digits = mantissa.substr(0, pointAt);
    std::string_view fraction = pointAt == std::string_view::npos ? std::string_view() : mantissa.substr(pointAt + 1);
    // Zeros at the end of the fraction say nothing; the rest of it shifts the exponent.
    fraction = fraction.substr(0, fraction.find_last_not_of('0') + 1);
    exponent -= static_cast<std::int64_t>(fraction.size());
    std::string significant = std::string(digits) + std::string(fraction);
    significant.erase(0, std::min(significant.find_first_not_of('0'), significant.size()));
    if (significant.empty()) return 0;
    // Zeros at the end of the whole digits move into the exponent too.
    const std::size_t trailingZeros = significant.size() - 1 - significant.find_last_not_of('0');
    significant.resize(significant.size() - trailingZeros);
    exponent += static_cast<std::int64_t>(trailingZeros);
    if (exponent < 0) return std::nullopt;

    // 19 digits always fit in 64 bits, 20 never do as an int64.
    const auto extreme = negative ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    if (static_cast<std::int64_t>(significant.size()) + exponent > 19) return extreme;
    std::uint64_t magnitude = 0;
    for (const char digit : significant) magnitude = magnitude * 10 + static_cast<std::uint64_t>(digit - '0');
    for (std::int64_t k = 0; k < exponent; ++k) magnitude *= 10;
    const auto largest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (magnitude > largest) return extreme;
    return negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
}

}  // namespace mondrel
