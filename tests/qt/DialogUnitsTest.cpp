// The dialog-unit rule: base units from the font, each place converted with
// MulDiv's rounding, position and size apart.

#include <gtest/gtest.h>

#include <QFontDatabase>

#include "qt/DialogFont.h"
#include "qt/DialogUnits.h"

namespace mondrel::qtshell {
namespace {

struct AverageCase {
    int alphabetWidth;
    int expected;
};
class AverageCharWidthTest : public ::testing::TestWithParam<AverageCase> {};
// The expected values fit (width / 26 + 1) / 2 in whole numbers: 311 gives 11, then 12 / 2 = 6,
// while 338 gives 13, then 14 / 2 = 7. The cases sit next to points where a division steps, such
// as 337 and 338.
TEST_P(AverageCharWidthTest, HalvesTwiceOver26WithTheHalfRoundedUp) {
    EXPECT_EQ(AverageCharWidth(GetParam().alphabetWidth), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Widths, AverageCharWidthTest,
                         ::testing::Values(AverageCase{0, 0}, AverageCase{25, 0}, AverageCase{26, 1},
                                           AverageCase{311, 6}, AverageCase{312, 6}, AverageCase{337, 6},
                                           AverageCase{338, 7}, AverageCase{363, 7}));

struct MulDivCase {
    int number;
    int numerator;
    int denominator;
    int expected;
};
class MulDivTest : public ::testing::TestWithParam<MulDivCase> {};
TEST_P(MulDivTest, RoundsHalvesAwayFromZero) {
    const MulDivCase& c = GetParam();
    EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected);
}
// 5 * 6 / 4 is 7.5 and gives 8, and -5 gives -8, where rounding halves upward would give -7. 619 *
// 7 / 4 is 1083.25 and goes down to 1083.
INSTANTIATE_TEST_SUITE_P(Products, MulDivTest,
                         ::testing::Values(MulDivCase{0, 6, 4, 0}, MulDivCase{5, 6, 4, 8}, MulDivCase{7, 6, 4, 11},
                                           MulDivCase{1, 13, 8, 2}, MulDivCase{3, 13, 8, 5}, MulDivCase{4, 13, 8, 7},
                                           MulDivCase{-5, 6, 4, -8}, MulDivCase{619, 7, 4, 1083}));

TEST(ToPixelsTest, ConvertsPositionAndSizeEachOnItsOwn) {
    // 1 unit of 6/4 pixels rounds to 2, so x 1 and width 1 end at 4, where
    // converting the right edge (2 units) would give 3.
    EXPECT_EQ(ToPixels({1, 1, 1, 1}, {6, 13}), QRect(2, 2, 2, 2));
    // x is 154 * 6 / 4 = 231 and y is 14 * 13 / 8 = 22.75, so 23; the width of 43.5 becomes 44 and
    // the height of 16.25 becomes 16.
    EXPECT_EQ(ToPixels({154, 14, 29, 10}, {6, 13}), QRect(231, 23, 44, 16));
    EXPECT_EQ(ToPixels({354, 368, 96, 14}, {7, 15}), QRect(620, 690, 168, 26));
}

// The base units depend on whatever font the system supplies, so the test holds only their
// relation: both positive, and y larger than x.
TEST(DialogFontTest, IsTheGeneralFontAtEightPoints) {
    const QFont font = StandardDialogFont();
    EXPECT_EQ(font.family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    EXPECT_EQ(font.pointSize(), 8);
    const DialogBaseUnits units = BaseUnitsOf(font);
    EXPECT_GT(units.x, 0);
    EXPECT_GT(units.y, units.x);
}

}  // namespace
}  // namespace mondrel::qtshell
