/*
 * Checks the bit rate estimate and the camera size lookup against fixed tables. The parameterized
 * test finds size, scene and codec by name and feeds the results to EstimatedBitRate, so a wrong
 * lookup fails it as well as wrong arithmetic. The second test checks sizes alone, including
 * spellings that have to be refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/CameraEstimate.h"

namespace mondrel {
namespace {

struct EstimateCase {
    const char* size;
    int fps;
    const char* scene;
    const char* codec;
    // The rounded rate, or the lowest rate where the formula falls below it: 640 × 360 × 3 × 0.07
    // / 1000 = 48.384 gives 48, while 0.00896 gives 32.
    std::int64_t kbps;
};

// Each row runs as a test of its own, so one failing row does not stop the others.
class CameraEstimates : public ::testing::TestWithParam<EstimateCase> {};

TEST_P(CameraEstimates, FollowTheKushGauge) {
    const EstimateCase& c = GetParam();
    const auto size = CameraSizeNamed(c.size);
    // The assertion ends this row here, because an empty optional must not be dereferenced below.
    ASSERT_TRUE(size.has_value()) << c.size;
    const auto scene = SceneIndexOf(c.scene);
    const auto codec = CodecIndexOf(c.codec);
    // Both have to be present before they are dereferenced in the call below.
    ASSERT_TRUE(scene && codec);
    EXPECT_EQ(EstimatedBitRate(*size, c.fps, *scene, *codec), c.kbps)
        << c.size << " " << c.fps << " fps " << c.scene << " " << c.codec;
}

// Each worked by hand: width × height × fps × rank × 0.07 × factor / 1000.
INSTANTIATE_TEST_SUITE_P(
    ByHand, CameraEstimates,
    ::testing::Values(
        // 2560 × 1440 × 15 × 2 × 0.07 × 0.5 / 1000 = 3870.72
        EstimateCase{"4MP", 15, "medium", "h265", 3871},
        // 1920 × 1080 × 30 × 1 × 0.07 / 1000 = 4354.56
        EstimateCase{"1080p", 30, "low", "h264", 4355}, EstimateCase{"2MP", 30, "low", "h264", 4355},
        // × 2 and × 4 for more motion; half of it in H.265
        EstimateCase{"1080p", 30, "medium", "h264", 8709}, EstimateCase{"1080p", 30, "high", "h264", 17418},
        EstimateCase{"1080p", 30, "low", "h265", 2177}, EstimateCase{"1080p", 30, "high", "h265", 8709},
        // 2688 × 1520 × 20 × 1 × 0.07 × 0.5 / 1000 = 2860.032
        EstimateCase{"2688x1520", 20, "low", "h265", 2860},
        // 4000 × 3000 × 30 × 4 × 0.07 / 1000 = 100800, beyond what a plan takes
        EstimateCase{"12MP", 30, "high", "h264", 100800}, EstimateCase{"4K", 60, "low", "h264", 34836},
        // 50 × 190 × 25 × 4 × 0.07 / 1000 = 66.5 exactly: a half goes away from zero
        EstimateCase{"50x190", 25, "high", "h264", 67}, EstimateCase{"100x190", 25, "high", "h265", 67},
        // 16 × 16 × 1 × 0.07 × 0.5 / 1000 = 0.00896: the lowest bit rate instead
        EstimateCase{"16x16", 1, "low", "h265", 32},
        // 640 × 360 × 2 × 0.07 / 1000 = 32.256, just above it
        EstimateCase{"640x360", 2, "low", "h264", 32}, EstimateCase{"640x360", 3, "low", "h264", 48}));

TEST(CameraSizes, NamesAndWidthByHeight) {
    struct Case {
        const char* name;
        // Empty when the name has to be refused.
        std::optional<PixelSize> pixels;
    };
    // Both sides run from 16 to 16384 inclusive: 16x16 and 16384x16384 are taken, while 15x16 and
    // 16x16385 are one step outside. The named sizes need their exact case, so 4mp and 1080P are
    // refused.
    const Case cases[] = {
        {"720p", PixelSize{1280, 720}},
        {"3MP", PixelSize{2304, 1296}},
        {"5MP", PixelSize{2592, 1944}},
        {"6MP", PixelSize{3072, 2048}},
        {"8MP", PixelSize{3840, 2160}},
        {"16x16", PixelSize{16, 16}},
        {"16384x16384", PixelSize{16384, 16384}},
        // Not sizes: out of range, signs, leading zeros, an upper-case X, spaces, other spellings.
        {"15x16", {}},
        {"16x16385", {}},
        {"+16x16", {}},
        {"016x16", {}},
        {"2688X1520", {}},
        {"2688 x 1520", {}},
        {"2688x", {}},
        {"x1520", {}},
        {"4mp", {}},
        {"1080P", {}},
        {"D1", {}},
        {"100000x16", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        const auto size = CameraSizeNamed(c.name);
        EXPECT_EQ(size.has_value(), c.pixels.has_value()) << c.name;
        // When only one side has a value, the check above has already failed and there is nothing
        // to compare.
        if (size && c.pixels) {
            EXPECT_EQ(size->width, c.pixels->width) << c.name;
            EXPECT_EQ(size->height, c.pixels->height) << c.name;
        }
    }
}

}  // namespace
}  // namespace mondrel
