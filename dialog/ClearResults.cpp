/*
 * Blanks each channel's hour and day labels and, relying on their consecutive IDs, the totals 1078
 * to 1082.
 */
#include "CalculatorDialog.h"

namespace mondrel {

void CalculatorDialog::ClearResults() {
    for (int k = 0; k < kChannelSlots; ++k) surface_.SetText(HourLabel(k), u"");
    for (int k = 0; k < kChannelSlots; ++k) surface_.SetText(DayLabel(k), u"");
    for (ControlId id = kTotalHourLabel; id <= kFullDaysLabel; ++id) surface_.SetText(id, u"");
}

}  // namespace mondrel
