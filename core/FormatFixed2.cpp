#include "core/FormatFixed2.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>

#include "core/FixedDecimals.h"

namespace mondrel {
namespace {

constexpr std::size_t kSignificantDigits = 17;
constexpr std::size_t kDecimals = 2;
// A float widened to double has at most 149 decimals and a double at most
// 1074, so these expansions are exact.
constexpr int kFloatExactDecimals = 150;
constexpr int kDoubleExactDecimals = 1074;
// The integer digits of the largest double, and room for the point.
constexpr std::size_t kMostIntegerChars = 312;

// Adds one unit at digits[last] (a string of decimal digits), carrying left.
// digits[0] must be a spare '0' so the carry never runs off the front.
void IncrementAt(std::string& digits, std::size_t last) {
    for (std::size_t i = last + 1; i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
}

// Keeps `keep` digits from the front and rounds on the next one, halves up;
// the digits after the kept ones become zeros.
void RoundHalfUp(std::string& digits, std::size_t keep) {
    if (keep >= digits.size()) return;
    const bool up = digits[keep] >= '5';
    digits.replace(keep, std::string::npos, digits.size() - keep, '0');
    if (up && keep > 0) IncrementAt(digits, keep - 1);
}

// The decimals that write `magnitude` exactly, and one beyond those shown at
// least: its last significant bit is worth 2^(exponent - 53), which takes
// 53 - exponent decimals. Most values need far fewer than their type may.
int DecimalsOf(double magnitude, int most) {
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    constexpr int kFewest = static_cast<int>(kDecimals) + 1;
    return std::clamp(std::numeric_limits<double>::digits - exponent, kFewest, most);
}

template <int ExactDecimals>
std::string Fixed2(double value) {
    if (!std::isfinite(value)) return {};

    std::array<char, kMostIntegerChars + ExactDecimals> buffer{};
    const double magnitude = std::fabs(value);
    const std::string_view exact = WriteFixed(magnitude, DecimalsOf(magnitude, ExactDecimals), buffer);
    const std::size_t point = exact.find('.');

    // "0" + integer digits + decimals, without the point; the spare zero takes a carry.
    std::string digits = "0";
    digits.append(exact.substr(0, point));
    digits.append(exact.substr(point + 1));
    std::size_t integerDigits = point + 1;

    const std::size_t firstSignificant = digits.find_first_not_of('0');
    if (firstSignificant != std::string::npos) {
        RoundHalfUp(digits, firstSignificant + kSignificantDigits);
    }
    RoundHalfUp(digits, integerDigits + kDecimals);

    const std::size_t leadingZeros = std::min(digits.find_first_not_of('0'), integerDigits - 1);
    std::string text = value < 0.0 ? "-" : "";
    text.append(digits, leadingZeros, integerDigits - leadingZeros);
    text.push_back('.');
    text.append(digits, integerDigits, kDecimals);
    return text;
}

}  // namespace

std::string FormatFixed2(float value) { return Fixed2<kFloatExactDecimals>(value); }

std::string FormatFixed2(double value) { return Fixed2<kDoubleExactDecimals>(value); }

}  // namespace mondrel
