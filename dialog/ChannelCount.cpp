#include "dialog/CalculatorDialog.h"

namespace mondrel {

void CalculatorDialog::OnChannelCountClicked(ControlId button) {
    if (!surface_.IsChecked(button)) return;
    channelCount_ = CountOfButton(button);
    ApplyChannelCount();
}

// Brings all 32 rows in line with the count: rows in use come back switched
// on, whatever the user had unchecked; the others are switched off and locked.
// Pickers keep their lists, selections and typed texts.
void CalculatorDialog::ApplyChannelCount() {
    for (int k = 0; k < kChannelSlots; ++k) {
        const bool inUse = InUse(k);
        surface_.SetChecked(ChannelCheck(k), inUse);
        surface_.Enable(ChannelCheck(k), inUse);
        SetChannelRowActive(k, inUse);
    }
    surface_.Enable(kGroupAudioA, true);
    surface_.Enable(kGroupAudioB, channelCount_ > kGroupSize);
    ClearResults();
}

void CalculatorDialog::OnChannelCheckClicked(ControlId checkBox) {
    SetChannelRowActive(ChannelOf(checkBox), surface_.IsChecked(checkBox));
}

// A row that is off has its pickers locked and its result labels hidden and
// emptied; switched on, they are usable and shown, empty until the next
// calculation.
void CalculatorDialog::SetChannelRowActive(int channel, bool active) {
    for (ControlId picker :
         {ResolutionPicker(channel), FpsPicker(channel), BitRateBox(channel), AudioPicker(channel)}) {
        surface_.Enable(picker, active);
    }
    surface_.Show(HourLabel(channel), active);
    surface_.Show(DayLabel(channel), active);
    if (!active) {
        surface_.SetText(HourLabel(channel), u"");
        surface_.SetText(DayLabel(channel), u"");
    }
}

}  // namespace mondrel
