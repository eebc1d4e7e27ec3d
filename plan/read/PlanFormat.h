#pragma once

// The plan's format as data: the keys of each kind of object, what each
// key's value must be, where the reader puts it, how --help and the man page
// describe it, and how a wrong value or key is described.
//
// A key is added in one place: a row in its object's table below, with an
// enumerator at the same place in the table's enum, and the member of the
// model (Plan.h) or of PlanDraft that its store function fills in. The row
// gives the key, what its value must be (`expected`, `lowest`, `highest`),
// where the value goes (`store`), the help text around what the value must
// be (`help`, "{}" standing for that), and what leaving the key out means
// (`presence`, `byDefault`). From the row the reader finds the key, refuses a
// wrong value with its message and stores a right one, and --help and the man
// page list it with its range and default. A new kind of value (Expected)
// also says what fits it (PlanFormat.cpp), how messages name it
// (PlanFormatMessages.cpp), what a default of it must be
// (PlanFormatChecks.cpp) and how --help describes it (PlanFormatHelp.cpp). A key
// that depends on others (as "fps" on "resolution") is checked where the
// reader finishes its object (PlanReader.cpp).

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "plan/read/Plan.h"

namespace mondrel {

// What a field's value must be.
enum class Expected {
    Text,
    WholeNumber,
    PositiveNumber,
    PositiveNumberUpTo,
    Boolean,
    ResolutionName,  // the window's, or a camera's size
    CodecName,
    SceneName,
    RaidName,
    Object,
    List,
    WholeNumberList,  // a list of whole numbers, each as WholeNumber takes it
};

// What leaving a key out of its object means.
enum class Presence {
    Optional,  // nothing is missing
    Required,  // the object is wrong: the reader says "<object> needs <key>"
    Defaulted,  // the value is the field's `byDefault`, as the model's own default has it
    OrAnother,  // another key stands for it; the help says which, and the reader checks
};

// A number written with a point or an exponent, with its text as written.
struct Decimal {
    double value;
    std::string_view text;
};

// A value that is neither an object nor a list, as the parser delivers it.
using Scalar = std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, Decimal, std::string*>;

// What the reader fills in as it reads, and where each key's value goes: the
// plan, the recorder and the channel being read, and what a channel gives
// before its bit rate is known.
struct PlanDraft {
    Plan plan;
    PlannedRecorder recorder;
    PlannedChannel channel;
    std::optional<RecordingSchedule> schedule;  // the channel's, once it gives one
    std::string resolution;
    int fps = 0;
    std::size_t codec = 0;
    std::size_t scene = kStillScene;

    // A new channel: nothing of the one before it carries over.
    void StartChannel() {
        channel = {};
        schedule.reset();
        resolution.clear();
        fps = 0;
        codec = 0;
        scene = kStillScene;
    }

