/*
 * Looks up the table row for a resolution and FPS index and returns a view into that static table,
 * so nothing is copied.
 */
#include "core/Presets.h"

#include <algorithm>

namespace mondrel {
namespace {

// Which table serves each resolution index.
constexpr std::array<const BitRateTable*, kResolutionNames.size()> kTableOfResolution = {
    &kD1BitRates, &kHd1BitRates, &kCifBitRates, &kD1BitRates, &kHd1BitRates, &kCifBitRates};

constexpr bool InRange(int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; }

}  // namespace

std::span<const std::int32_t> BitRateChoices(int resolutionIndex, int fpsIndex) {
    if (!InRange(resolutionIndex, kTableOfResolution.size()) || !InRange(fpsIndex, kFpsCount)) {
        return {};
    }
    const BitRateRow& row =
        (*kTableOfResolution[static_cast<std::size_t>(resolutionIndex)])[static_cast<std::size_t>(fpsIndex)];
    // The first 0 ends the row: CIF at FPS index 1 holds 32, 48, then zeros, giving two entries.
    const auto end = std::find(row.begin(), row.end(), 0);
    return {row.begin(), end};
}

}  // namespace mondrel
