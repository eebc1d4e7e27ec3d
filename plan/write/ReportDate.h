#pragma once

#include <optional>
#include <string>

namespace mondrel {

// The day a report is dated, in UTC as YYYY-MM-DD: that of SOURCE_DATE_EPOCH
// when it is set (to anything but nothing), so that the same plan gives the same report byte for byte
// (as reproducible builds set it), else today. Empty when SOURCE_DATE_EPOCH
// is set to anything but a number of seconds since 1970: a report dated
// today instead would quietly differ from run to run.
std::optional<std::string> ReportDate();

}  // namespace mondrel
