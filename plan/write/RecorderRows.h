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
    std::string_view bitRate;
};

// Words (a name, the audio) are shown as text, figures lined up as numbers.
enum class CellKind { Words, Figure };

// A column of a recorder's channels after the one that numbers them.
struct ChannelColumn {
    std::string_view heading;
    CellKind kind;
    std::string_view (*cell)(const ChannelEntry& entry);
};

// The columns of the recorder's channels after their number: those of the
// schedule when one of its channels has one.
std::vector<ChannelColumn> ChannelColumns(const RecorderFigures& figures);

// The headings of the channel columns, the channel number's first.
std::vector<std::string_view> ChannelHeadings(std::span<const ChannelColumn> columns);

std::string_view AudioText(bool audio);

// "8 × 4000 GB in RAID 6 (6 data)" and the like.
std::string DisksText(const PlannedRecorder& recorder, const RecorderFigures& figures);

std::string NumberOrNotReachable(const std::optional<std::int32_t>& number);

// A full-record time, or "Unlimited" for a disk that never fills.
std::string FullRecordText(const std::optional<std::string>& time);

using LabelledRows = std::vector<std::pair<std::string_view, std::string>>;

// The recorder's totals, its disks and what its retention target needs.
LabelledRows FigureRows(const PlannedRecorder& recorder, const RecorderFigures& figures);

// What the whole plan comes to.
LabelledRows PlanTotalRows(const PlanTotals& totals);

}  // namespace mondrel
