// LeadingInteger reads like wcstol in base 10 and saturates at the 32-bit
// limits. Checked against a reading by digit strings, and, for ASCII texts,
// against the C library's own strtol.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "dialog/NumberReading.h"
#include "fuzz/FuzzText.h"

using namespace mondrel;
using namespace mondrel::fuzzing;

namespace {

std::int32_t ReferenceLeadingInteger(TextView text) {
    const auto [negative, digits] = SplitLeadingNumber(text);
    if (const auto value = InRangeValue(negative, digits)) return *value;
    return negative ? INT32_MIN : INT32_MAX;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Text text = TextFromBytes(data, size);
    const std::int32_t value = LeadingInteger(text);
    Require(value == ReferenceLeadingInteger(text), "LeadingInteger reads as wcstol does, saturating");

    if (std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x80; })) {
        const std::string ascii(text.begin(), text.end());  // an embedded NUL ends the C string, as a non-digit does
        const long library = std::strtol(ascii.c_str(), nullptr, 10);
        Require(value == std::clamp<long>(library, INT32_MIN, INT32_MAX), "LeadingInteger agrees with strtol");
    }
    return 0;
}
