#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/FormatFixed2.h"

namespace mondrel {
namespace {

struct FormatCase {
    float value;
    const char* text;
};

class FormatFixed2Cases : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatFixed2Cases, WritesTwoDecimals) {
    EXPECT_EQ(FormatFixed2(GetParam().value), GetParam().text) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatFixed2Cases,
    ::testing::Values(
        // Exact halves go away from zero, where the C library's printf would go to even.
        FormatCase{28.125f, "28.13"}, FormatCase{84.375f, "84.38"}, FormatCase{140.625f, "140.63"},
        FormatCase{196.875f, "196.88"}, FormatCase{0.125f, "0.13"}, FormatCase{-28.125f, "-28.13"},
        // Below a half the digits are cut.
        FormatCase{1.0f / 3.0f, "0.33"}, FormatCase{0.0049f, "0.00"},
        // Carries through every digit.
        FormatCase{9.996f, "10.00"}, FormatCase{99.995f, "100.00"}, FormatCase{-9.996f, "-10.00"},
        FormatCase{0.995f, "1.00"},  // the float lies just above 0.995
        FormatCase{2.675f, "2.67"},  // and this one just below 2.675
        // Zero, signs and small magnitudes.
        FormatCase{0.0f, "0.00"}, FormatCase{-0.0f, "0.00"}, FormatCase{-0.001f, "-0.00"},
        FormatCase{-4.656612873077392578125f, "-4.66"}, FormatCase{std::numeric_limits<float>::denorm_min(), "0.00"},
        // Large values: integers, digits beyond the 17th significant one read as zeros.
        FormatCase{16777216.0f, "16777216.00"}, FormatCase{2147483648.0f, "2147483648.00"},
        FormatCase{1e20f, "100000002004087730000.00"},
        FormatCase{std::numeric_limits<float>::max(), "340282346638528860000000000000000000000.00"},
        FormatCase{-std::numeric_limits<float>::max(), "-340282346638528860000000000000000000000.00"}));

// Sums kept in double precision follow the same rule on their own expansion.
TEST(FormatFixed2, WritesDoublesByTheSameRule) {
    EXPECT_EQ(FormatFixed2(28.125), "28.13");
    EXPECT_EQ(FormatFixed2(2.675), "2.67");  // just below 2.675
    // 1000.00499999999999545...: its 17 significant digits end in 1000.0050000000000.
    EXPECT_EQ(FormatFixed2(1000.005), "1000.01");
    EXPECT_EQ(FormatFixed2(16777217.0), "16777217.00");  // no float holds it
    EXPECT_EQ(FormatFixed2(-0.001), "-0.00");
    EXPECT_EQ(FormatFixed2(std::numeric_limits<double>::denorm_min()), "0.00");
    EXPECT_EQ(FormatFixed2(1e300).size(), 304u);
    EXPECT_EQ(FormatFixed2(std::numeric_limits<double>::infinity()), "");
}

TEST(FormatFixed2, GivesNoTextForValuesThatAreNotNumbers) {
    EXPECT_EQ(FormatFixed2(std::numeric_limits<float>::infinity()), "");
    EXPECT_EQ(FormatFixed2(-std::numeric_limits<float>::infinity()), "");
    EXPECT_EQ(FormatFixed2(std::nanf("")), "");
}

}  // namespace
}  // namespace mondrel
