// CheckBitRateRange: a leading integer below 32 becomes "32", above 16384
// "16384"; a text whose value lies in range stands as typed.
#include "FuzzText.h"
#include "NumericFilters.h"

using namespace mondrel;
using namespace mondrel::fuzzing;

namespace {

bool IsCSpace(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

// The correction by comparing digit strings, with no integer reading at all.
std::optional<Text> ReferenceRangeCheck(TextView text) {
    std::size_t i = 0;
    while (i < text.size() && IsCSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
    std::size_t end = i;
    while (end < text.size() && IsDigit(text[end])) ++end;
    const auto digits = text.substr(i, end - i);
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
