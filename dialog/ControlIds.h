#pragma once

// The control map of the calculator window. Every control is addressed by its
// numeric ID. Each kind of per-channel control has a block of 32 consecutive
// IDs, one per channel, so a channel's controls and a control's channel follow
// from the block's first ID.

#include <iterator>

namespace mondrel {

using ControlId = int;

inline constexpr int kChannelSlots = 32;  // channels 1 to 32 on screen, k = 0 to 31 in the logic
inline constexpr int kGroupSize = 16;  // group A: channels 1 to 16, group B: 17 to 32

// First ID of each per-channel block; channel k's control is first + k.
inline constexpr ControlId kFirstChannelCheck = 1106;
inline constexpr ControlId kFirstBitRateBox = 1230;
inline constexpr ControlId kFirstAudioPicker = 1278;
inline constexpr ControlId kFirstHourLabel = 1311;
inline constexpr ControlId kFirstDayLabel = 1343;
inline constexpr ControlId kFirstResolutionPicker = 1411;
inline constexpr ControlId kFirstFpsPicker = 1450;

inline constexpr ControlId kLastChannelCheck = kFirstChannelCheck + kChannelSlots - 1;
inline constexpr ControlId kLastBitRateBox = kFirstBitRateBox + kChannelSlots - 1;
inline constexpr ControlId kLastAudioPicker = kFirstAudioPicker + kChannelSlots - 1;
inline constexpr ControlId kLastHourLabel = kFirstHourLabel + kChannelSlots - 1;
inline constexpr ControlId kLastDayLabel = kFirstDayLabel + kChannelSlots - 1;
inline constexpr ControlId kLastResolutionPicker = kFirstResolutionPicker + kChannelSlots - 1;
inline constexpr ControlId kLastFpsPicker = kFirstFpsPicker + kChannelSlots - 1;

// The per-channel blocks must not overlap one another.
static_assert(kLastBitRateBox < kFirstAudioPicker && kLastAudioPicker < kFirstHourLabel &&
              kLastHourLabel < kFirstDayLabel && kLastDayLabel < kFirstResolutionPicker &&
              kLastResolutionPicker < kFirstFpsPicker);

// The controls of channel k.
constexpr ControlId ChannelCheck(int k) { return kFirstChannelCheck + k; }
constexpr ControlId BitRateBox(int k) { return kFirstBitRateBox + k; }
constexpr ControlId AudioPicker(int k) { return kFirstAudioPicker + k; }
constexpr ControlId HourLabel(int k) { return kFirstHourLabel + k; }
constexpr ControlId DayLabel(int k) { return kFirstDayLabel + k; }
constexpr ControlId ResolutionPicker(int k) { return kFirstResolutionPicker + k; }
constexpr ControlId FpsPicker(int k) { return kFirstFpsPicker + k; }

// The channel k of a per-channel control, or -1 for any other control.
constexpr int ChannelOf(ControlId id) {
    for (const ControlId first : {kFirstChannelCheck, kFirstBitRateBox, kFirstAudioPicker, kFirstHourLabel,
                                  kFirstDayLabel, kFirstResolutionPicker, kFirstFpsPicker}) {
        if (id >= first && id < first + kChannelSlots) return id - first;
    }
    return -1;
}

// Channel-count radio buttons "4CH" to "32CH" and the counts they stand for.
inline constexpr ControlId kFirstCountButton = 1083;
inline constexpr int kChannelCounts[] = {4, 8, 9, 12, 16, 24, 32};
inline constexpr ControlId kLastCountButton = kFirstCountButton + static_cast<int>(std::size(kChannelCounts)) - 1;
static_assert(kLastCountButton == 1089);

// The radio button of a channel count, or -1 for a count the window does not offer.
constexpr ControlId CountButton(int count) {
    for (std::size_t i = 0; i < std::size(kChannelCounts); ++i) {
        if (kChannelCounts[i] == count) return kFirstCountButton + static_cast<int>(i);
    }
    return -1;
}

// The channel count a radio button stands for.
constexpr int CountOfButton(ControlId button) {
    return kChannelCounts[static_cast<std::size_t>(button - kFirstCountButton)];
}
static_assert(CountButton(16) == 1087 && CountOfButton(1087) == 16 && ChannelOf(FpsPicker(5)) == 5);

// Group pickers of channel group A (channels 1 to 16) and group B (17 to 32).
inline constexpr ControlId kGroupResolutionA = 1580;
inline constexpr ControlId kGroupResolutionB = 1581;
inline constexpr ControlId kGroupFpsA = 1590;
inline constexpr ControlId kGroupFpsB = 1591;
inline constexpr ControlId kGroupAudioA = 1408;
inline constexpr ControlId kGroupAudioB = 1410;

constexpr bool IsGroupAPicker(ControlId id) {
    return id == kGroupResolutionA || id == kGroupFpsA || id == kGroupAudioA;
}
constexpr bool IsGroupBPicker(ControlId id) {
    return id == kGroupResolutionB || id == kGroupFpsB || id == kGroupAudioB;
}

// Results and the HDD size.
inline constexpr ControlId kTotalHourLabel = 1078;
inline constexpr ControlId kTotalDayLabel = 1079;
inline constexpr ControlId kCapacityLabel = 1080;
inline constexpr ControlId kFullHoursLabel = 1081;
inline constexpr ControlId kFullDaysLabel = 1082;
inline constexpr ControlId kHddSizePicker = 1076;
inline constexpr ControlId kCalculateButton = 1077;

}  // namespace mondrel
