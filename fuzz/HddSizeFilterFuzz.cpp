// FilterHddSizeText, step by step as the program defines it, and what must
// hold afterwards: the picker holds "" (untouched), a run of digits that does
// not begin with 0, or the plain decimal form of the integer the typed text
// began with; a caret, where one is placed, stands within that text.
#include <algorithm>
#include <string>

#include "FuzzText.h"
#include "NumberReading.h"
#include "NumericFilters.h"

using namespace mondrel;
using namespace mondrel::fuzzing;

namespace {

// The plain decimal form, written by the C library.
Text PlainDecimal(std::int32_t value) { return Ascii(std::to_string(value)); }

std::optional<HddSizeCorrection> ReferenceFilter(TextView text) {
    if (text.empty()) return std::nullopt;
    const std::int32_t value = LeadingInteger(text);
    const Text plain = PlainDecimal(value);
    const int end = static_cast<int>(plain.size());
    if (std::any_of(text.begin(), text.end(), [](char16_t c) { return !IsDigit(c); })) {
        return HddSizeCorrection{plain, true, value != 0 ? std::optional<int>(end) : std::nullopt};
    }
    if (text.front() == u'0') {
        if (value == 0) return HddSizeCorrection{plain, true, std::nullopt};
        return HddSizeCorrection{plain, false, end};
    }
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
    Require(Same(correction, ReferenceFilter(text)), "the HDD size filter follows its steps");

    const Text shown = correction ? correction->text : text;
    Require(shown.empty() || IsCleanNumber(shown) || shown == PlainDecimal(LeadingInteger(text)),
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
