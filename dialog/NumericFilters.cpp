#include "dialog/NumericFilters.h"

#include <algorithm>

#include "dialog/NumberReading.h"

namespace mondrel {

std::optional<Text> FilterBitRateText(TextView text) {
    Text digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits), IsAsciiDigit);
    if (digits.size() == text.size()) return std::nullopt;
    return digits;
}

std::optional<Text> CheckBitRateRange(TextView text) {
    const std::int32_t value = LeadingInteger(text);
    if (value < kMinBitRate) return DecimalText(kMinBitRate);
    if (value > kMaxBitRate) return DecimalText(kMaxBitRate);
    return std::nullopt;
}

std::optional<HddSizeCorrection> FilterHddSizeText(TextView text) {
    if (text.empty()) return std::nullopt;
    const std::int32_t value = LeadingInteger(text);
    const Text clean = DecimalText(value);
    const auto caretAtEnd = std::optional<int>(static_cast<int>(clean.size()));

    if (!std::all_of(text.begin(), text.end(), IsAsciiDigit)) {
        // A stray character: the user is sent back to the box.
        return HddSizeCorrection{clean, true, value != 0 ? caretAtEnd : std::nullopt};
    }
    if (text.front() == u'0') {
        // Leading zeros go; a bare zero keeps the user in the box.
        return value == 0 ? HddSizeCorrection{clean, true, std::nullopt} : HddSizeCorrection{clean, false, caretAtEnd};
    }
    return std::nullopt;
}

}  // namespace mondrel
