#pragma once

#include <cstddef>

#include "plan/figures/RecorderFigures.h"
#include "plan/read/Plan.h"
#include "plan/write/PlanOutput.h"

namespace mondrel {

// A recorder's section of the report, printed on a page of its own: its
// channels, its figures and a chart of its channels' data per day.
void WriteRecorderSection(PlanOutput& out, std::size_t number, const PlannedRecorder& recorder,
                          const RecorderFigures& figures);

}  // namespace mondrel
