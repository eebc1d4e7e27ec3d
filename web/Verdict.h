#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plan/figures/RecorderFigures.h"
#include "plan/read/Plan.h"

namespace mondrel {

// What the planner page says of a recorder in words, from its figures as the
// planner shows them: at the head of its figures, in the plan's summary and
// in the chart of days.

// "Keeps 10.75 of the 30 days wanted: 19.25 days short", "Keeps 125.62 days:
// the 60 days wanted are met", "Keeps 19.12 days", "Keeps every day
// (Unlimited)"; then the disks of its size that keep the days wanted, the
// size each of its disks would need, and what its network brings in against
// its most.
std::vector<std::string> VerdictOf(const PlannedRecorder& recorder, const RecorderFigures& figures);

// A line of the plan's summary: channels, incoming Mbps (with "over" where
// it is more than the most), days kept against the days wanted, and the
// disks of its size that keep them.
struct SummaryLine {
    std::string channels;
    std::string incoming;
    std::string days;
    std::string disksNeeded;
};
SummaryLine SummaryOf(const PlannedRecorder& recorder, const RecorderFigures& figures);

// A number as JSON may write it (30, 30.50, 3e1) as a plain decimal without
// trailing zeros after its point (30, 30.5, 30); nullopt for one too long to
// write out.
std::optional<std::string> PlainDecimal(std::string_view written);

// `larger` less `smaller`, two plain decimals, exactly, with at least two
// decimals: "30" less "10.75" is "19.25"; nullopt where `larger` is not the
// larger.
std::optional<std::string> DecimalDifference(std::string_view larger, std::string_view smaller);

}  // namespace mondrel
