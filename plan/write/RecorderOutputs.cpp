/*
 * The tables here say which outputs of a recorder, of the plan and of a disk option each format
 * writes, in what order, and how each value is turned into text. A row holds plain function
 * pointers beside its places, so the rows are built at compile time and the functions read nothing
 * but the arguments they get. From the places in the rows, the compiler builds one list of
 * pointers per listing and refuses to build when a hand-numbered place is missing or taken twice.
 * A writer asks for the list of its listing, tests presence with IsThere, then takes the bare
 * value or the text for a person.
 */
#include "plan/write/RecorderOutputs.h"

#include <array>
#include <charconv>

#include "plan/read/PlanFormat.h"
#include "plan/write/Histogram.h"

namespace mondrel {
namespace {

// An output that repeats a plan's key is named by the format's table.
constexpr std::string_view RecorderKeyName(RecorderKey key) { return kRecorderFields[key].key; }
// The key itself is the index into the field table, so the entries there have to stay in the order
// of the enumerators, or an output would go out under another key's name.
constexpr std::string_view DisksKeyName(DisksKey key) { return kDisksFields[key].key; }

// Returns an optional, not a plain string, so that it matches what a total's value function
// returns and can stand opposite std::nullopt in a conditional.
std::optional<std::string> Number(std::int64_t number) { return std::to_string(number); }

// A value appended to a text, as JSON and CSV write it; false, appending
// nothing, for none.
bool AppendNumber(std::string& out, std::optional<std::int64_t> number) {
    // Leaves before touching the text: a caller that appends straight into its output has nothing
    // to take back when there is no value.
    if (!number) return false;
    // The longest std::int64_t, -9223372036854775808, takes 20 characters, so std::to_chars has
    // room for every number. It writes no terminating zero, which is why the length comes from the
    // pointer it returns.
    std::array<char, 24> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), *number);
    out.append(digits.data(), static_cast<std::size_t>(written.ptr - digits.data()));
    return true;
}
// A text that is present but empty still counts as a value: nothing is appended, yet the result is
// true, which is not the same as no value.
bool AppendTextIfAny(std::string& out, const std::optional<std::string>& text) {
    if (text) out += *text;
    return text.has_value();
}
// Reports a value whatever the text holds, even when it is empty. A row whose text may be missing
// has to test for that first and join the test with &&, as the retention target does.
bool AppendText(std::string& out, std::string_view text) {
    out += text;
    return true;
}
// IsThere compares with the word "true" written here for When::True, so the two spellings must
// stay the same.
bool AppendTruth(std::string& out, bool truth) {
    out += truth ? "true" : "false";
    return true;
}

// "8 × 4000 GB, RAID 6", no-break spaces keeping a figure with its unit and
// the count with the size.
std::string SummaryDisks(const NumberedRecorder& row) {
    // The spaces after the commas further down are ordinary ones, so a narrow cell can break the
    // line between the parts but not inside "4000 GB" or "RAID 6".
    constexpr std::string_view kNoBreak = "\xC2\xA0";
    const PlannedRecorder& recorder = row.recorder;
    std::string text = std::to_string(recorder.diskCount) + std::string(kNoBreak) + "\xC3\x97" + std::string(kNoBreak) +
                       std::to_string(recorder.hddSize) + std::string(kNoBreak) + "GB";
    // Disks without RAID and without hot spares end after the size: one such disk of 4000 GB reads
    // "1 × 4000 GB".
    if (recorder.raid != RaidLevel::None)
        text += ", RAID" + std::string(kNoBreak) + std::string(RuleOf(recorder.raid).name);
    if (recorder.hotSpares > 0) text += ", " + HotSparesText(recorder.hotSpares);
    return text;
}

// Said in words, with a mark beside them: never by colour alone.
std::string VerdictText(const NumberedRecorder& row) {
    // keepsRetention has three states, and this tests whether it holds an answer, not what the
    // answer is. It must come first, since the next line reads the value.
    if (!row.figures.keepsRetention) return "No target";
    return *row.figures.keepsRetention ? "\xE2\x9C\x93 Yes" : "\xE2\x9C\x97 No";
}

