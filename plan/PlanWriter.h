#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Plan.h"
#include "RecorderFigures.h"

namespace mondrel {

enum class OutputFormat { Table, Json, Csv };

// The output of a plan in one format, written recorder by recorder.
class PlanWriter {
public:
    virtual ~PlanWriter() = default;
    virtual void Begin(std::string& out) = 0;
    // `number` counts the recorders from 1.
    virtual void Recorder(std::string& out, std::size_t number, const PlannedRecorder& recorder,
                          const RecorderFigures& figures) = 0;
    virtual void End(std::string& out) = 0;
};

std::unique_ptr<PlanWriter> MakeTableWriter();
std::unique_ptr<PlanWriter> MakeJsonWriter();
std::unique_ptr<PlanWriter> MakeCsvWriter();

// Computes every recorder of the plan in turn and hands its output to `sink`
// in pieces, so that no more than a recorder's figures are held at a time.
void WritePlan(const Plan& plan, OutputFormat format, const std::function<void(std::string_view)>& sink);

}  // namespace mondrel
