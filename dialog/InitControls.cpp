/*
 * Brings the window to its start state: 16 channels chosen, the pickers filled and given a
 * selection, then the channel rows switched on or off to match. Within a channel, resolution and
 * FPS are filled and selected before the bit rates, because the bit-rate list is looked up from
 * those two indices.
 */
#include "core/Presets.h"
#include "dialog/CalculatorDialog.h"

namespace mondrel {
namespace {

inline constexpr int kStartChannelCount = 16;

// List position and frame rate differ by a constant: index 0 is kLowestFps, index 3 is kLowestFps
// + 3.
Text FpsText(int fpsIndex) { return DecimalText(kLowestFps + fpsIndex); }

}  // namespace

// Relies on the controls being empty as the window creates them.
void CalculatorDialog::InitControls() {
    // Set directly, because checking the radio button from code raises no event and
    // OnChannelCountClicked does not run.
    channelCount_ = kStartChannelCount;
    surface_.SetChecked(CountButton(kStartChannelCount), true);

    for (int k = 0; k < kChannelSlots; ++k) {
        for (const auto name : kResolutionNames) surface_.AddItem(ResolutionPicker(k), ToText(name));
        surface_.SelectItem(ResolutionPicker(k), 0);
        const int resolutionIndex = surface_.SelectedItem(ResolutionPicker(k));

        for (int f = 0; f < kFpsCount; ++f) surface_.AddItem(FpsPicker(k), FpsText(f));
        surface_.SelectItem(FpsPicker(k), 0);
        const int fpsIndex = surface_.SelectedItem(FpsPicker(k));

        FillBitRateList(k, resolutionIndex, fpsIndex);

        for (const auto choice : kAudioChoices) surface_.AddItem(AudioPicker(k), ToText(choice));
        surface_.SelectItem(AudioPicker(k), kAudioOnIndex);
    }

    for (const auto name : kResolutionNames) {
        surface_.AddItem(kGroupResolutionA, ToText(name));
        surface_.AddItem(kGroupResolutionB, ToText(name));
    }
    surface_.SelectItem(kGroupResolutionA, 0);
    surface_.SelectItem(kGroupResolutionB, 0);

    for (int f = 0; f < kFpsCount; ++f) {
        surface_.AddItem(kGroupFpsA, FpsText(f));
        surface_.AddItem(kGroupFpsB, FpsText(f));
    }
    surface_.SelectItem(kGroupFpsA, 0);
    surface_.SelectItem(kGroupFpsB, 0);

    for (const std::int32_t size : kHddSizes) surface_.AddItem(kHddSizePicker, DecimalText(size));
    surface_.SelectItem(kHddSizePicker, kDefaultHddSizeIndex);

    for (const ControlId groupAudio : {kGroupAudioA, kGroupAudioB}) {
        for (const auto choice : kAudioChoices) surface_.AddItem(groupAudio, ToText(choice));
        surface_.SelectItem(groupAudio, kAudioOnIndex);
    }

    // Comes last and keeps the lists just filled. With a count of 16, rows k = 16 to 31 are
    // locked, and so is group B's audio picker, as 16 > 16 is false.
    ApplyChannelCount();
}

}  // namespace mondrel