// The recorder's outputs in the order of the JSON. New outputs come after
// those of before in every format, so that a script or a spreadsheet finds
// each in its place.
// clang-format off
constexpr std::array kRecorderOutputs = {
    RecorderOutput{
        .column = "recorder", .csv = 0,
        .heading = "Recorder", .summary = {0}, .kind = CellKind::Words,
        .value = [](std::string& out, const NumberedRecorder& row) {
            // Scripts get the bare number, while the summary shows the recorder's title. The row
            // has no JSON key and keeps When::Never, so JsonPlace leaves it out.
            return AppendNumber(out, static_cast<std::int64_t>(row.number)); },
        .shown = [](const NumberedRecorder& row) { return RecorderTitle(row.number, row.recorder); }},
    RecorderOutput{
        .key = RecorderKeyName(kRecorderNameKey), .type = JsonType::String, .json = When::Always,
        .column = RecorderKeyName(kRecorderNameKey), .csv = 1,
        .value = [](std::string& out, const NumberedRecorder& row) {
            // A recorder without a name gives no value here. People meet the name elsewhere, since
            // this row has neither a label nor a heading.
            return AppendTextIfAny(out, row.recorder.name); }},
    RecorderOutput{
        .key = RecorderKeyName(kHddSizeKey), .json = When::Always,
        .column = RecorderKeyName(kHddSizeKey), .csv = 3,
        .label = "HDD Size (GB)", .figures = {4},
        .value = [](std::string& out, const NumberedRecorder& row) {
            // The same size appears a second time in JSON, inside the disks object, but only this
            // row gives it a CSV column.
            return AppendNumber(out, row.recorder.hddSize); }},
    RecorderOutput{
        .key = RecorderKeyName(kDisksKey), .type = JsonType::Disks, .json = When::Always,
        .label = "Disks", .figures = {5, When::WithDisks},
        .shown = [](const NumberedRecorder& row) { return DisksText(row.recorder, row.figures); }},
    RecorderOutput{
        .key = DisksKeyName(kDiskSizeKey), .json = When::Always, .in = JsonIn::Disks,
        .value = [](std::string& out, const NumberedRecorder& row) {
            // No column here: the size already has one, from the row for the recorder's own HDD
            // size.
            return AppendNumber(out, row.recorder.hddSize); }},
    RecorderOutput{
        .key = DisksKeyName(kDiskCountKey), .json = When::Always, .in = JsonIn::Disks,
        .column = "disks", .csv = 11,
        .value = [](std::string& out, const NumberedRecorder& row) {
            // The CSV column is called "disks", whereas the JSON key is the one the plan uses for
            // the count inside its disks.
            return AppendNumber(out, row.recorder.diskCount); }},
    RecorderOutput{
        .key = DisksKeyName(kRaidKey), .type = JsonType::String, .json = When::Always, .in = JsonIn::Disks,
        .column = DisksKeyName(kRaidKey), .csv = 12,
        .value = [](std::string& out, const NumberedRecorder& row) {
            return AppendText(out, RuleOf(row.recorder.raid).name); }},
    RecorderOutput{
        .key = "data_disks", .json = When::Always, .in = JsonIn::Disks,
        .column = "data_disks", .csv = 13,
        .value = [](std::string& out, const NumberedRecorder& row) {
            // This key has no counterpart in the plan: it is computed, so its name is spelled here
            // and not taken from the field table.
            return AppendNumber(out, row.figures.dataDisks); }},
    RecorderOutput{
        .key = DisksKeyName(kHotSparesKey), .json = When::Always, .in = JsonIn::Disks,
        .column = DisksKeyName(kHotSparesKey), .csv = 21,
        .value = [](std::string& out, const NumberedRecorder& row) {
            return AppendNumber(out, row.recorder.hotSpares); }},
    RecorderOutput{
        .key = DisksKeyName(kWorkloadKey), .json = When::Always, .in = JsonIn::Disks,
        .column = DisksKeyName(kWorkloadKey), .csv = 19,
        .label = "Workload (TB/year)", .figures = {13},
        .value = [](std::string& out, const NumberedRecorder& row) {
            // This is the limit; the writes it is compared with, and the outcome, are outputs of
            // their own further down.
            return AppendNumber(out, row.recorder.workload); }},
    RecorderOutput{
        .key = RecorderKeyName(kRetentionKey), .json = When::WithTarget,
        .column = RecorderKeyName(kRetentionKey), .csv = 9,
        .label = "Retention (Day)", .figures = {9, When::WithTarget},
        .heading = "Target (Day)", .summary = {8, When::WithTarget},
        .value = [](std::string& out, const NumberedRecorder& row) {
            // The test on the days decides whether there is a target, but what goes out is the
            // text kept in retentionWritten, not a number formatted anew. Without a target &&
            // stops before anything is appended.
            return row.recorder.retentionDays && AppendText(out, row.recorder.retentionWritten); }},
    RecorderOutput{
        .key = RecorderKeyName(kChannelsKey), .type = JsonType::Channels, .json = When::Always,
        .column = "channels", .csv = 2,
        .heading = "Channels", .summary = {1},
        .value = [](std::string& out, const NumberedRecorder& row) {
            // JSON takes this row as the list of channels, by its type, so the count appended here
            // serves the CSV and the summary.
            return AppendNumber(out, static_cast<std::int64_t>(row.figures.channelCount)); }},
    RecorderOutput{
        .key = "total_hour_mbyte", .json = When::Always,
        .column = "total_hour_mbyte", .csv = 4,
        .label = "Total Data/Hour (Mbyte)", .figures = {0},
        .value = [](std::string& out, const NumberedRecorder& row) {
            return AppendText(out, row.figures.totalHour); }},
    RecorderOutput{
        .key = "total_day_gbyte", .json = When::Always,
        .column = "total_day_gbyte", .csv = 5,
        .label = "Total Data/Day (Gbyte)", .figures = {1},
        .heading = "Data/Day (Gbyte)", .summary = {2},
        .value = [](std::string& out, const NumberedRecorder& row) {
            // Label and heading differ on purpose of place: the figures say "Total Data/Day
            // (Gbyte)", the summary the shorter "Data/Day (Gbyte)". Both show this one value.
            return AppendText(out, row.figures.totalDay); }},
    RecorderOutput{
        .key = "capacity_gb", .json = When::Always,
        .column = "capacity_gb", .csv = 6,
        .label = "Capacity (GB)", .figures = {6},
        .heading = "Capacity (GB)", .summary = {5},
        .value = [](std::string& out, const NumberedRecorder& row) {
            return AppendText(out, row.figures.capacity); }},
    RecorderOutput{
        .key = "full_record_hours", .json = When::Always,
        .column = "full_record_hours", .csv = 7,
        .label = "HDD Full record time (Hour)", .figures = {7},
        .value = [](std::string& out, const NumberedRecorder& row) {
            // Without hours there is no value, so a person reads kNeverFullText, while ValueOf
            // returns nothing and leaves it to the format how to show that.
            return AppendTextIfAny(out, row.figures.fullHours); },
        .absent = kNeverFullText},
    RecorderOutput{
        .key = "full_record_days", .json = When::Always,
        .column = "full_record_days", .csv = 8,
        .label = "HDD Full record time (Day)", .figures = {8},
        .heading = "Days kept", .summary = {7},
        .value = [](std::string& out, const NumberedRecorder& row) {
            return AppendTextIfAny(out, row.figures.fullDays); },
        .absent = kNeverFullText},
    RecorderOutput{
        .key = "disk_needed_gb", .json = When::WithTarget,
        .column = "disk_needed_gb", .csv = 10,
        .label = "HDD Size needed (GB)", .figures = {10, When::WithTarget},
        .heading = "HDD Size needed (GB)", .summary = {9, When::WithTarget},
        .value = [](std::string& out, const NumberedRecorder& row) {
            // The figure may be empty although the recorder has a target, and then reads
            // kNotReachableText. Without a target, IsThere is already false for this row, so the
            // two cases stay apart.
            return AppendNumber(out, row.figures.hddSizeNeeded); },
        .absent = kNotReachableText},
    RecorderOutput{
        .key = "disks_needed", .json = When::WithTarget,
        .column = "disks_needed", .csv = 14,
        .label = "Disks needed", .figures = {11, When::WithTarget},
        .heading = "Disks needed", .summary = {10, When::WithTarget},
        .value = [](std::string& out, const NumberedRecorder& row) {
            return AppendNumber(out, row.figures.disksNeeded); },
        .absent = kNotReachableText},
    RecorderOutput{
        .key = "incoming_mbps", .json = When::Always,
        .column = "incoming_mbps", .csv = 15,
        .label = "Incoming (Mbps)", .figures = {2},
        .heading = "Incoming (Mbps)", .summary = {3},
        .value = [](std::string& out, const NumberedRecorder& row) {
            // Scripts get the bare figure; the text for a person is made from all the figures by
            // IncomingText, and so may say more than this value.
            return AppendText(out, row.figures.incoming); },
        .shown = [](const NumberedRecorder& row) { return IncomingText(row.figures); }},
    RecorderOutput{
        .key = RecorderKeyName(kMaxIncomingKey), .json = When::Given,
        .column = RecorderKeyName(kMaxIncomingKey), .csv = 16,
        .label = "Max incoming (Mbps)", .figures = {3, When::Given},
        .value = [](std::string& out, const NumberedRecorder& row) {
            // As with the target, the number decides presence and the written text goes out.
            // When::Given then drops the row from JSON and from the figures if no limit was given.
            return row.recorder.maxIncomingMbps && AppendText(out, row.recorder.maxIncomingWritten); }},
    RecorderOutput{
        .key = "over_incoming_mbps", .type = JsonType::Boolean, .json = When::True,
        .column = "over_incoming_mbps", .csv = 17,
        .value = [](std::string& out, const NumberedRecorder& row) {
            // JSON has this key only when the value is true, unlike over_bays and over_workload,
            // which it writes either way. The CSV column gets "true" or "false".
            return AppendTruth(out, row.figures.overIncoming); }},
    RecorderOutput{
        .key = RecorderKeyName(kBaysKey), .json = When::Given,
        .column = RecorderKeyName(kBaysKey), .csv = 22,
        .label = "Bays", .figures = {14, When::Given},
        .value = [](std::string& out, const NumberedRecorder& row) {
            // Presence in the figures hangs on this value and not on the text of BaysText, so
            // IsThere must be given the result of ValueOf for this row.
            return AppendNumber(out, row.recorder.bays); },
        .shown = [](const NumberedRecorder& row) { return BaysText(row.recorder, row.figures); }},
    RecorderOutput{
        .key = "bays_used", .json = When::Always,
        .value = [](std::string& out, const NumberedRecorder& row) {
            // JSON alone gets this output: it has no column, no label and no heading, and its
            // places elsewhere stay at -1.
            return AppendNumber(out, row.figures.baysUsed); }},
    RecorderOutput{
        .key = "over_bays", .type = JsonType::Boolean, .json = When::Always,
        .column = "over_bays", .csv = 23,
        .value = [](std::string& out, const NumberedRecorder& row) {
            return AppendTruth(out, row.figures.overBays); }},
    RecorderOutput{
        .key = "writes_tb_per_year", .json = When::Always,
        .column = "writes_tb_per_year", .csv = 18,
        .label = "Disk writes (TB/year)", .figures = {12},
        .value = [](std::string& out, const NumberedRecorder& row) {
            // The bare figure for scripts; a person's text also takes in whether the workload is
            // exceeded, which JSON and CSV carry as over_workload.
            return AppendText(out, row.figures.writes); },
        .shown = [](const NumberedRecorder& row) { return OverText(row.figures.writes, row.figures.overWorkload); }},
    RecorderOutput{
        .key = "over_workload", .type = JsonType::Boolean, .json = When::Always,
        .column = "over_workload", .csv = 20,
        .value = [](std::string& out, const NumberedRecorder& row) {
            return AppendTruth(out, row.figures.overWorkload); }},
    RecorderOutput{
        .key = "disks_to_buy", .json = When::Always,
        .column = "disks_to_buy", .csv = 24,
        .label = "Disks to buy", .figures = {15},
        .heading = "Disks to buy", .summary = {6},
        .value = [](std::string& out, const NumberedRecorder& row) {
            // This row is present with or without a target, so its figure may be missing in either
            // case and then reads kNotReachableText.
            return AppendNumber(out, row.figures.disksToBuy); },
        .absent = kNotReachableText},
    RecorderOutput{
        .key = "disk_options", .type = JsonType::Options, .json = When::WithTarget},
    RecorderOutput{
        .key = "suggested_size_gb", .json = When::WithTarget,
        .column = "suggested_size_gb", .csv = 25,
        .value = [](std::string& out, const NumberedRecorder& row) {
            // No label or heading: in the text for people the suggestion shows as the "Suggested"
            // column of the table of options.
            return AppendNumber(out, row.figures.suggestedSize); }},
    RecorderOutput{
        .heading = "Disks", .summary = {4}, .kind = CellKind::Words,
        .shown = SummaryDisks},
    RecorderOutput{
        .heading = "Meets the target", .summary = {11}, .kind = CellKind::Words,
        .shown = VerdictText},
};

