#include "core/FormatFixed2.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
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

// Below this a float's text comes from its hundredths alone: a float has 24
// significant bits, so 100 times it takes 31 and is exact in double
// precision, and its hundredths have at most 17 digits, which 64 bits hold.
constexpr float kHundredthsExactBelow = 1e15f;

// A float's text from its hundredths, rounded at the third decimal, halves
// away from zero. Taking 17 significant digits first changes nothing here: a
// float from 2^23 on is whole, and below that 100 times a float v lies on a
// half or at least v / 2^24 away from one (its fraction is a multiple of v's
// last bit), where 17 significant digits move it by less than v / 10^14.
std::string FromHundredths(float value) {
    const double scaled = std::fabs(static_cast<double>(value)) * 100.0;
    const double whole = std::floor(scaled);
    const auto hundredths = static_cast<std::uint64_t>(whole) + (scaled - whole >= 0.5 ? 1 : 0);

    std::array<char, 24> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), hundredths).ptr;
    const auto written = static_cast<std::size_t>(end - digits.data());
    const std::size_t integerDigits = written > kDecimals ? written - kDecimals : 0;

    std::string text = value < 0.0f ? "-" : "";
    if (integerDigits == 0) {
        text.append("0.");
        text.append(kDecimals - written, '0');
    } else {
        text.append(digits.data(), integerDigits);
        text.push_back('.');
    }
    text.append(digits.data() + integerDigits, written - integerDigits);
    return text;
}

}  // namespace

std::string FormatFixed2(float value) {
    if (std::fabs(value) < kHundredthsExactBelow) return FromHundredths(value);
    return Fixed2<float, kFloatExactDecimals>(value);
}

std::string FormatFixed2(double value) { return Fixed2<double, kDoubleExactDecimals>(value); }

}  // namespace mondrel
