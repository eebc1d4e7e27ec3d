#pragma once

#include "ControlIds.h"
#include "DialogSurface.h"

namespace mondrel {

// The behaviour of the calculator window. It keeps no copy of what the
// controls show: every handler reads the controls afresh, decides, and writes
// them back through the surface. The only datum of its own is the channel
// count, which the radio buttons set.
class CalculatorDialog {
public:
    explicit CalculatorDialog(DialogSurface& surface) : surface_(surface) {}

    int ChannelCount() const { return channelCount_; }

    // Fills every picker and applies the start state; runs once, before the
    // window is first shown.
    void InitControls();

    // Channel count and channel switches.
    void OnChannelCountClicked(ControlId button);
    void ApplyChannelCount();
    void OnChannelCheckClicked(ControlId checkBox);

    // Picker propagation.
    void FillBitRateList(int channel, int fpsIndex, int resolutionIndex);
    void OnChannelPickerChanged(ControlId picker);
    void OnGroupResolutionChanged(ControlId groupPicker);
    void OnGroupFpsChanged(ControlId groupPicker);
    void OnGroupAudioChanged(ControlId groupPicker);

    // The "Calculate" button.
    void OnCalculate();
    void ClearResults();

    // Numeric entry boxes.
    void OnBitRateEdited(ControlId box);
    void OnBitRateFocusLost(ControlId box);
    void OnHddSizeEdited();

private:
    bool InUse(int channel) const { return channel < channelCount_; }
    void SetChannelRowActive(int channel, bool active);
    void RefillBitRateList(int channel);
    void CopyGroupChoice(ControlId groupPicker, ControlId (*channelPicker)(int), bool refill);

    DialogSurface& surface_;
    int channelCount_ = 0;
};

}  // namespace mondrel
