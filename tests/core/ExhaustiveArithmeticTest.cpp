// The storage arithmetic over every input a user can give it, held against
// exact integer arithmetic (see ExactArithmetic.h) rather than the same
// floating-point steps: every bit rate with and without audio, the result
// text of a large sample of floats with every exact half in a range, and the
// disk figures over the whole signed 32-bit range of typed sizes.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/FormatFixed2.h"
#include "core/StorageEstimate.h"
#include "tests/core/ExactArithmetic.h"

namespace mondrel::testing {
namespace {

// Caps the failure messages of each check, not the count: a loop goes on counting after ten
// reports, and the closing EXPECT_EQ gives the full number.
constexpr int kReportedMismatches = 10;

// The highest bit rate a bit-rate box lets stand.
constexpr std::int32_t kHighestBitRate = 16384;

// The audio allowance is 245625/8192 Mbyte per hour plus one unit in the last
// place of a double between 16 and 32 (2^-48).
constexpr std::int64_t kAudioAllowanceUnits = (std::int64_t{245625} << 35) + 1;
// The shift by 35 in the units and this exponent belong together: 245625 / 2^13 is 245625 × 2^35 ×
// 2^-48, so one more unit is exactly 2^-48.
constexpr int kAudioAllowanceExponent = -48;
static_assert(static_cast<double>(kAudioAllowanceUnits) / 281474976710656.0 == 29.983520507812504);

// Video volume: bitRate * 0.125 * 3600 / 1024 = bitRate * 450 / 1024.
constexpr std::int64_t kVideoPerKbps = 450;
constexpr int kVideoExponent = -10;

// The decimal-to-binary factor cubed: 1000^3 / 1024^3 = 1953125 / 2^21.
constexpr std::int64_t kCapacityNumerator = 1953125;
constexpr int kCapacityExponent = -21;

// Compares bit patterns, so 0.0 and -0.0 count as different and no tolerance slips in.
bool SameFloat(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

// Adds video and audio as integers and rounds only the finished sum, first to double and then to
// single. At 512 Kbps without audio the units are 512 × 450 = 230400, times 2^-10, which is 225
// Mbyte.
float ExpectedHour(std::int32_t bitRate, bool audio) {
    const Wide video = static_cast<Wide>(bitRate * kVideoPerKbps);
    if (!audio) return ToFloat(ThroughDoubleToSingle({video, kVideoExponent}));
    // Brings the video from units of 2^-10 to units of 2^-48, a shift by 38. The highest bit rate
    // gives 7372800, a 23-bit number, so the shifted value takes 61 bits and fits easily in Wide.
    const Wide sum = (video << (kVideoExponent - kAudioAllowanceExponent)) + static_cast<Wide>(kAudioAllowanceUnits);
    return ToFloat(ThroughDoubleToSingle({sum, kAudioAllowanceExponent}));
}

// hour * 24 / 1024 = hour * 3 * 2^-7.
float ExpectedDay(float hour) {
    // Starts from the hour already rounded to single, so the day inherits that rounding. An hour
    // of 225 gives 225 × 3 / 128 = 5.2734375.
    const Exact exact = FromFloat(hour);
    return ToFloat(ThroughDoubleToSingle({exact.magnitude * 3, exact.exponent - 7}));
}

// Without audio the hour needs at most 23 significant bits, so single precision holds it exactly.
// The ASSERT in that branch ends the whole test at the first inexact hour, while other mismatches
// are counted.
TEST(ExhaustiveArithmetic, EveryBitRateWithAndWithoutAudio) {
    int mismatches = 0;
    for (const bool audio : {false, true}) {
        for (std::int32_t bitRate = 0; bitRate <= kHighestBitRate; ++bitRate) {
            const ChannelVolume volume = EstimateChannelVolume(bitRate, audio);
            const float hour = ExpectedHour(bitRate, audio);
            const float day = ExpectedDay(hour);
            if (!audio) {
                // The video volume is exact.
                ASSERT_EQ(static_cast<double>(volume.hour) * 1024.0, static_cast<double>(bitRate) * 450.0) << bitRate;
            }
            // The increment sits behind the comparison, so it runs for mismatches alone; swapping
            // the operands would count every input.
            if ((!SameFloat(volume.hour, hour) || !SameFloat(volume.day, day)) && ++mismatches <= kReportedMismatches) {
                ADD_FAILURE() << "bit rate " << bitRate << (audio ? " with" : " without") << " audio: hour "
                              << volume.hour << " (exact " << hour << "), day " << volume.day << " (exact " << day
                              << ")";
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// The result text by the program's rule, from the exact decimal expansion:
// half up at 17 significant digits, then half up at the second decimal.
void RoundHalfUpKeeping(std::string& digits, std::size_t& pointAt, std::size_t keep) {
    // With no digit beyond the kept ones there is nothing to round, and digits[keep] below would
    // be out of range.
    if (keep >= digits.size()) return;
    const bool up = digits[keep] >= '5';
    std::string kept = digits.substr(0, keep);
    if (up) {
        // Carries through trailing nines. "9996" with the point at 1 and three digits kept becomes
        // "000", then "1000" with the point at 2; the dropped place is refilled with a zero,
        // giving 10.000.
        std::size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
        if (i == 0) {
            kept.insert(0, 1, '1');
            ++pointAt;
        } else {
            ++kept[i - 1];
        }
    }
    // Zeros replace the dropped digits so that the places before the point keep their weight when
    // the cut falls inside the integer part.
    digits = kept + std::string(digits.size() - keep, '0');
}

// Builds the expected text from decimal digits alone. For 0.125 the digits are "0125" with the
// point at 1; the first rounding leaves them, the second keeps three and turns "012" into "013",
// giving "0.13".
std::string ReferenceFixed2(float value) {
    if (!std::isfinite(value)) return "";
    const DecimalExpansion exact = ExactDecimal(value);
    std::string digits = exact.integerDigits + exact.fractionDigits;
    std::size_t pointAt = exact.integerDigits.size();
    constexpr std::size_t kSignificant = 17;
    // Significant digits count from the first non-zero one, so leading zeros of small values use
    // up none of the 17. Zero has no such digit and skips this rounding.
    if (const std::size_t first = digits.find_first_not_of('0'); first != std::string::npos) {
        RoundHalfUpKeeping(digits, pointAt, first + kSignificant);
    }
    // Guarantees two decimals and one digit after them, so whole numbers such as 8 can be cut at
    // the second decimal too.
    if (digits.size() < pointAt + 3) digits.append(pointAt + 3 - digits.size(), '0');
    RoundHalfUpKeeping(digits, pointAt, pointAt + 2);
    std::string integer = digits.substr(0, pointAt);
    // Strips leading zeros but leaves one digit: for an integer part of zeros the search gives
    // npos, and the minimum falls back to size - 1.
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
    // The sign follows the value and not the rounded text: -0.001 gives "-0.00", while -0.0 is not
    // below zero and gets no minus.
    return (value < 0.0f ? "-" : "") + integer + "." + digits.substr(pointAt, 2);
}

// Reports the bit pattern beside the texts, because neighbouring floats can print alike and the
// bits identify the input exactly.
void ExpectFormattedExactly(const std::vector<float>& values) {
    int mismatches = 0;
    for (const float value : values) {
        const std::string text = FormatFixed2(value);
        const std::string expected = ReferenceFixed2(value);
        if (text != expected && ++mismatches <= kReportedMismatches) {
            ADD_FAILURE() << "bits 0x" << std::hex << std::bit_cast<std::uint32_t>(value) << std::dec << ": \"" << text
                          << "\", exact rule gives \"" << expected << "\"";
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(ExhaustiveArithmetic, ResultTextOfFloatsAcrossEveryExponent) {
    // Every 40009th bit pattern: both signs, every exponent, subnormals,
    // infinities and NaNs among them.
    constexpr std::uint64_t kStride = 40009;
    std::vector<float> values;
    // The counter has 64 bits so that it can step past the largest 32-bit value and end the loop;
    // a 32-bit one would wrap around. The stride yields about 107,000 floats.
    for (std::uint64_t bits = 0; bits <= std::numeric_limits<std::uint32_t>::max(); bits += kStride) {
        values.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
    }
    for (const float edge :
         {0.0f, -0.0f, 0.005f, 0.015f, 9.995f, 9.996f, 1e15f, 1e16f, 1e17f, 1e20f, std::numeric_limits<float>::max(),
          std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min()}) {
        // Adds the mirror image and both neighbours of each edge. The neighbour above the largest
        // float is infinity, for which the empty text is expected.
        for (const float value : {edge, -edge, std::nextafter(edge, 0.0f), std::nextafter(edge, INFINITY)}) {
            values.push_back(value);
        }
    }
    ExpectFormattedExactly(values);
}

// The floats whose expansion ends in 5 at the third decimal are exactly
// n + 0.125, 0.375, 0.625 and 0.875; each shows rounded away from zero.
TEST(ExhaustiveArithmetic, ResultTextOfEveryExactHalfAndItsNeighbours) {
    // Whole parts below 8192 take 13 bits and the eighths three more, so every half here is exact
    // in a float's 24 bits.
    constexpr int kWholeParts = 1 << 13;
    constexpr int kHalvesInThousandths[] = {125, 375, 625, 875};
    std::vector<float> neighbours;
    int mismatches = 0;
    for (int whole = 0; whole < kWholeParts; ++whole) {
        for (const int thousandths : kHalvesInThousandths) {
            const float half = static_cast<float>(whole) + static_cast<float>(thousandths) / 1000.0f;
            // Rounds half up in integers: 28.125 gives (28125 + 5) / 10 = 2813, read as "28.13".
            const int hundredths = (whole * 1000 + thousandths + 5) / 10;
            std::string digits = std::to_string(hundredths);
            // Pads to three digits so that one remains before the point: 0.125 gives 13, then
            // "013" and "0.13".
            digits.insert(0, 3 - std::min<std::size_t>(digits.size(), 3), '0');
            const std::string expected = digits.substr(0, digits.size() - 2) + "." + digits.substr(digits.size() - 2);
            for (const float value : {half, -half}) {
                const std::string wanted = (value < 0.0f ? "-" : "") + expected;
                if (FormatFixed2(value) != wanted && ++mismatches <= kReportedMismatches) {
                    ADD_FAILURE() << value << " shows \"" << FormatFixed2(value) << "\", not \"" << wanted << "\"";
                }
                neighbours.push_back(std::nextafter(value, 0.0f));
                // Doubling the value gives a target farther from zero for either sign, so this is
                // the neighbour of larger magnitude.
                neighbours.push_back(std::nextafter(value, value * 2));
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
    ExpectFormattedExactly(neighbours);
}

// The totals a disk is divided by: a light, a middling and the heaviest load.
struct Load {
    std::int32_t bitRate;
    bool audio;
    int channels;
};
// Each load records something, which RoundedQuotient needs: its divisor must not be 0.
constexpr Load kLoads[] = {{32, true, 16}, {2048, false, 1}, {kHighestBitRate, true, 32}};

DiskEstimate ExpectedDisk(std::int32_t hddSize, ChannelVolume total) {
    DiskEstimate disk;
    // Widened before the sign is dropped, because the lowest 32-bit value has no positive
    // counterpart in 32 bits. The product with the numerator stays below 2^52.
    const auto size = static_cast<std::int64_t>(hddSize);
    const Wide magnitude = static_cast<Wide>((size < 0 ? -size : size) * kCapacityNumerator);
    const Exact capacity = ThroughDoubleToSingle({magnitude, kCapacityExponent, size < 0});
    disk.capacity = ToFloat(capacity);

    // capacity - reserve, in units of the smaller of the two exponents.
    const std::int64_t reserve = hddSize < 500 ? 7 : 8;
    // Never above 0, so both shifts below are by non-negative amounts. Large sizes can give the
    // rounded capacity a positive exponent.
    const int unit = std::min(capacity.exponent, 0);
    const auto capacityUnits = static_cast<std::int64_t>(capacity.magnitude << (capacity.exponent - unit));
    // For 8 GB the units are 2^-21: 15625000 - 7 × 2097152 = 944936, about 0.45 Gbyte usable. For
    // 7 GB the difference is negative and usable becomes 0.
    const std::int64_t usableUnits = (capacity.negative ? -capacityUnits : capacityUnits) - (reserve << -unit);
    disk.usable =
        usableUnits <= 0 ? 0.0f : ToFloat(ThroughDoubleToSingle({static_cast<Wide>(usableUnits), unit, false}));

    Exact usable = FromFloat(disk.usable);
    // Adding 10 to the exponent multiplies by 1024 without rounding, giving Mbyte to match the
    // hourly volume; the daily volume is in Gbyte already.
    const Exact usableMbyte{usable.magnitude, usable.exponent + 10, false};
    disk.fullHours =
        ToFloat(RoundToBits(RoundedQuotient(usableMbyte, FromFloat(total.hour), kDoubleBits), kSingleBits));
    disk.fullDays = ToFloat(RoundToBits(RoundedQuotient(usable, FromFloat(total.day), kDoubleBits), kSingleBits));
    return disk;
}

// Mixes every size within 70,000 of zero, which includes the reserve's step at 500, with a coarse
// sweep and dense ends. Repeated sizes do no harm.
std::vector<std::int32_t> TypedHddSizes() {
    constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kDense = 70'000;
    constexpr std::int32_t kEdge = 2'000;
    constexpr std::int64_t kStride = 65'521;
    std::vector<std::int32_t> sizes;
    for (std::int32_t d = -kDense; d <= kDense; ++d) sizes.push_back(d);
    // The 64-bit counter can pass the highest size without signed overflow.
    for (std::int64_t d = kLowest; d <= kHighest; d += kStride) sizes.push_back(static_cast<std::int32_t>(d));
    for (std::int32_t i = 0; i < kEdge; ++i) {
        sizes.push_back(kLowest + i);
        sizes.push_back(kHighest - i);
        sizes.push_back((1 << 24) - kEdge / 2 + i);  // where the capacity stops being exact in single precision
    }
    return sizes;
}

TEST(ExhaustiveArithmetic, DiskFiguresOverTheWholeTypedRange) {
    const std::vector<std::int32_t> sizes = TypedHddSizes();
    int mismatches = 0;
    for (const Load& load : kLoads) {
        ChannelVolume total;
        // The total comes from the program's own accumulation and feeds both sides, so this test
        // judges the disk figures alone.
        for (int k = 0; k < load.channels; ++k)
            AccumulateVolume(total, EstimateChannelVolume(load.bitRate, load.audio));
        for (const std::int32_t size : sizes) {
            const DiskEstimate disk = EstimateDisk(size, total);
            const DiskEstimate expected = ExpectedDisk(size, total);
            // The durations are tested for presence before they are dereferenced; a missing one
            // counts as a mismatch.
            const bool same = SameFloat(disk.capacity, expected.capacity) && SameFloat(disk.usable, expected.usable) &&
                              disk.fullHours && SameFloat(*disk.fullHours, *expected.fullHours) && disk.fullDays &&
                              SameFloat(*disk.fullDays, *expected.fullDays);
            if (!same && ++mismatches <= kReportedMismatches) {
                ADD_FAILURE() << "disk " << size << " at " << load.channels << " x " << load.bitRate
                              << " Kbps: capacity " << disk.capacity << " (exact " << expected.capacity << "), usable "
                              << disk.usable << " (exact " << expected.usable << ")";
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace mondrel::testing
