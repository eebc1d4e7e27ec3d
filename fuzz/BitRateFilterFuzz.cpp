// FilterBitRateText keeps only the ASCII digits, in order, and leaves a text
// of digits alone.
#include "dialog/NumericFilters.h"
#include "fuzz/FuzzText.h"

using namespace mondrel;
using namespace mondrel::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Text text = TextFromBytes(data, size);
    const auto filtered = FilterBitRateText(text);

    // The expected text is built with IsDigit alone: "12a3" gives "123" and sets removed, so the
    // filter has to return "123".
    Text digits;
    bool removed = false;
    for (const char16_t c : text) {
        if (IsDigit(c)) {
            digits.push_back(c);
        } else {
            removed = true;
        }
    }
    // An empty text has nothing to remove, so the filter has to return no value for it rather than
    // an empty string.
    Require(filtered.has_value() == removed, "the filter writes back exactly when something was removed");
    if (filtered) {
        Require(*filtered == digits, "the filter keeps the digits in their order");
        Require(!FilterBitRateText(*filtered).has_value(), "the filtered text passes the filter");
    }
    return 0;
}