// The plan's outputs in the order of the JSON's "totals".
constexpr std::array kTotalOutputs = {
    TotalOutput{
        .summary = 0,
        .value = [](const PlanTotals&) { return std::optional<std::string>("Plan"); }},
    TotalOutput{
        .key = "recorders", .label = "Recorders", .rows = 0,
        .value = [](const PlanTotals& totals) { return Number(static_cast<std::int64_t>(totals.Recorders())); }},
    TotalOutput{
        .key = "channels", .label = "Channels", .rows = 1, .summary = 1,
        .value = [](const PlanTotals& totals) { return Number(static_cast<std::int64_t>(totals.Channels())); }},
    TotalOutput{
        .key = "disks", .label = "Disks", .rows = 2, .summary = 4,
        .value = [](const PlanTotals& totals) { return Number(static_cast<std::int64_t>(totals.Disks())); },
        .summaryText = [](const PlanTotals& totals) { return CountText(totals.Disks(), {"disk", "disks"}); }},
    TotalOutput{
        .key = "total_hour_mbyte", .label = "Total Data/Hour (Mbyte)", .rows = 3,
        .value = [](const PlanTotals& totals) { return std::optional(totals.TotalHour()); }},
    TotalOutput{
        .key = "total_day_gbyte", .label = "Total Data/Day (Gbyte)", .rows = 4, .summary = 2,
        .value = [](const PlanTotals& totals) { return std::optional(totals.TotalDay()); }},
    TotalOutput{
        .key = "capacity_gb", .label = "Capacity (GB)", .rows = 6, .summary = 5,
        .value = [](const PlanTotals& totals) { return std::optional(totals.Capacity()); }},
    TotalOutput{
        .key = "incoming_mbps", .label = "Incoming (Mbps)", .rows = 5, .summary = 3,
        .value = [](const PlanTotals& totals) { return std::optional(totals.Incoming()); }},
    TotalOutput{
        .key = "disks_to_buy", .label = "Disks to buy", .rows = 7, .summary = 6,
        .value = [](const PlanTotals& totals) {
            // The test must come before the dereference: the plan's total may be missing, and then
            // the row reads kNotReachableText instead of a number.
            return totals.DisksToBuy() ? Number(static_cast<std::int64_t>(*totals.DisksToBuy())) : std::nullopt; },
        .absent = kNotReachableText},
};