    RecordingSchedule& Schedule() {
        if (!schedule) schedule.emplace();
        return *schedule;
    }
};

// Puts a value that fits its field where the field's value goes.
using Store = void (*)(PlanDraft& draft, const Scalar& value);

struct Field;
using Fields = std::span<const Field>;

struct Field {
    std::size_t place;  // the key's enumerator, which is its index in the table
    std::string_view key;
    // What the planner page's form calls the field, beside its input.
    std::string_view label = {};
    Expected expected;
    std::int64_t lowest = 0;  // for whole numbers
    // For whole numbers and numbers up to a limit; for a list, the most
    // entries it may hold in all, counts included (0: no limit of its own).
    std::int64_t highest = 0;
    Store store = nullptr;  // every scalar has one; objects and lists have none
    Fields keys = {};  // of an object, or of each object in a list
    // What the key means, for --help and the man page: "{}" stands for what
    // its value must be (from `expected`, `lowest` and `highest`, the names
    // in Presets.h and DiskArray.h) and its default. PlanKeysHelp puts
    // "optional: " or "required: " before it, and " with" after an object's,
    // ", each with" after a list's, whose keys follow.
    std::string_view help = "{}";
    Presence presence = Presence::Optional;
    // With Presence::Defaulted: the number, 1 for true and 0 for false, or the
    // index of the resolution, scene or RAID level's name.
    std::int64_t byDefault = 0;
    // For a list of whole numbers, each from `lowest` to `highest` and each
    // once: the most it holds, and with Presence::Defaulted its default, in
    // ascending order. Its store takes one number at a time.
    std::int64_t mostEntries = 0;
    std::span<const std::int32_t> byDefaultList = {};
};

// The values of a scalar that fits its field (Fits).
const std::string& TextOf(const Scalar& value);
std::int32_t Int32Of(const Scalar& value);
// A number without a fraction, however written (64, 64.0, 6.4e1); beyond 64
// bits the largest or the smallest.
std::optional<std::int64_t> WholeNumberOf(const Scalar& value);
std::optional<double> NumberOf(const Scalar& value);
// A number's own digits, as the plan writes them: JSON number syntax.
std::optional<std::string> WrittenNumberOf(const Scalar& value);
std::optional<int> ResolutionIndexOf(std::string_view name);
// Whether a resolution names a camera's size rather than one of the window's.
bool IsCameraSize(std::string_view resolution);

inline constexpr std::int64_t kLargestInt32 = std::numeric_limits<std::int32_t>::max();

// A recorder's disk size, given as "disk_gb" or as the disks' "size_gb",
// is one field of the page's form.
inline constexpr std::string_view kDiskSizeLabel = "Disk size (GB)";

// The keys of each kind of object, each table in the order of its enum; the
// enums name the places the reader asks about. Each object's table comes
// before the table of the object that holds it.
enum ChannelKey {
    kChannelNameKey,
    kBitRateKey,
    kResolutionKey,
    kFpsKey,
    kCodecKey,
    kSceneKey,
    kAudioKey,
    kCountKey,
    kHoursPerDayKey,
    kRecordingPercentKey,
    kChannelKeyCount
};
inline constexpr std::array kChannelFields = {
    Field{.place = kChannelNameKey,
          .key = "name",
          .label = "Name",
          .expected = Expected::Text,
          .store = [](PlanDraft& draft, const Scalar& value) { draft.channel.name = TextOf(value); },
          .help = "the channel's name, {}"},
    Field{.place = kBitRateKey,
          .key = "bit_rate_kbps",
          .label = "Bit rate (Kbps)",
          .expected = Expected::WholeNumber,
          .lowest = kMinBitRate,
          .highest = kMostPlanBitRate,
          .store = [](PlanDraft& draft, const Scalar& value) { draft.channel.bitRate = Int32Of(value); },
          .help = "the bit rate in Kbps, {}, or instead",
          .presence = Presence::OrAnother},
    Field{.place = kResolutionKey,
          .key = "resolution",
          .label = "Resolution",
          .expected = Expected::ResolutionName,
          .store = [](PlanDraft& draft, const Scalar& value) { draft.resolution = TextOf(value); },
          .help = "the resolution, {}, and",
          .presence = Presence::OrAnother},
    Field{.place = kFpsKey,
          .key = "fps",
          .label = "FPS",
          .expected = Expected::WholeNumber,
          .lowest = kLowestCameraFps,
          .highest = kHighestCameraFps,
          .store = [](PlanDraft& draft, const Scalar& value) { draft.fps = Int32Of(value); },
          .help = "the frames per second, {}: with a resolution of the window's, 30 at most, and the channel "
                  "records at the first bit rate the window offers for them; with a camera's size, also",
          .presence = Presence::OrAnother},
    Field{.place = kCodecKey,
          .key = "codec",
          .label = "Codec",
          .expected = Expected::CodecName,
          .store = [](PlanDraft& draft, const Scalar& value) { draft.codec = *CodecIndexOf(TextOf(value)); },
          .help = "the camera's video codec, {}, and",
          .presence = Presence::OrAnother},
    Field{.place = kSceneKey,
          .key = "scene",
          .label = "Scene",
          .expected = Expected::SceneName,
          .store = [](PlanDraft& draft, const Scalar& value) { draft.scene = *SceneIndexOf(TextOf(value)); },
          .help = "how much moves in its view, {}: \"low\" for a still scene, \"medium\" for a street or a "
                  "shop floor, \"high\" for crowds or traffic; the bit rate is estimated from them (an upper "
                  "estimate: a camera's own bit rate, where known, is the better input)",
          .presence = Presence::Defaulted,
          .byDefault = kStillScene},
    Field{.place = kAudioKey,
          .key = "audio",
          .label = "Audio",
          .expected = Expected::Boolean,
          .store = [](PlanDraft& draft, const Scalar& value) { draft.channel.audio = std::get<bool>(value); },
          .help = "whether it records sound, {}",
          .presence = Presence::Defaulted,
          .byDefault = 1},
    Field{.place = kCountKey,
          .key = "count",
          .label = "Count",
          .expected = Expected::WholeNumber,
          .lowest = 1,
          .highest = kMostChannelsPerRecorder,
          .store = [](PlanDraft& draft, const Scalar& value) { draft.channel.count = Int32Of(value); },
          .help = "the number of identical channels, {}",
          .presence = Presence::Defaulted,
          .byDefault = 1},
    Field{.place = kHoursPerDayKey,
          .key = "hours_per_day",
          .label = "Hours per day",
          .expected = Expected::PositiveNumberUpTo,
          .highest = 24,
          .store =
              [](PlanDraft& draft, const Scalar& value) {
                  draft.Schedule().hoursPerDay = *NumberOf(value);
                  draft.Schedule().hoursPerDayWritten = *WrittenNumberOf(value);
              },
          .help = "the hours a day it records, {}",
          .presence = Presence::Defaulted,
          .byDefault = 24},
    Field{.place = kRecordingPercentKey,
          .key = "recording_percent",
          .label = "Recording (%)",
          .expected = Expected::PositiveNumberUpTo,
          .highest = 100,
          .store =
              [](PlanDraft& draft, const Scalar& value) {
                  draft.Schedule().recordingPercent = *NumberOf(value);
                  draft.Schedule().recordingPercentWritten = *WrittenNumberOf(value);
              },
          .help = "the share of those hours it records (on motion or events), {}",
          .presence = Presence::Defaulted,
          .byDefault = 100},
};

enum DisksKey { kDiskSizeKey, kDiskCountKey, kRaidKey, kHotSparesKey, kWorkloadKey, kDisksKeyCount };
inline constexpr std::array kDisksFields = {
    Field{.place = kDiskSizeKey,
          .key = "size_gb",
          .label = kDiskSizeLabel,
          .expected = Expected::WholeNumber,
          .lowest = kLowestHddSize,
          .highest = kLargestInt32,
          .store = [](PlanDraft& draft, const Scalar& value) { draft.recorder.hddSize = Int32Of(value); },
          .help = "each disk's size in GB, {}",
          .presence = Presence::Required},
    Field{.place = kDiskCountKey,
          .key = "count",
          .label = "Disks",
          .expected = Expected::WholeNumber,
          .lowest = 1,
          .highest = kMostDisks,
          .store = [](PlanDraft& draft, const Scalar& value) { draft.recorder.diskCount = Int32Of(value); },
          .help = "the number of disks, {}",
          .presence = Presence::Defaulted,
          .byDefault = 1},
    Field{.place = kRaidKey,
          .key = "raid",
          .label = "RAID",
          .expected = Expected::RaidName,
          .store = [](PlanDraft& draft, const Scalar& value) { draft.recorder.raid = *RaidLevelNamed(TextOf(value)); },
          .help = "the RAID level (\"none\": each disk its own volume), {}",
          .presence = Presence::Defaulted,
          .byDefault = 0},
    Field{.place = kHotSparesKey,
          .key = "hot_spares",
          .label = "Hot spares",
          .expected = Expected::WholeNumber,
          .lowest = 0,
          .highest = kMostDisks,
          .store = [](PlanDraft& draft, const Scalar& value) { draft.recorder.hotSpares = Int32Of(value); },
          .help = "the disks that stand by for one that fails, {}, with \"count\" 10000 at most: they take bays "
                  "and are bought, but add no capacity and nothing is written to them",
          .presence = Presence::Defaulted,
          .byDefault = 0},
    Field{.place = kWorkloadKey,
          .key = "workload_tb_per_year",
          .label = "Workload (TB/year)",
          .expected = Expected::WholeNumber,
          .lowest = 1,
          .highest = kMostWorkload,
          .store = [](PlanDraft& draft, const Scalar& value) { draft.recorder.workload = Int32Of(value); },
          .help = "the disks' rated workload, the TB a year their warranty covers writing, {}: about 180 for "
                  "surveillance drives, 550 for enterprise ones; a disk that writes more is marked",
          .presence = Presence::Defaulted,
          .byDefault = kDefaultWorkload},
};

enum RecorderKey {
    kRecorderNameKey,
    kHddSizeKey,
    kDisksKey,
    kBaysKey,
    kRetentionKey,
    kMaxIncomingKey,
    kChannelsKey,
    kRecorderKeyCount
};
inline constexpr std::array kRecorderFields = {
    Field{.place = kRecorderNameKey,
          .key = "name",
          .label = "Name",
          .expected = Expected::Text,
          .store = [](PlanDraft& draft, const Scalar& value) { draft.recorder.name = TextOf(value); },
          .help = "the recorder's name, {}"},
    Field{.place = kHddSizeKey,
          .key = "disk_gb",
          .label = kDiskSizeLabel,
          .expected = Expected::WholeNumber,
          .lowest = kLowestHddSize,
          .highest = kLargestInt32,
          .store = [](PlanDraft& draft, const Scalar& value) { draft.recorder.hddSize = Int32Of(value); },
          .help = "the HDD size in GB, {}, or instead",
          .presence = Presence::Defaulted,
          .byDefault = kDefaultHddSize},
    Field{.place = kDisksKey,
          .key = "disks",
          .expected = Expected::Object,
          .keys = kDisksFields,
          .help = "several disks, {}",
          .presence = Presence::OrAnother},
    Field{.place = kBaysKey,
          .key = "bays",
          .label = "Bays",
          .expected = Expected::WholeNumber,
          .lowest = 1,
          .highest = kMostDisks,
          .store = [](PlanDraft& draft, const Scalar& value) { draft.recorder.bays = Int32Of(value); },
          .help = "the disks the recorder holds, {}: a recorder whose disks and hot spares take more is marked, "
                  "and only the disk sizes that fit are suggested"},
    Field{.place = kRetentionKey,
          .key = "retention_days",
          .label = "Retention (days)",
          .expected = Expected::PositiveNumber,
          .store =
              [](PlanDraft& draft, const Scalar& value) {
                  draft.recorder.retentionDays = NumberOf(value);
                  draft.recorder.retentionWritten = *WrittenNumberOf(value);
              },
          .help = "the days its disks are to keep, {}"},
    Field{.place = kMaxIncomingKey,
          .key = "max_incoming_mbps",
          .label = "Max incoming (Mbps)",
          .expected = Expected::PositiveNumber,
          .store =
              [](PlanDraft& draft, const Scalar& value) {
                  draft.recorder.maxIncomingMbps = NumberOf(value);
                  draft.recorder.maxIncomingWritten = *WrittenNumberOf(value);
              },
          .help = "the most its network may bring in, in Mbps, {}: a recorder whose channels bring in more is "
                  "marked"},
    Field{.place = kChannelsKey,
          .key = "channels",
          .expected = Expected::List,
          .highest = kMostChannelsPerRecorder,
          .keys = kChannelFields,
          .presence = Presence::Required},
};

enum PlanKey { kPlanNameKey, kRecordersKey, kDiskSizesKey, kPlanKeyCount };
inline constexpr std::array kPlanFields = {
    Field{.place = kPlanNameKey,
          .key = "name",
          .label = "Plan name",
          .expected = Expected::Text,
          .store = [](PlanDraft& draft, const Scalar& value) { draft.plan.name = TextOf(value); },
          .help = "the title of the HTML report, {}"},
    Field{.place = kRecordersKey,
          .key = "recorders",
          .expected = Expected::List,
          .keys = kRecorderFields,
          .presence = Presence::Required},
    Field{.place = kDiskSizesKey,
          .key = "disk_sizes_gb",
          .label = "Disk sizes to choose from (GB)",
          .expected = Expected::WholeNumberList,
          .lowest = kLowestHddSize,
          .highest = kLargestInt32,
          .store =
              [](PlanDraft& draft, const Scalar& value) {
                  std::vector<std::int32_t>& sizes = draft.plan.diskSizes;
                  const std::int32_t size = Int32Of(value);
                  sizes.insert(std::upper_bound(sizes.begin(), sizes.end(), size), size);
              },
          .help = "the disk sizes in GB to buy from, {}: for a recorder with a retention target, the fewest disks "
                  "of each size that keep it, the sizes in ascending order, and the size to suggest",
          .presence = Presence::Defaulted,
          .mostEntries = kMostDiskSizes,
          .byDefaultList = kDefaultDiskSizes},
};

// As many fields as the largest table holds: the reader keeps which of an
// object's keys it has seen in a set of this size.
inline constexpr std::size_t kMostFields =
    std::max({kPlanFields.size(), kRecorderFields.size(), kDisksFields.size(), kChannelFields.size()});

// Whether `value` may stand for `field`; a list never is a scalar.
bool Fits(const Field& field, const Scalar& value);

// What each number of a list of whole numbers must be.
Field EntryOf(const Field& list);

// What a field's value must be, as messages say it: "a whole number from 32
// to 100000", "one of \"h264\", \"h265\"".
std::string Describe(const Field& field);

// "expected <what the field takes>, got <value>", with the resolution that a
// wrong name resembles, or the RAID level a number stands for.
std::string Mismatch(const Field& field, std::string_view shown, const Scalar* value = nullptr);

// A value as a message shows it: on one line, long ones cut short (QuotedText.h).
std::string Shown(const Scalar& value);

// "unknown key ..." with the known key it resembles, or the known keys.
std::string UnknownKey(std::string_view key, Fields fields);

// The names a field of a named kind takes, as a form offers them: the
// resolutions with the cameras' sizes, the codecs, the scenes, the RAID
// levels; none for other kinds. A resolution may also be a size written
// WIDTHxHEIGHT (OpenNames).
std::vector<std::string_view> ChoicesOf(Expected expected);
bool OpenNames(Expected expected);

// What a RAID level asks of the number of disks, as a message says it.
std::string DisksTheLevelNeeds(const RaidRule& rule);

// A defaulted field's default as a plan writes it: 250, true, "none".
std::string DefaultText(const Field& field);

// A key as --help and the man page list it: how deep it stands (0 for the
// plan's own keys, 1 for a recorder's, 2 for a channel's or the disks'), and
// what it means, what its value must be and what leaving it out means.
struct KeyHelp {
    int depth;
    std::string_view key;
    std::string text;
};

// Every key of the plan in the order of the tables, the keys of an object or
// a list's objects right after the key that holds them.
std::vector<KeyHelp> PlanKeysHelp();

}  // namespace mondrel
