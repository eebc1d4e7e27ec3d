#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plan/figures/PlanTotals.h"
#include "plan/figures/RecorderFigures.h"
#include "plan/read/Plan.h"

namespace mondrel {

// What the table and the report show of a recorder, as the same texts: its
// channels' columns and its figures as label and value.

// An entry of a recorder's channels as a format shows it: its cells after the
// channel's number are the same for each of its `count` channels.
struct ChannelEntry {
    const ChannelFigures& figures;
    std::string_view name;  // the entry's name as the format shows it
    std::string_view bitRate;  // BitRateText
    std::string_view camera;  // CameraText
};

// Words (a name, the audio) are shown as text, figures lined up as numbers.
enum class CellKind { Words, Figure };

// A column of a recorder's channels after the one that numbers them.
struct ChannelColumn {
    std::string_view heading;
    CellKind kind;
    std::string_view (*cell)(const ChannelEntry& entry);
};

// The columns of the recorder's channels after their number: the camera's
// when one of its channels has its bit rate estimated, those of the schedule
// when one of its channels has one.
std::vector<ChannelColumn> ChannelColumns(const RecorderFigures& figures);

// The headings of the channel columns, the channel number's first.
std::vector<std::string_view> ChannelHeadings(std::span<const ChannelColumn> columns);

std::string_view AudioText(bool audio);

// Whether a name names something: one of nothing but spaces does not.
bool Names(const std::optional<std::string>& name);

// "Recorder 2", or "Recorder 2: Yard" for a named one.
std::string RecorderTitle(std::size_t number, const PlannedRecorder& recorder);

// A channel's bit rate, an estimated one after the format's mark for it.
std::string BitRateText(const PlannedChannel& channel, std::string_view estimatedMark);

// "4MP H.265 at 15 fps, medium motion" for a channel whose bit rate is
// estimated for a camera; empty for the others.
std::string CameraText(const PlannedChannel& channel);

// A figure with "(over)" after it when it is more than its limit.
std::string OverText(std::string_view figure, bool over);

// The recorder's incoming bandwidth in Mbps, "(over)" after it when that is
// more than its maximum.
std::string IncomingText(const RecorderFigures& figures);

// "8 in RAID 6 (6 data)", "4, each on its own, 1 hot spare" and the like.
std::string DisksText(const PlannedRecorder& recorder, const RecorderFigures& figures);

// The bays the disks and hot spares take of the recorder's: "9 of 8 (over)".
std::string BaysText(const PlannedRecorder& recorder, const RecorderFigures& figures);

// "1 hot spare", "2 hot spares".
std::string HotSparesText(std::int32_t hotSpares);

std::string_view YesNo(bool yes);

// What a figure that no disk reaches shows.
inline constexpr std::string_view kNotReachableText = "not reachable";

// A full-record time, or "Unlimited" for a disk that never fills.
std::string FullRecordText(const std::optional<std::string>& time);

using LabelledRows = std::vector<std::pair<std::string_view, std::string>>;

// A recorder's disk options as the table and the report show them, one row
// of cells under the headings for each option; none without a target.
struct OptionTable {
    std::vector<std::string_view> headings;
    std::vector<CellKind> kinds;
    std::vector<std::vector<std::string>> rows;
    std::optional<std::size_t> suggested;  // the row of the size suggested
};
OptionTable DiskOptionTable(const RecorderFigures& figures);

// The recorder's totals, its disks and what its retention target needs.
LabelledRows FigureRows(const PlannedRecorder& recorder, const RecorderFigures& figures);

// What the whole plan comes to.
LabelledRows PlanTotalRows(const PlanTotals& totals);

}  // namespace mondrel
