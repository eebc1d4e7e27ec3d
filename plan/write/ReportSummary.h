#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "plan/figures/PlanTotals.h"
#include "plan/write/Histogram.h"
#include "plan/write/PlanWriter.h"

namespace mondrel {

// The report's summary: a row for each recorder and one for what the plan
// comes to, then a chart of the days each recorder keeps.

// The table's head, a recorder's row and its foot, the plan's row.
std::string SummaryHead();
std::string SummaryRow(const NumberedRecorder& row);
std::string SummaryFoot(const PlanTotals& totals);

// The days each recorder's disks keep: a bar each, or for many recorders how
// many keep how long.
class DaysChart {
public:
    explicit DaysChart(std::size_t recorders);

    void Add(const NumberedRecorder& row);
    std::string Html() const;

private:
    bool perRecorder_;
    std::vector<ChartBar> bars_;
    std::vector<CountedValue> days_;
    std::size_t short_ = 0;
};

}  // namespace mondrel
