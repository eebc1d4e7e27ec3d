/*
 * Runs two ways of turning text into a 32-bit integer over the same inputs. The strict one wants
 * the whole text to be a number in range and gives 0 otherwise. The lenient one skips leading
 * white space, takes a sign and digits, stops at the first other character and clamps on overflow.
 * A last test reads through the surface and expects the strict results.
 */
#include <gtest/gtest.h>

#include <limits>

#include "dialog/NumberReading.h"
#include "tests/support/MemorySurface.h"

namespace mondrel {
namespace {

struct ReadingCase {
    const char16_t* text;
    std::int32_t readInt;
    std::int32_t leadingInteger;
};

class NumberReadings : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(NumberReadings, ReadTheirRules) {
    const ReadingCase& c = GetParam();
    EXPECT_EQ(ReadIntFromText(c.text), c.readInt);
    EXPECT_EQ(LeadingInteger(c.text), c.leadingInteger);
}

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// Both limits are probed from either side: 2147483647 reads the same both ways, while 2147483648
// becomes 0 in the strict reading and stays at the maximum in the lenient one. Leading zeros do
// not count towards overflow, so a long run of them before 42 still gives 42.
INSTANTIATE_TEST_SUITE_P(
    Texts, NumberReadings,
    ::testing::Values(ReadingCase{u"0250", 250, 250}, ReadingCase{u"", 0, 0}, ReadingCase{u"-5", -5, -5},
                      ReadingCase{u"99999999999", 0, kMax}, ReadingCase{u"-99999999999", 0, kMin},
                      ReadingCase{u"2147483647", kMax, kMax}, ReadingCase{u"2147483648", 0, kMax},
                      ReadingCase{u"-2147483648", kMin, kMin}, ReadingCase{u"-2147483649", 0, kMin},
                      ReadingCase{u"000000000000000000000000000042", 42, 42},
                      // Only the Calculate reading refuses stray characters.
                      ReadingCase{u"12a", 0, 12}, ReadingCase{u"12.5", 0, 12}, ReadingCase{u"1e3", 0, 1},
                      ReadingCase{u" 300", 0, 300}, ReadingCase{u"\t\n\v\f\r7", 0, 7}, ReadingCase{u"+5", 0, 5},
                      ReadingCase{u"-", 0, 0}, ReadingCase{u"+", 0, 0}, ReadingCase{u" ", 0, 0},
                      ReadingCase{u"a25", 0, 0}, ReadingCase{u"--5", 0, 0}, ReadingCase{u"- 5", 0, 0},
                      // Full-width digits are not digits here.
                      ReadingCase{u"\uFF11\uFF12", 0, 0}, ReadingCase{u"1\uFF12", 0, 1}));

TEST(ReadInt, ReadsTheControlText) {
    testing::MemorySurface surface;
    surface.SetText(kHddSizePicker, u"0250");
    EXPECT_EQ(surface.ReadInt(kHddSizePicker), 250);
    surface.SetText(kHddSizePicker, u"99999999999");
    EXPECT_EQ(surface.ReadInt(kHddSizePicker), 0);
}

}  // namespace
}  // namespace mondrel
