#include "CalculatorDialog.h"
#include "Presets.h"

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
    const bool groupA =
        groupPicker == kGroupResolutionA || groupPicker == kGroupFpsA || groupPicker == kGroupAudioA;
    return groupA ? ChannelRange{0, std::min(channelCount, kGroupSize)}
                  : ChannelRange{kGroupSize, std::max(channelCount, kGroupSize)};
}

}  // namespace

// Any change of resolution or frame rate discards the bit rate shown, picked
// or typed, and offers the new row from its smallest value.
void CalculatorDialog::FillBitRateList(int channel, int frameRateIndex, int resolutionIndex) {
    const ControlId box = BitRateBox(channel);
    surface_.ResetItems(box);
    const auto choices = BitRateChoices(resolutionIndex, frameRateIndex);
    if (choices.empty()) return;
    for (const std::int32_t bitRate : choices) surface_.AddItem(box, DecimalText(bitRate));
    surface_.SelectItem(box, 0);
}

// Offers the bit rates of the channel's resolution and frame rate as its
// pickers show them now.
void CalculatorDialog::RefillBitRateList(int channel) {
    const int resolutionIndex = surface_.SelectedItem(ResolutionPicker(channel));
    const int frameRateIndex = surface_.SelectedItem(FpsPicker(channel));
    FillBitRateList(channel, frameRateIndex, resolutionIndex);
}

void CalculatorDialog::OnChannelPickerChanged(ControlId picker) {
    RefillBitRateList(picker >= kFirstFpsPicker ? picker - kFirstFpsPicker
                                                : picker - kFirstResolutionPicker);
}

void CalculatorDialog::OnGroupResolutionChanged(ControlId groupPicker) {
    const int index = surface_.SelectedItem(groupPicker);
    if (index < 0) return;  // nothing chosen, nothing to copy
    const auto [first, end] = GovernedChannels(groupPicker, channelCount_);
    for (int k = first; k < end; ++k) {
        surface_.SelectItem(ResolutionPicker(k), index);
        RefillBitRateList(k);
    }
}

void CalculatorDialog::OnGroupFpsChanged(ControlId groupPicker) {
    const int index = surface_.SelectedItem(groupPicker);
    if (index < 0) return;  // nothing chosen, nothing to copy
    const auto [first, end] = GovernedChannels(groupPicker, channelCount_);
    for (int k = first; k < end; ++k) {
        surface_.SelectItem(FpsPicker(k), index);
        RefillBitRateList(k);
    }
}

// Bit rates do not depend on audio, so no list is refilled.
void CalculatorDialog::OnGroupAudioChanged(ControlId groupPicker) {
    const int index = surface_.SelectedItem(groupPicker);
    if (index < 0) return;  // nothing chosen, nothing to copy
    const auto [first, end] = GovernedChannels(groupPicker, channelCount_);
    for (int k = first; k < end; ++k) surface_.SelectItem(AudioPicker(k), index);
}

}  // namespace mondrel
