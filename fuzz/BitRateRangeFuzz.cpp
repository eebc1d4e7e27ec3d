// CheckBitRateRange: a leading integer below 32 becomes "32", above 16384
// "16384"; a text whose value lies in range stands as typed.
#include "dialog/NumericFilters.h"
#include "fuzz/FuzzText.h"

using namespace mondrel;
using namespace mondrel::fuzzing;

namespace {

// The correction by comparing digit strings, with no integer reading at all.
std::optional<Text> ReferenceRangeCheck(TextView text) {
    const auto [negative, digits] = SplitLeadingNumber(text);
    if ((negative && !Significant(digits).empty()) || CompareNumbers(digits, u"32") < 0) return Ascii("32");
    if (CompareNumbers(digits, u"16384") > 0) return Ascii("16384");
    return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Text text = TextFromBytes(data, size);
    const auto corrected = CheckBitRateRange(text);
    Require(corrected == ReferenceRangeCheck(text), "values outside 32..16384 go to the nearer limit");
    if (corrected) Require(!CheckBitRateRange(*corrected).has_value(), "a corrected value lies in range");
    return 0;
}
