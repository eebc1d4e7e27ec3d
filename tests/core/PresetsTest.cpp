/*
 * Checks which bit rates are offered for a resolution and frame rate, from three sides.
 * Hand-written lists and out-of-range arguments go through BitRateChoices, the tables themselves
 * are read row by row, and every row is compared with a separately written list of runs. The last
 * two checks share kLadder, so a rate missing from it fails both. The wide resolutions are
 * compared only with their narrow twins, and the published runs cover just the narrow three. A
 * changed table row therefore needs its entry in kPublishedRows changed too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "core/Presets.h"

namespace mondrel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The values are the resolution indices BitRateChoices takes. The first three also pick the column
// in a PublishedRow, so their order must match the order of its runs.
constexpr int kD1 = 0, kHd1 = 1, kCif = 2, kWd1 = 3, kWhd1 = 4, kWcif = 5;

// Takes a real frame rate and turns it into the row index BitRateChoices expects. Copying into a
// vector lets two results be compared with ==.
std::vector<std::int32_t> Offered(int resolution, int fps) {
    const auto choices = BitRateChoices(resolution, fps - kLowestFps);
    return {choices.begin(), choices.end()};
}

// Neighbouring rates such as 7 and 8 fps for kCif differ only in their lowest value, 48 against
// 64, so a lookup one row off shows up.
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

// Covers one step past each end of both arguments. The frame-rate cases bypass Offered because
// they are row indices: 29 is the last row, 30 the first beyond it.
TEST(BitRateChoices, NothingOutsideTheTables) {
    EXPECT_THAT(Offered(-1, 1), IsEmpty());
    EXPECT_THAT(Offered(6, 1), IsEmpty());
    EXPECT_THAT(BitRateChoices(kD1, -1), IsEmpty());
    EXPECT_THAT(BitRateChoices(kD1, 30), IsEmpty());
}

// The vendor's ladder of bit rates: every row offers an unbroken run of it.
constexpr std::array<std::int32_t, 22> kLadder = {32,  48,  64,  80,  96,  128, 160,  192,  224,  256,  320,
                                                  384, 448, 512, 640, 768, 896, 1024, 1280, 1536, 1792, 2048};

// Every row is a rising, unbroken run of the vendor's bit-rate ladder, of at
// most 12 values, with nothing but zeros after its end.
TEST(BitRateTables, RowsAreRunsOfTheLadder) {
    // Finds the row's first value in the ladder and takes the first zero as its end: 48, 64, 80,
    // 96, 128 starts at ladder index 1 with length 5. The length is asserted against what remains
    // of the ladder before the comparison, which would otherwise read past its end. A row without
    // zeros ends at row.end(), and the check for trailing zeros then passes on an empty range.
    for (const BitRateTable* table : {&kD1BitRates, &kHd1BitRates, &kCifBitRates}) {
        for (const BitRateRow& row : *table) {
            const auto first = std::find(kLadder.begin(), kLadder.end(), row[0]);
            ASSERT_NE(first, kLadder.end());
            const auto end = std::find(row.begin(), row.end(), 0);
            const auto length = end - row.begin();
            EXPECT_GE(length, 1);
            EXPECT_LE(length, 12);
            ASSERT_LE(length, kLadder.end() - first);
            EXPECT_TRUE(std::equal(row.begin(), end, first, first + length));
            EXPECT_TRUE(std::all_of(end, row.end(), [](std::int32_t v) { return v == 0; }));
        }
    }
}

// The vendor's table as it is published: each row by its first and last
// ladder value and how many values it has, for D1, HD1 and CIF.
struct LadderRun {
    // Both ends must be ladder values, with this one not after the last; Expand gives an empty
    // list otherwise.
    std::int32_t first;
    std::int32_t last;
    // Redundant on purpose of checking: the ends already fix the run, so a mistyped end shows as a
    // wrong count. {48, 128, 5} stands for 48, 64, 80, 96, 128.
    int count;
};
using PublishedRow = std::array<LadderRun, 3>;
// clang-format off
constexpr std::array<PublishedRow, kFpsCount> kPublishedRows = {{
    {{{32, 160, 7}, {32, 32, 1}, {32, 32, 1}}},  // 1 fps
    {{{64, 320, 9}, {32, 80, 4}, {32, 48, 2}}},  // 2 fps
    {{{80, 512, 11}, {32, 128, 6}, {32, 64, 3}}},  // 3 fps
    {{{128, 640, 10}, {32, 160, 7}, {48, 80, 3}}},  // 4 fps
    {{{160, 896, 11}, {48, 224, 8}, {48, 80, 3}}},  // 5 fps
    {{{160, 1024, 12}, {48, 224, 8}, {48, 96, 4}}},  // 6 fps
    {{{192, 1280, 12}, {48, 256, 9}, {48, 128, 5}}},  // 7 fps
    {{{192, 1280, 12}, {48, 256, 9}, {64, 128, 4}}},  // 8 fps
    {{{224, 1280, 11}, {48, 320, 10}, {64, 160, 5}}},  // 9 fps
    {{{224, 1280, 11}, {64, 320, 9}, {64, 192, 6}}},  // 10 fps
    {{{256, 1536, 11}, {64, 384, 10}, {64, 192, 6}}},  // 11 fps
    {{{256, 1536, 11}, {64, 384, 10}, {80, 192, 5}}},  // 12 fps
    {{{320, 1792, 11}, {64, 384, 10}, {80, 224, 6}}},  // 13 fps
    {{{320, 1792, 11}, {80, 448, 10}, {80, 224, 6}}},  // 14 fps
    {{{320, 2048, 12}, {80, 448, 10}, {80, 256, 7}}},  // 15 fps
    {{{384, 2048, 11}, {80, 448, 10}, {80, 256, 7}}},  // 16 fps
    {{{384, 2048, 11}, {80, 512, 11}, {96, 256, 6}}},  // 17 fps
    {{{384, 2048, 11}, {96, 512, 10}, {96, 256, 6}}},  // 18 fps
    {{{448, 2048, 10}, {96, 640, 11}, {96, 320, 7}}},  // 19 fps
    {{{448, 2048, 10}, {128, 640, 10}, {96, 320, 7}}},  // 20 fps
    {{{448, 2048, 10}, {128, 640, 10}, {128, 320, 6}}},  // 21 fps
    {{{512, 2048, 9}, {128, 768, 11}, {128, 384, 7}}},  // 22 fps
    {{{512, 2048, 9}, {128, 768, 11}, {128, 448, 8}}},  // 23 fps
    {{{512, 2048, 9}, {128, 768, 11}, {160, 448, 7}}},  // 24 fps
    {{{640, 2048, 8}, {160, 896, 11}, {160, 512, 8}}},  // 25 fps
    {{{640, 2048, 8}, {160, 896, 11}, {160, 512, 8}}},  // 26 fps
    {{{640, 2048, 8}, {160, 896, 11}, {192, 512, 7}}},  // 27 fps
    {{{640, 2048, 8}, {160, 896, 11}, {192, 640, 8}}},  // 28 fps
    {{{640, 2048, 8}, {160, 1024, 12}, {192, 768, 9}}},  // 29 fps
    {{{768, 2048, 7}, {192, 1024, 11}, {224, 768, 8}}},  // 30 fps
}};
// clang-format on

std::vector<std::int32_t> Expand(LadderRun run) {
    const auto first = std::find(kLadder.begin(), kLadder.end(), run.first);
    const auto last = std::find(kLadder.begin(), kLadder.end(), run.last);
    // An empty result cannot match a published count, as these are at least 1, so a bad entry is
    // caught by the caller. The test also keeps last + 1 within the ladder.
    if (first == kLadder.end() || last == kLadder.end() || last < first) return {};
    // The last value belongs to the run, hence the + 1 for the half-open range. The braces select
    // the vector's iterator-range constructor, since iterators do not convert to integers.
    return {first, last + 1};
}

// Walks every frame rate for the three resolutions that have a column of their own.
TEST(BitRateChoices, EveryRowIsThePublishedRun) {
    for (int fps = 1; fps <= kFpsCount; ++fps) {
        const PublishedRow& published = kPublishedRows[static_cast<std::size_t>(fps - 1)];
        for (const int resolution : {kD1, kHd1, kCif}) {
            const LadderRun run = published[static_cast<std::size_t>(resolution)];
            const std::vector<std::int32_t> expected = Expand(run);
            // Checks the expected list before using it, so a slip in kPublishedRows is reported as
            // such and not as a wrong offer.
            ASSERT_EQ(static_cast<int>(expected.size()), run.count) << "published row " << fps << " fps";
            EXPECT_EQ(Offered(resolution, fps), expected)
                << kResolutionNames[static_cast<std::size_t>(resolution)] << " at " << fps << " fps";
        }
    }
}

}  // namespace
}  // namespace mondrel
