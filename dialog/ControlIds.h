#pragma once

// The control map of the calculator window. Every control is addressed by its
// numeric ID; the controls of one channel row lie at fixed distances from the
// row's check box, which the handlers rely on to find a channel's controls.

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

// Distances within one channel row, from the check box c, the FPS picker p and
// the resolution picker r.
inline constexpr int kCheckToBitRate = 124;
inline constexpr int kCheckToAudio = 172;
inline constexpr int kCheckToHourLabel = 205;
inline constexpr int kCheckToDayLabel = 237;
inline constexpr int kCheckToResolution = 305;
inline constexpr int kCheckToFps = 344;
inline constexpr int kFpsToResolution = -39;
inline constexpr int kFpsToBitRate = -220;
inline constexpr int kFpsToAudio = -172;
inline constexpr int kResolutionToFps = 39;
inline constexpr int kResolutionToBitRate = -181;

static_assert(kFirstBitRateBox - kFirstChannelCheck == kCheckToBitRate);
static_assert(kFirstAudioPicker - kFirstChannelCheck == kCheckToAudio);
static_assert(kFirstHourLabel - kFirstChannelCheck == kCheckToHourLabel);
static_assert(kFirstDayLabel - kFirstChannelCheck == kCheckToDayLabel);
static_assert(kFirstResolutionPicker - kFirstChannelCheck == kCheckToResolution);
static_assert(kFirstFpsPicker - kFirstChannelCheck == kCheckToFps);
static_assert(kFirstResolutionPicker - kFirstFpsPicker == kFpsToResolution);
static_assert(kFirstBitRateBox - kFirstFpsPicker == kFpsToBitRate);
static_assert(kFirstAudioPicker - kFirstFpsPicker == kFpsToAudio);
static_assert(kFirstFpsPicker - kFirstResolutionPicker == kResolutionToFps);
static_assert(kFirstBitRateBox - kFirstResolutionPicker == kResolutionToBitRate);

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

// Channel-count radio buttons "4CH" to "32CH" and the counts they stand for.
inline constexpr ControlId kFirstCountButton = 1083;
inline constexpr int kChannelCounts[] = {4, 8, 9, 12, 16, 24, 32};
inline constexpr ControlId kLastCountButton = kFirstCountButton + static_cast<int>(std::size(kChannelCounts)) - 1;
static_assert(kLastCountButton == 1089);

// Group pickers of channel group A (channels 1 to 16) and group B (17 to 32).
inline constexpr ControlId kGroupResolutionA = 1580;
inline constexpr ControlId kGroupResolutionB = 1581;
inline constexpr ControlId kGroupFpsA = 1590;
inline constexpr ControlId kGroupFpsB = 1591;
inline constexpr ControlId kGroupAudioA = 1408;
inline constexpr ControlId kGroupAudioB = 1410;

// Results and the HDD size.
inline constexpr ControlId kTotalHourLabel = 1078;
inline constexpr ControlId kTotalDayLabel = 1079;
inline constexpr ControlId kCapacityLabel = 1080;
inline constexpr ControlId kFullHoursLabel = 1081;
inline constexpr ControlId kFullDaysLabel = 1082;
inline constexpr ControlId kHddSizePicker = 1076;
inline constexpr ControlId kCalculateButton = 1077;

}  // namespace mondrel
