/*
 * Resolves camera size, codec and scene names, then estimates a bit rate from the results. Unknown
 * names come back as an empty optional. The codec and scene lookups give table positions, which
 * the estimate uses unchecked, so callers must rule out empty results first.
 */
#include "core/CameraEstimate.h"

#include <algorithm>
#include <cmath>

#include "core/Presets.h"

namespace mondrel {
namespace {

constexpr double kBitsPerPixelPerFrame = 0.07;

// A side of WIDTHxHEIGHT: plain digits without a leading zero, in range.
std::optional<std::int32_t> SideOf(std::string_view digits) {
    // Five digits are enough for the largest side, 16384, and keep the sum below within 32 bits.
    if (digits.empty() || digits.size() > 5 || digits.front() == '0') return std::nullopt;
    std::int32_t side = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        side = side * 10 + (c - '0');
    }
    if (side < kSmallestCameraSide || side > kLargestCameraSide) return std::nullopt;
    return side;
}

template <typename Rules>
std::optional<std::size_t> IndexNamed(const Rules& rules, std::string_view name) {
    const auto found = std::find_if(rules.begin(), rules.end(), [&](const auto& rule) { return rule.name == name; });
    if (found == rules.end()) return std::nullopt;
    return static_cast<std::size_t>(found - rules.begin());
}

}  // namespace

std::optional<PixelSize> CameraSizeNamed(std::string_view name) {
    if (const auto named = IndexNamed(kCameraSizes, name)) return kCameraSizes[*named].pixels;
    const std::size_t x = name.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = SideOf(name.substr(0, x));
    // A second x falls into the height part and is refused there as a non-digit.
    const auto height = SideOf(name.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return PixelSize{*width, *height};
}

std::optional<std::size_t> CodecIndexOf(std::string_view name) { return IndexNamed(kCodecs, name); }
std::optional<std::size_t> SceneIndexOf(std::string_view name) { return IndexNamed(kScenes, name); }

std::int64_t EstimatedBitRate(PixelSize size, int fps, std::size_t scene, std::size_t codec) {
    // Widening the first factor keeps the product out of int, which 16384 × 16384 × 60 would
    // overflow. 1920 × 1080 at 25 fps, low, h264 gives 3628.8, so 3629.
    const double kbps = static_cast<double>(size.width) * size.height * fps * kScenes[scene].motionRank *
                        kBitsPerPixelPerFrame * kCodecs[codec].bitRateFactor / 1000.0;
    return std::max<std::int64_t>(std::llround(kbps), kMinBitRate);
}

}  // namespace mondrel