// A disk option's outputs in the order of the JSON; the table of options
// shows them in the same order, and which option is suggested last.
constexpr std::array kOptionOutputs = {
    OptionOutput{
        .key = "size_gb", .heading = "Size (GB)",
        .value = [](std::string& out, const DiskOption& option) { return AppendNumber(out, option.sizeGb); }},
    OptionOutput{
        .key = "disks", .heading = "Disks",
        .value = [](std::string& out, const DiskOption& option) { return AppendNumber(out, option.disks); },
        .shown = [](const DiskOption& option, bool) {
            // A missing count is spelled out in this cell, since an option has no `absent` text to
            // fall back on as a recorder's output has.
            return option.disks ? std::to_string(*option.disks) : std::string(kNotReachableText); }},
    OptionOutput{
        .key = "disks_to_buy", .heading = "To buy",
        .value = [](std::string& out, const DiskOption& option) { return AppendNumber(out, option.toBuy); }},
    OptionOutput{
        .key = "raw_tb", .heading = "Raw (TB)",
        .value = [](std::string& out, const DiskOption& option) { return AppendTextIfAny(out, option.rawTb); }},
    OptionOutput{
        .key = "full_record_days", .heading = "Days kept",
        .value = [](std::string& out, const DiskOption& option) { return AppendTextIfAny(out, option.fullDays); },
        .shown = [](const DiskOption& option, bool) {
            // For an option without a disk count the cell stays empty, because the "Disks" cell of
            // the same row already says that it cannot be reached.
            return option.disks ? FullRecordText(option.fullDays) : std::string(); }},
    OptionOutput{
        .key = "writes_tb_per_year", .heading = "Writes/disk (TB/year)",
        .value = [](std::string& out, const DiskOption& option) { return AppendTextIfAny(out, option.writes); },
        .shown = [](const DiskOption& option, bool) {
            // The figure is read only when it is there. The over_workload row below has no
            // heading, since this cell already carries that finding.
            return option.writes ? OverText(*option.writes, option.overWorkload) : std::string(); }},
    OptionOutput{
        .key = "over_workload", .type = JsonType::Boolean,
        .value = [](std::string& out, const DiskOption& option) { return AppendTruth(out, option.overWorkload); }},
    OptionOutput{
        .key = "fits_bays", .type = JsonType::Boolean, .heading = "Fits the bays", .kind = CellKind::Words,
        .value = [](std::string& out, const DiskOption& option) { return AppendTruth(out, option.fitsBays); },
        .shown = [](const DiskOption& option, bool) { return std::string(YesNo(option.fitsBays)); }},
    OptionOutput{
        .heading = "Suggested", .kind = CellKind::Words,
        .shown = [](const DiskOption&, bool suggested) { return std::string(suggested ? YesNo(true) : ""); }},
};
// clang-format on

