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
// least: the last significant bit of a type of `Digits` significant bits is
// worth 2^(exponent - Digits), which takes Digits - exponent decimals (a float
// widened to double has a float's 24). Most values need far fewer than their
// type may.
template <int Digits>
int DecimalsOf(double magnitude, int most) {
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    constexpr int kFewest = static_cast<int>(kDecimals) + 1;
    return std::clamp(Digits - exponent, kFewest, most);
}

template <typename Type, int ExactDecimals>
std::string Fixed2(double value) {
    if (!std::isfinite(value)) return {};

    std::array<char, kMostIntegerChars + ExactDecimals> buffer{};
    const double magnitude = std::fabs(value);
    const int decimals = DecimalsOf<std::numeric_limits<Type>::digits>(magnitude, ExactDecimals);
    const std::string_view exact = WriteFixed(magnitude, decimals, buffer);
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

std::string FormatFixed2(float value) { return Fixed2<float, kFloatExactDecimals>(value); }

std::string FormatFixed2(double value) { return Fixed2<double, kDoubleExactDecimals>(value); }

}  // namespace mondrel
