#pragma once

// Exact arithmetic for checking the storage figures without floating point:
// numbers as integer times a power of two, rounded to a given number of bits
// by integer operations alone, and the exact decimal expansion of a float by
// big-integer arithmetic.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace mondrel::testing {

__extension__ typedef unsigned __int128 Wide;

inline constexpr int kDoubleBits = 53;
inline constexpr int kSingleBits = 24;

// negative ? -magnitude : magnitude, times 2^exponent.
struct Exact {
    Wide magnitude = 0;
    int exponent = 0;
    bool negative = false;
};

inline int BitLength(Wide value) {
    int length = 0;
    for (; value != 0; value >>= 1) ++length;
    return length;
}

// Rounded to the nearest value with `bits` significant bits, ties to even.
inline Exact RoundToBits(Exact value, int bits) {
    const int length = BitLength(value.magnitude);
    if (length <= bits) return value;
    int shift = length - bits;
    Wide kept = value.magnitude >> shift;
    const Wide rest = value.magnitude - (kept << shift);
    const Wide half = Wide{1} << (shift - 1);
    if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;
    if (kept == Wide{1} << bits) {
        kept >>= 1;
        ++shift;
    }
    return {kept, value.exponent + shift, value.negative};
}

// Rounded to double, then that double rounded to single.
inline Exact ThroughDoubleToSingle(Exact value) { return RoundToBits(RoundToBits(value, kDoubleBits), kSingleBits); }

// The float of a value that already has at most 24 significant bits.
inline float ToFloat(Exact value) {
    const float magnitude = std::ldexp(static_cast<float>(static_cast<std::uint64_t>(value.magnitude)), value.exponent);
    return value.negative ? -magnitude : magnitude;
}

inline Exact FromFloat(float value) {
    int exponent = 0;
    const float fraction = std::frexp(std::fabs(value), &exponent);
    const auto magnitude = static_cast<std::uint64_t>(std::ldexp(fraction, kSingleBits));
    return {magnitude, exponent - kSingleBits, std::signbit(value)};
}

// a / b rounded to `bits` significant bits, ties to even; b must not be 0.
inline Exact RoundedQuotient(Exact a, Exact b, int bits) {
    if (a.magnitude == 0) return {0, 0, a.negative != b.negative};
    // Enough quotient bits that the rounding position lies above the sticky bit.
    const int shift = bits + 3 + BitLength(b.magnitude) - BitLength(a.magnitude);
    const Wide numerator = shift >= 0 ? a.magnitude << shift : a.magnitude >> -shift;
    const Wide quotient = numerator / b.magnitude;
    const bool sticky = numerator % b.magnitude != 0 || (shift < 0 && (a.magnitude & ((Wide{1} << -shift) - 1)) != 0);
    return RoundToBits(
        {quotient << 1 | (sticky ? 1 : 0), a.exponent - b.exponent - shift - 1, a.negative != b.negative}, bits);
}

// The exact decimal expansion of |value| (finite): its integer digits
// (at least one) and all its fraction digits.
struct DecimalExpansion {
    std::string integerDigits;
    std::string fractionDigits;
};

inline DecimalExpansion ExactDecimal(float value) {
    constexpr std::uint32_t kLimbBase = 1'000'000'000;  // nine decimal digits a limb
    const Exact exact = FromFloat(value);
    std::vector<std::uint32_t> limbs = {static_cast<std::uint32_t>(exact.magnitude % kLimbBase),
                                        static_cast<std::uint32_t>(exact.magnitude / kLimbBase)};
    auto multiply = [&](std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product % kLimbBase);
            carry = product / kLimbBase;
        }
        for (; carry != 0; carry /= kLimbBase) limbs.push_back(static_cast<std::uint32_t>(carry % kLimbBase));
    };
    // m * 2^e for e >= 0; m * 5^-e / 10^-e for e < 0; in steps of 2^30 or 5^13.
    const bool doubling = exact.exponent >= 0;
    const int stepPower = doubling ? 30 : 13;
    const std::uint32_t step = doubling ? std::uint32_t{1} << 30 : 1220703125;
    const std::uint32_t base = doubling ? 2 : 5;
    int times = std::abs(exact.exponent);
    for (; times >= stepPower; times -= stepPower) multiply(step);
    for (; times > 0; --times) multiply(base);

    std::string digits;
    for (auto limb = limbs.rbegin(); limb != limbs.rend(); ++limb) {
        std::string part = std::to_string(*limb);
        digits += std::string(9 - part.size(), '0') + part;
    }
    const std::size_t fractionLength = exact.exponent < 0 ? static_cast<std::size_t>(-exact.exponent) : 0;
    if (digits.size() <= fractionLength) digits.insert(0, fractionLength + 1 - digits.size(), '0');
    DecimalExpansion expansion{digits.substr(0, digits.size() - fractionLength),
                               digits.substr(digits.size() - fractionLength)};
    const std::size_t firstNonZero = expansion.integerDigits.find_first_not_of('0');
    expansion.integerDigits.erase(0, std::min(firstNonZero, expansion.integerDigits.size() - 1));
    return expansion;
}

}  // namespace mondrel::testing