// The places of a format: each of 0 to n - 1 once, for the n outputs in it.
template <typename Outputs, typename PlaceOf>
constexpr std::size_t CountIn(const Outputs& outputs, PlaceOf placeOf) {
    // A negative place means "not in this format". The result also serves as the array size for
    // InOrder, so it has to be computable at compile time.
    std::size_t count = 0;
    for (const auto& output : outputs) count += placeOf(output) >= 0 ? 1 : 0;
    return count;
}

// Counts the n outputs with a place and asks that each of 0 to n - 1 is found exactly once, which
// rules out gaps and duplicates together. Places 0, 1, 3 give n = 3 and fail at 2, found no times;
// places 0, 1, 1 fail at 1, found twice.
template <typename Outputs, typename PlaceOf>
constexpr bool EachPlaceOnce(const Outputs& outputs, PlaceOf placeOf) {
    const auto count = static_cast<int>(CountIn(outputs, placeOf));
    for (int place = 0; place < count; ++place) {
        int found = 0;
        for (const auto& output : outputs) found += placeOf(output) == place ? 1 : 0;
        if (found != 1) return false;
    }
    return true;
}

// A format's outputs in its order.
template <std::size_t Count, typename Outputs, typename PlaceOf>
constexpr auto InOrder(const Outputs& outputs, PlaceOf placeOf) {
    // Holds pointers into the table itself, which is why the table comes in by reference: pointers
    // into a copy would dangle. Count is a template argument because an array's size cannot come
    // from a function parameter. Slots start null, and each is filled only if the places run from
    // 0 without a gap.
    std::array<const typename Outputs::value_type*, Count> ordered{};
    for (const auto& output : outputs) {
        if (placeOf(output) >= 0) ordered[static_cast<std::size_t>(placeOf(output))] = &output;
    }
    return ordered;
}

