#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mondrel {

// The day a report is dated, in UTC as YYYY-MM-DD: that of SOURCE_DATE_EPOCH
// when it is set (to anything but nothing), so that the same plan gives the same report byte for byte
// (as reproducible builds set it), else today. Empty when SOURCE_DATE_EPOCH
// is set to anything but a number of seconds since 1970: a report dated
// today instead would quietly differ from run to run.
std::optional<std::string> ReportDate();

// The seconds SOURCE_DATE_EPOCH's text stands for: decimal digits only, up
// to the end of the year 9999.
std::optional<std::int64_t> EpochSecondsOf(std::string_view text);

std::string DateOf(std::int64_t secondsSinceEpoch);

}  // namespace mondrel
