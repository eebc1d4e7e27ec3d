#include "core/Presets.h"
#include "dialog/CalculatorDialog.h"

#include <algorithm>

namespace mondrel {
namespace {

// The channels a group picker sets: those of its group that are in use,
// whether switched on or off.
struct ChannelRange {
    int first;
    int end;
};

ChannelRange GovernedChannels(ControlId groupPicker, int channelCount) {
    return IsGroupAPicker(groupPicker) ? ChannelRange{0, std::min(channelCount, kGroupSize)}
                                       : ChannelRange{kGroupSize, std::max(channelCount, kGroupSize)};
}

}  // namespace

// Any change of resolution or FPS discards the bit rate shown, picked
// or typed, and offers the new row from its smallest value.
void CalculatorDialog::FillBitRateList(int channel, int resolutionIndex, int fpsIndex) {
    const ControlId box = BitRateBox(channel);
    surface_.ResetItems(box);
    const auto choices = BitRateChoices(resolutionIndex, fpsIndex);
    if (choices.empty()) return;
    for (const std::int32_t bitRate : choices) surface_.AddItem(box, DecimalText(bitRate));
    surface_.SelectItem(box, 0);
}

// Offers the bit rates of the channel's resolution and FPS as its
// pickers show them now.
void CalculatorDialog::RefillBitRateList(int channel) {
    const int resolutionIndex = surface_.SelectedItem(ResolutionPicker(channel));
    const int fpsIndex = surface_.SelectedItem(FpsPicker(channel));
    FillBitRateList(channel, resolutionIndex, fpsIndex);
}

void CalculatorDialog::OnChannelPickerChanged(ControlId picker) { RefillBitRateList(ChannelOf(picker)); }

// Copies the group picker's choice into the same picker of every channel it
// governs; a new resolution or FPS refills the channel's bit rates
// right away, since setting a picker from code raises no event.
void CalculatorDialog::CopyGroupChoice(ControlId groupPicker, ControlId (*channelPicker)(int), bool refill) {
    const int index = surface_.SelectedItem(groupPicker);
    if (index < 0) return;  // nothing chosen, nothing to copy
    const auto [first, end] = GovernedChannels(groupPicker, channelCount_);
    for (int k = first; k < end; ++k) {
        surface_.SelectItem(channelPicker(k), index);
        if (refill) RefillBitRateList(k);
    }
}

void CalculatorDialog::OnGroupResolutionChanged(ControlId groupPicker) {
    CopyGroupChoice(groupPicker, ResolutionPicker, true);
}

void CalculatorDialog::OnGroupFpsChanged(ControlId groupPicker) { CopyGroupChoice(groupPicker, FpsPicker, true); }

// Bit rates do not depend on audio, so no list is refilled.
void CalculatorDialog::OnGroupAudioChanged(ControlId groupPicker) { CopyGroupChoice(groupPicker, AudioPicker, false); }

}  // namespace mondrel