// JSON takes the table's order.
constexpr int JsonPlace(const RecorderOutput& output) {
    // The place is the number of JSON rows before this one. The first row, "recorder", is not in
    // JSON and gets -1; the name after it gets 0, the HDD size 1 and the disks 2.
    int place = 0;
    for (const RecorderOutput& row : kRecorderOutputs) {
        // Rows are told apart by address, so the argument must be an element of kRecorderOutputs;
        // a copy would match none and end at -1.
        if (&row == &output) return output.json == When::Never ? -1 : place;
        place += row.json == When::Never ? 0 : 1;
    }
    return -1;
}
// These three places are numbered by hand in the rows, with -1 as the default for a row that
// leaves them out.
constexpr int CsvPlace(const RecorderOutput& output) { return output.csv; }
constexpr int FiguresPlace(const RecorderOutput& output) { return output.figures.order; }
constexpr int SummaryPlace(const RecorderOutput& output) { return output.summary.order; }
// Works as JsonPlace does, except that an empty key marks a row as not in JSON. "Plan" has no key
// and gets -1, so "recorders" gets 0.
constexpr int TotalJsonPlace(const TotalOutput& output) {
    int place = 0;
    for (const TotalOutput& row : kTotalOutputs) {
        if (&row == &output) return output.key.empty() ? -1 : place;
        place += row.key.empty() ? 0 : 1;
    }
    return -1;
}
constexpr int TotalRowsPlace(const TotalOutput& output) { return output.rows; }
constexpr int TotalSummaryPlace(const TotalOutput& output) { return output.summary; }

