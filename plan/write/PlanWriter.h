#pragma once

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

// A recorder as a row of a summary or a spreadsheet shows it: its number,
// counted from 1, what the plan says of it and its figures.
struct NumberedRecorder {
    std::size_t number;
    const PlannedRecorder& recorder;
    const RecorderFigures& figures;
};

// The output of a plan in one format, written recorder by recorder.
class PlanWriter {
public:
    virtual ~PlanWriter() = default;
    // Whether Recorder needs the figures of each channel, or the totals only.
    virtual ChannelTexts Needs() const { return ChannelTexts::Include; }
    virtual void Begin(PlanOutput& out, const Plan& plan) = 0;
    // `number` counts the recorders from 1.
    virtual void Recorder(PlanOutput& out, std::size_t number, const PlannedRecorder& recorder,
                          const RecorderFigures& figures) = 0;
    virtual void End(PlanOutput& out, const PlanTotals& totals) = 0;
};

std::unique_ptr<PlanWriter> MakeTableWriter();
std::unique_ptr<PlanWriter> MakeJsonWriter();
std::unique_ptr<PlanWriter> MakeCsvWriter();
// `date` is the day the report is dated, as ReportDate gives it.
std::unique_ptr<PlanWriter> MakeHtmlWriter(std::string date);

// Computes every recorder of the plan in turn and hands its output to `sink`
// in pieces, so that no more than a recorder's figures and a piece of the
// output are held at a time. Only a report shows `reportDate`.
void WritePlan(const Plan& plan, OutputFormat format, std::string_view reportDate,
               const std::function<void(std::string_view)>& sink);

}  // namespace mondrel
