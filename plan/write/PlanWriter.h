#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "plan/figures/PlanTotals.h"
#include "plan/figures/RecorderFigures.h"
#include "plan/read/Plan.h"
#include "plan/write/PlanOutput.h"

namespace mondrel {

enum class OutputFormat { Table, Json, Csv, Html };

// A format by a name or a file's extension.
struct NamedFormat {
    std::string_view name;
    OutputFormat format;
};

// The formats by the names that `--format` and the planner page give them.
inline constexpr std::array<NamedFormat, 4> kOutputFormatNames = {{
    {"table", OutputFormat::Table},
    {"json", OutputFormat::Json},
    {"csv", OutputFormat::Csv},
    {"html", OutputFormat::Html},
}};

// A recorder as a row of a summary or a spreadsheet shows it: its number,
// counted from 1, what the plan says of it and its figures.
struct NumberedRecorder {
    std::size_t number;
    const PlannedRecorder& recorder;
    const RecorderFigures& figures;
};

// The output of a plan in one format. WritePlan reads the plan and hands the
// writer its recorders one at a time, in the plan's order:
//
//   Begin
//   when Summarises: Summary for every recorder, then SummaryEnd
//   Recorder for every recorder, then End
//
// So a writer may read the plan twice, a summary of every recorder before
// each recorder in full, but never computes a recorder itself; each end gets
// what the plan comes to. A writer keeps of a recorder only what it still
// needs after it, such as its bar in a chart.
class PlanWriter {
public:
    virtual ~PlanWriter() = default;
    // Whether the writer reads the plan twice, a summary first.
    virtual bool Summarises() const { return false; }
    // What Recorder needs of a recorder beside its totals; Summary gets the
    // totals only.
    virtual FiguresWanted Needs() const { return {}; }
    virtual void Begin(PlanOutput& out, const Plan& plan) = 0;
    // `number` counts the recorders from 1.
    virtual void Summary(PlanOutput&, std::size_t /*number*/, const PlannedRecorder&, const RecorderFigures&) {}
    virtual void SummaryEnd(PlanOutput&, const PlanTotals&) {}
    virtual void Recorder(PlanOutput& out, std::size_t number, const PlannedRecorder& recorder,
                          const RecorderFigures& figures) = 0;
    virtual void End(PlanOutput& out, const PlanTotals& totals) = 0;
};

std::unique_ptr<PlanWriter> MakeTableWriter();
std::unique_ptr<PlanWriter> MakeJsonWriter();
std::unique_ptr<PlanWriter> MakeCsvWriter();
// `date` is the day the report is dated, as ReportDate gives it.
std::unique_ptr<PlanWriter> MakeHtmlWriter(std::string date);

// Computes every recorder of the plan in turn, once for each reading the
// writer of `format` makes, and hands its output to `sink` in pieces, so that
// no more than a recorder's figures and a piece of the output are held at a
// time. Only a report shows `reportDate`.
void WritePlan(const Plan& plan, OutputFormat format, std::string_view reportDate,
               const std::function<void(std::string_view)>& sink);

}  // namespace mondrel
