// FilterHddSizeText against the rule, written out here from digit strings
// alone (no integer reading of the program's), and what must hold
// afterwards: the picker holds "" (untouched), a run of digits that does not
// begin with 0, or the plain decimal form of the integer the typed text began
// with; a caret, where one is placed, stands within that text.
#include <algorithm>
#include <string>

#include "dialog/NumericFilters.h"
#include "fuzz/FuzzText.h"

using namespace mondrel;
using namespace mondrel::fuzzing;

namespace {

// The plain decimal form of the integer a text begins with, read as wcstol
// reads and saturated at the 32-bit limits: built from the text's own digits.
Text PlainLeadingInteger(TextView text) {
    const auto [negative, digits] = SplitLeadingNumber(text);
    std::u16string_view magnitude = Significant(digits);
    if (CompareNumbers(digits, negative ? kSmallestMagnitude : kLargestMagnitude) > 0) {
        magnitude = negative ? kSmallestMagnitude : kLargestMagnitude;
    }
    if (magnitude.empty()) return u"0";
    return (negative ? Text(u"-") : Text()) + Text(magnitude);
}

// Typed text that holds anything but digits becomes the plain leading integer
// and keeps the user in the box, the caret after it unless it is 0; digits
// after a leading 0 lose their zeros, and a bare zero keeps the user there.
std::optional<HddSizeCorrection> ReferenceFilter(TextView text) {
    if (text.empty()) return std::nullopt;
    const Text plain = PlainLeadingInteger(text);
    const bool zero = plain == u"0";
    const auto caretAtEnd = std::optional<int>(static_cast<int>(plain.size()));
    if (!std::all_of(text.begin(), text.end(), IsDigit)) {
        return HddSizeCorrection{plain, true, zero ? std::nullopt : caretAtEnd};
    }
    if (text.front() == u'0') return HddSizeCorrection{plain, zero, zero ? std::nullopt : caretAtEnd};
    return std::nullopt;
}

bool Same(const std::optional<HddSizeCorrection>& a, const std::optional<HddSizeCorrection>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->text == b->text && a->takeFocus == b->takeFocus && a->caret == b->caret);
}

bool IsCleanNumber(TextView text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit) && text.front() != u'0';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Text text = TextFromBytes(data, size);
    const auto correction = FilterHddSizeText(text);
    Require(Same(correction, ReferenceFilter(text)), "the HDD size filter follows the rule");

    const Text shown = correction ? correction->text : text;
    Require(shown.empty() || IsCleanNumber(shown) || shown == PlainLeadingInteger(text),
            "the picker holds nothing, clean digits, or the plain leading integer");
    if (correction && correction->caret) {
        Require(*correction->caret >= 0 && *correction->caret <= static_cast<int>(shown.size()),
                "the caret stands within the text");
    }
    if (correction) {
        // Filtering the written-back text again changes nothing more.
        const auto again = FilterHddSizeText(shown);
        Require(!again || again->text == shown, "the written-back text is already clean");
    }
    return 0;
}
