#pragma once

#include <optional>

#include "core/Presets.h"
#include "dialog/Text.h"

namespace mondrel {

// The rules that keep typed numbers clean. Each takes the text a box holds and
// says what to write back, or nothing where the text may stand as it is.

// While a bit rate is typed: only the ASCII digits stay, in their order.
std::optional<Text> FilterBitRateText(TextView text);

// When a bit-rate box is left: a value below 32 or above 16384 is replaced by
// the nearer limit. A value in range stands as typed, leading zeros included.
std::optional<Text> CheckBitRateRange(TextView text);

// While an HDD size is typed: the text becomes the plain decimal form of the
// integer it begins with as soon as it holds anything but digits, or begins
// with 0.
struct HddSizeCorrection {
    Text text;
    bool takeFocus = false;
    std::optional<int> caret;  // where to put the caret, if anywhere
};
std::optional<HddSizeCorrection> FilterHddSizeText(TextView text);

}  // namespace mondrel
