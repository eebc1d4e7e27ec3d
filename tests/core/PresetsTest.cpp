#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "Presets.h"

namespace mondrel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kD1 = 0, kHd1 = 1, kCif = 2, kWd1 = 3, kWhd1 = 4, kWcif = 5;

std::vector<std::int32_t> Offered(int resolution, int fps) {
    const auto choices = BitRateChoices(resolution, fps - kLowestFps);
    return {choices.begin(), choices.end()};
}

TEST(BitRateChoices, OfferTheRowOfTheFps) {
    EXPECT_THAT(Offered(kWhd1, 1), ElementsAre(32));
    EXPECT_THAT(Offered(kD1, 30), ElementsAre(768, 896, 1024, 1280, 1536, 1792, 2048));
    EXPECT_THAT(Offered(kCif, 8), ElementsAre(64, 80, 96, 128));
    EXPECT_THAT(Offered(kCif, 7), ElementsAre(48, 64, 80, 96, 128));
    EXPECT_THAT(Offered(kD1, 3), ElementsAre(80, 96, 128, 160, 192, 224, 256, 320, 384, 448, 512));
    EXPECT_THAT(Offered(kCif, 30), ElementsAre(224, 256, 320, 384, 448, 512, 640, 768));
    EXPECT_THAT(Offered(kHd1, 29), ElementsAre(160, 192, 224, 256, 320, 384, 448, 512, 640, 768, 896, 1024));
}

TEST(BitRateChoices, WideFamiliesShareTheTablesOfTheirNarrowTwins) {
    for (int fps = 1; fps <= 30; ++fps) {
        EXPECT_EQ(Offered(kWd1, fps), Offered(kD1, fps)) << fps;
        EXPECT_EQ(Offered(kWhd1, fps), Offered(kHd1, fps)) << fps;
        EXPECT_EQ(Offered(kWcif, fps), Offered(kCif, fps)) << fps;
    }
}

TEST(BitRateChoices, NothingOutsideTheTables) {
    EXPECT_THAT(Offered(-1, 1), IsEmpty());
    EXPECT_THAT(Offered(6, 1), IsEmpty());
    EXPECT_THAT(BitRateChoices(kD1, -1), IsEmpty());
    EXPECT_THAT(BitRateChoices(kD1, 30), IsEmpty());
}

// Every row is a rising, unbroken run of the vendor's bit-rate ladder, of at
// most 12 values, with nothing but zeros after its end.
TEST(BitRateTables, RowsAreRunsOfTheLadder) {
    constexpr std::array<std::int32_t, 22> ladder = {32,  48,  64,  80,  96,  128, 160,  192,  224,  256,  320,
                                                     384, 448, 512, 640, 768, 896, 1024, 1280, 1536, 1792, 2048};
    for (const BitRateTable* table : {&kD1BitRates, &kHd1BitRates, &kCifBitRates}) {
        for (const BitRateRow& row : *table) {
            const auto first = std::find(ladder.begin(), ladder.end(), row[0]);
            ASSERT_NE(first, ladder.end());
            const auto end = std::find(row.begin(), row.end(), 0);
            const auto length = end - row.begin();
            EXPECT_GE(length, 1);
            EXPECT_LE(length, 12);
            ASSERT_LE(length, ladder.end() - first);
            EXPECT_TRUE(std::equal(row.begin(), end, first, first + length));
            EXPECT_TRUE(std::all_of(end, row.end(), [](std::int32_t v) { return v == 0; }));
        }
    }
}

}  // namespace
}  // namespace mondrel
