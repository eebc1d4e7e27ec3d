#pragma once

// The plan's format as data: the keys of each kind of object, what each
// key's value must be, and how a wrong value or key is described.

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "plan/read/Plan.h"

namespace mondrel {

// What a field's value must be.
enum class Expected {
    Text,
    WholeNumber,
    PositiveNumber,
    PositiveNumberUpTo,
    Boolean,
    ResolutionName,
    RaidName,
    Object,
    List
};

struct Field {
    std::string_view key;
    Expected expected;
    std::int64_t lowest = 0;  // for whole numbers
    std::int64_t highest = 0;  // for whole numbers and numbers up to a limit
};

// The keys of each kind of object; the enums name their places in the tables.
enum PlanKey { kPlanNameKey, kRecordersKey };
inline constexpr std::array kPlanFields = {Field{"name", Expected::Text}, Field{"recorders", Expected::List}};

enum RecorderKey { kRecorderNameKey, kHddSizeKey, kDisksKey, kRetentionKey, kChannelsKey };
inline constexpr std::array kRecorderFields = {
    Field{"name", Expected::Text},
    Field{"disk_gb", Expected::WholeNumber, kLowestHddSize, std::numeric_limits<std::int32_t>::max()},
    Field{"disks", Expected::Object},
    Field{"retention_days", Expected::PositiveNumber},
    Field{"channels", Expected::List},
};

enum DisksKey { kDiskSizeKey, kDiskCountKey, kRaidKey };
inline constexpr std::array kDisksFields = {
    Field{"size_gb", Expected::WholeNumber, kLowestHddSize, std::numeric_limits<std::int32_t>::max()},
    Field{"count", Expected::WholeNumber, 1, kMostDisks},
    Field{"raid", Expected::RaidName},
};

enum ChannelKey {
    kChannelNameKey,
    kBitRateKey,
    kResolutionKey,
    kFpsKey,
    kAudioKey,
    kCountKey,
    kHoursPerDayKey,
    kRecordingPercentKey
};
inline constexpr std::array kChannelFields = {
    Field{"name", Expected::Text},
    Field{"bit_rate_kbps", Expected::WholeNumber, kMinBitRate, kMaxBitRate},
    Field{"resolution", Expected::ResolutionName},
    Field{"fps", Expected::WholeNumber, kLowestFps, kLowestFps + kFpsCount - 1},
    Field{"audio", Expected::Boolean},
    Field{"count", Expected::WholeNumber, 1, kMostChannelsPerRecorder},
    Field{"hours_per_day", Expected::PositiveNumberUpTo, 0, 24},
    Field{"recording_percent", Expected::PositiveNumberUpTo, 0, 100},
};

inline constexpr std::size_t kMostFields = 8;

// A number written with a point or an exponent, with its text as written.
struct Decimal {
    double value;
    std::string_view text;
};

// A value that is neither an object nor a list, as the parser delivers it.
using Scalar = std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, Decimal, std::string*>;

// A number without a fraction, however written (64, 64.0, 6.4e1); beyond 64
// bits the largest or the smallest.
std::optional<std::int64_t> WholeNumberOf(const Scalar& value);
std::optional<double> NumberOf(const Scalar& value);
// A number's own digits, as the plan writes them: JSON number syntax.
std::optional<std::string> WrittenNumberOf(const Scalar& value);
std::optional<int> ResolutionIndexOf(std::string_view name);

// Whether `value` may stand for `field`; a list never is a scalar.
bool Fits(const Field& field, const Scalar& value);

// "expected <what the field takes>, got <value>", with the resolution that a
// wrong name resembles, or the RAID level a number stands for.
std::string Mismatch(const Field& field, std::string_view shown, const Scalar* value = nullptr);

// A value as a message shows it: on one line, long ones cut short (QuotedText.h).
std::string Shown(const Scalar& value);

// "unknown key ..." with the known key it resembles, or the known keys.
std::string UnknownKey(std::string_view key, std::span<const Field> fields);

}  // namespace mondrel
