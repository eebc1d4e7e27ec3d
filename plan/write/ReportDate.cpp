#include "plan/write/ReportDate.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace mondrel {
namespace {

// 9999-12-31T23:59:59Z: a date has four digits of year.
constexpr std::int64_t kLastSecondOf9999 = 253402300799;

// The seconds SOURCE_DATE_EPOCH's text stands for: decimal digits only, up
// to the end of the year 9999.
std::optional<std::int64_t> EpochSecondsOf(std::string_view text) {
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::int64_t seconds = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (read.ec != std::errc{} || seconds > kLastSecondOf9999) return std::nullopt;
    return seconds;
}

std::string DateOf(std::int64_t secondsSinceEpoch) {
    const std::chrono::sys_days day =
        std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds{std::chrono::seconds{secondsSinceEpoch}});
    const std::chrono::year_month_day date{day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

}  // namespace

std::optional<std::string> ReportDate() {
    // Set to nothing, it is as good as not set.
    if (const char* fixed = std::getenv("SOURCE_DATE_EPOCH"); fixed != nullptr && *fixed != '\0') {
        const auto seconds = EpochSecondsOf(fixed);
        if (!seconds) return std::nullopt;
        return DateOf(*seconds);
    }
    const auto now = std::chrono::system_clock::now();
    return DateOf(std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count());
}

}  // namespace mondrel
