#pragma once

#include "dialog/ControlIds.h"
#include "dialog/DialogSurface.h"

namespace mondrel {

enum class UserEvent;  // what a user did to a control (EventRouting.h)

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

    // The handlers a user's actions reach through RouteEvent.
    void OnChannelCountClicked(ControlId button);
    void OnGroupResolutionChanged(ControlId groupPicker);
    void OnCalculate();  // the "Calculate" button
    void OnBitRateEdited(ControlId box);
    void OnHddSizeEdited();

private:
    friend bool RouteEvent(CalculatorDialog& dialog, UserEvent event, ControlId id);

    void OnChannelCheckClicked(ControlId checkBox);
    void OnChannelPickerChanged(ControlId picker);
    void OnGroupFpsChanged(ControlId groupPicker);
    void OnGroupAudioChanged(ControlId groupPicker);
    void OnBitRateFocusLost(ControlId box);

    // Routines more than one handler shares.
    void ApplyChannelCount();
    // Resolution before FPS, as BitRateChoices takes them.
    void FillBitRateList(int channel, int resolutionIndex, int fpsIndex);
    void ClearResults();

    bool InUse(int channel) const { return channel < channelCount_; }
    void SetChannelRowActive(int channel, bool active);
    void RefillBitRateList(int channel);
    void CopyGroupChoice(ControlId groupPicker, ControlId (*channelPicker)(int), bool refill);

    DialogSurface& surface_;
    int channelCount_ = 0;
};

}  // namespace mondrel
