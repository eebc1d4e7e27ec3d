#include "dialog/CalculatorDialog.h"
#include "dialog/NumericFilters.h"

namespace mondrel {

void CalculatorDialog::OnBitRateEdited(ControlId box) {
    if (const auto digits = FilterBitRateText(surface_.GetText(box))) {
        surface_.SetText(box, *digits);
        surface_.SetCaret(box, static_cast<int>(digits->size()));
    }
}

// Runs while the focus is leaving the box; taking the focus back keeps the
// user at the value that was just corrected.
void CalculatorDialog::OnBitRateFocusLost(ControlId box) {
    if (const auto limit = CheckBitRateRange(surface_.GetText(box))) {
        surface_.SetText(box, *limit);
        surface_.Focus(box);
    }
}

void CalculatorDialog::OnHddSizeEdited() {
    const auto correction = FilterHddSizeText(surface_.GetText(kHddSizePicker));
    if (!correction) return;
    surface_.SetText(kHddSizePicker, correction->text);
    if (correction->takeFocus) surface_.Focus(kHddSizePicker);
    if (correction->caret) surface_.SetCaret(kHddSizePicker, *correction->caret);
}

}  // namespace mondrel