// The CSV now uses 0 to 25, so the next new column takes 26. The JSON places need no such check:
// they are counted from the table's order and cannot repeat or leave a gap.
static_assert(EachPlaceOnce(kRecorderOutputs, CsvPlace), "each CSV column has one place");
static_assert(EachPlaceOnce(kRecorderOutputs, FiguresPlace), "each of the figures has one place");
static_assert(EachPlaceOnce(kRecorderOutputs, SummaryPlace), "each column of the summary has one place");
static_assert(EachPlaceOnce(kTotalOutputs, TotalRowsPlace), "each of the plan's rows has one place");
// The totals use 0 to 6 of the summary's columns 0 to 11, which leaves five for the empty cell.
// These checks see only the numbers: that a total stands under its own column, such as data per
// day at 2 in both tables, has to be kept by hand.
static_assert(EachPlaceOnce(kTotalOutputs, TotalSummaryPlace), "each total of the summary has one place");

// The columns of the summary that the plan's row totals come first, so that
// one empty cell spans the others.
static_assert(CountIn(kTotalOutputs, TotalSummaryPlace) <= CountIn(kRecorderOutputs, SummaryPlace));

// The nested rows of the disks are in this list too, as JsonPlace does not look at `in`; whoever
// walks it has to tell them apart by that field.
constexpr auto kJsonOrder = InOrder<CountIn(kRecorderOutputs, JsonPlace)>(kRecorderOutputs, JsonPlace);
constexpr auto kCsvOrder = InOrder<CountIn(kRecorderOutputs, CsvPlace)>(kRecorderOutputs, CsvPlace);
constexpr auto kFiguresOrder = InOrder<CountIn(kRecorderOutputs, FiguresPlace)>(kRecorderOutputs, FiguresPlace);
constexpr auto kSummaryOrder = InOrder<CountIn(kRecorderOutputs, SummaryPlace)>(kRecorderOutputs, SummaryPlace);
constexpr auto kTotalJsonOrder = InOrder<CountIn(kTotalOutputs, TotalJsonPlace)>(kTotalOutputs, TotalJsonPlace);
constexpr auto kTotalRowsOrder = InOrder<CountIn(kTotalOutputs, TotalRowsPlace)>(kTotalOutputs, TotalRowsPlace);
constexpr auto kTotalSummaryOrder =
    InOrder<CountIn(kTotalOutputs, TotalSummaryPlace)>(kTotalOutputs, TotalSummaryPlace);

}  // namespace

