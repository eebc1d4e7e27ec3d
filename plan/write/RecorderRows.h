#pragma once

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

// A recorder shows the schedule of its channels when one of them has one.
bool ShowsSchedule(const RecorderFigures& figures);

// The headings of the channel columns, the channel's number first.
std::vector<std::string_view> ChannelHeadings(bool schedule);

// The cells after the channel's number, the same for each of an entry's
// channels; `name` is the entry's name as the format shows it.
std::vector<std::string_view> ChannelCells(const ChannelFigures& channel, std::string_view name,
                                           std::string_view bitRate, bool schedule);

// Whether ChannelCells' cell `cell` holds words (the name, the audio) rather
// than a figure.
bool IsTextCell(std::size_t cell);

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
