#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "plan/figures/PlanTotals.h"
#include "plan/write/PlanWriter.h"
#include "plan/write/RecorderRows.h"

namespace mondrel {

// What the formats write of a recorder and of the plan, as tables: each
// output is one row, with its JSON key, its CSV column, its label among the
// figures of the table and the report, its heading in the report's summary,
// its value, how a person reads it, and its place and presence in each
// format. The JSON writer, the CSV writer, the figures (FigureRows) and the
// summary each take the rows of their format in their order.

// Whether an output is there for a recorder: where it is not, JSON leaves its
// key out, the figures leave their row out and the summary shows a dash.
enum class When {
    Never,
    Always,
    WithTarget,  // the recorder has a retention target
    WithDisks,  // the plan gives the recorder "disks" rather than "disk_gb"
    Given,  // the output has a value
    True,  // the output's value is true
};

// Where an output stands in a format: its place among the format's outputs,
// counted from 0 (-1: not in the format), and when it is there.
struct Place {
    int order = -1;
    When when = When::Always;
};

// How JSON writes an output's value; an output that is there without a value
// is null.
enum class JsonType {
    Number,  // the value's digits as they stand
    String,
    Boolean,  // the value is "true" or "false"
    Disks,  // an object of the outputs JSON writes inside the disks
    Channels,  // the list of the recorder's channels, which the JSON writer writes
    Options,  // the list of the recorder's disk options, each with the outputs of an option
};

enum class JsonIn { Recorder, Disks };

struct RecorderOutput {
    std::string_view key = {};  // in JSON
    JsonType type = JsonType::Number;
    When json = When::Never;  // JSON writes its outputs in the table's order
    JsonIn in = JsonIn::Recorder;
    std::string_view column = {};  // of the CSV, which writes every recorder's every column
    int csv = -1;  // the column's place
    std::string_view label = {};  // among the figures of the table and the report
    Place figures = {};
    std::string_view heading = {};  // of the report's summary, whose every recorder has every column
    Place summary = {};
    CellKind kind = CellKind::Figure;  // in the summary
    // Appends the value as JSON and CSV write it, digits, text or true and
    // false, and says whether there is one: none for a figure never reached,
    // a disk that never fills, a key the plan leaves out. JSON writes every
    // recorder's values straight into its text, never through strings of
    // their own.
    bool (*value)(std::string& out, const NumberedRecorder& row) = nullptr;
    // What a person reads, in the figures and the summary: the value, or
    // `absent` without one, unless the output has a text of its own.
    std::string (*shown)(const NumberedRecorder& row) = nullptr;
    std::string_view absent = {};
};

// What the plan comes to, as the JSON's "totals", the table's and the
// report's rows of the plan, and the foot of the summary under the column of
// the same place.
struct TotalOutput {
    std::string_view key = {};  // in JSON, in the table's order
    std::string_view label = {};  // among the plan's rows of the table and the report
    int rows = -1;  // the place among them
    int summary = -1;  // the column of the summary it totals
    std::optional<std::string> (*value)(const PlanTotals& totals) = nullptr;
    std::string_view absent = {};  // what a person reads without a value
    std::string (*summaryText)(const PlanTotals& totals) = nullptr;  // in the summary, when not the value
};

// What the formats write of a disk option, in the JSON's order: its key and
// its column in the table of options under a recorder's figures.
struct OptionOutput {
    std::string_view key = {};  // in JSON; empty: not there
    JsonType type = JsonType::Number;
    std::string_view heading = {};  // in the table of options; empty: not there
    CellKind kind = CellKind::Figure;
    // Appends the value as JSON writes it, as a recorder's outputs do.
    bool (*value)(std::string& out, const DiskOption& option) = nullptr;
    // What a person reads; `suggested` tells the option suggested.
    std::string (*shown)(const DiskOption& option, bool suggested) = nullptr;
};

std::span<const OptionOutput> OptionOutputs();

enum class Listing { Json, Csv, Figures, Summary };

// A format's outputs of a recorder in the format's order.
std::span<const RecorderOutput* const> RecorderOutputsOf(Listing listing);

// The plan's outputs of the JSON (in its order), the rows or the summary.
std::span<const TotalOutput* const> TotalOutputsOf(Listing listing);

// An output's value; none for an output that has only a text.
std::optional<std::string> ValueOf(const RecorderOutput& output, const NumberedRecorder& row);

// Whether an output with this value is there for the recorder.
bool IsThere(When when, const NumberedRecorder& row, std::optional<std::string_view> value);

// An output as a person reads it: among the figures, in the summary, in the
// plan's rows.
std::string ShownText(const RecorderOutput& output, const NumberedRecorder& row);
std::string ShownText(const TotalOutput& output, const PlanTotals& totals, Listing listing);

}  // namespace mondrel