// Gives the rows themselves and not pointers, since options have a single order. The span stays
// valid for the whole run, as the table is a constant with static storage.
std::span<const OptionOutput> OptionOutputs() { return kOptionOutputs; }

// Returns a view of one of the lists above, which outlive every caller. The summary leaves the
// switch for the last return, so that each path returns something; there is no default, so a
// compiler can warn when a new listing is not handled.
std::span<const RecorderOutput* const> RecorderOutputsOf(Listing listing) {
    switch (listing) {
    case Listing::Json:
        return kJsonOrder;
    case Listing::Csv:
        return kCsvOrder;
    case Listing::Figures:
        return kFiguresOrder;
    case Listing::Summary:
        break;
    }
    return kSummaryOrder;
}

// The CSV has no totals, so it gets an empty span, over which a loop simply does nothing.
std::span<const TotalOutput* const> TotalOutputsOf(Listing listing) {
    switch (listing) {
    case Listing::Json:
        return kTotalJsonOrder;
    case Listing::Figures:
        return kTotalRowsOrder;
    case Listing::Summary:
        return kTotalSummaryOrder;
    case Listing::Csv:
        break;
    }
    return {};
}

// Only Given and True look at `value`; for the other cases it may be empty without changing the
// answer. A caller with a row of one of those two must compute the value first.
bool IsThere(When when, const NumberedRecorder& row, std::optional<std::string_view> value) {
    switch (when) {
    case When::Always:
        return true;
    case When::WithTarget:
        return row.recorder.retentionDays.has_value();
    case When::WithDisks:
        return row.recorder.disksGiven;
    case When::Given:
        return value.has_value();
    // An empty optional compares unequal to any text, so an output without a value counts as not
    // true.
    case When::True:
        return value == "true";
    case When::Never:
        break;
    }
    return false;
}

// Starts from an empty string because the value functions append. No value covers both a row
// without such a function, like the disk options, and a function that reports none.
std::optional<std::string> ValueOf(const RecorderOutput& output, const NumberedRecorder& row) {
    std::string value;
    // The pointer is tested before the call: rows that have just a text, or that a writer builds
    // by their type, leave it null.
    if (!output.value || !output.value(value, row)) return std::nullopt;
    return value;
}

// A text of the output's own wins, and then `value` is not called at all; so such a function has
// to deal with missing figures itself, as VerdictText does.
std::string ShownText(const RecorderOutput& output, const NumberedRecorder& row) {
    if (output.shown) return output.shown(row);
    return ValueOf(output, row).value_or(std::string(output.absent));
}

// Calls `value` without testing it, so every row of kTotalOutputs must set one. Only the disks
// have a text for the summary: there the count comes with its noun, while the plan's rows show the
// bare number.
std::string ShownText(const TotalOutput& output, const PlanTotals& totals, Listing listing) {
    if (listing == Listing::Summary && output.summaryText) return output.summaryText(totals);
    return output.value(totals).value_or(std::string(output.absent));
}

}  // namespace mondrel
