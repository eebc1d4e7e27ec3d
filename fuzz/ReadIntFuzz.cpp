// ReadIntFromText: an optional minus sign and one or more ASCII digits, the
// whole text, within the signed 32-bit range; anything else gives 0.
#include <algorithm>

#include "dialog/NumberReading.h"
#include "fuzz/FuzzText.h"

using namespace mondrel;
using namespace mondrel::fuzzing;

namespace {

std::int32_t ReferenceReadInt(TextView text) {
    const bool negative = text.starts_with(u'-');
    const auto digits = negative ? text.substr(1) : text;
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDigit)) return 0;
    return InRangeValue(negative, digits).value_or(0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Text text = TextFromBytes(data, size);
    const std::int32_t value = ReadIntFromText(text);
    Require(value == ReferenceReadInt(text), "ReadIntFromText reads a whole signed decimal text, else 0");
    // A value read back from its own plain decimal text is the same value.
    Require(ReadIntFromText(DecimalText(value)) == value, "ReadIntFromText reads DecimalText back");
    return 0;
}
