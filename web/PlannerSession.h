#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plan/figures/PlanTotals.h"
#include "plan/figures/RecorderFigures.h"
#include "plan/read/Plan.h"
#include "plan/write/PlanWriter.h"

namespace mondrel {

// The planner page's plan, held by its compiled planner: each recorder with
// its figures, so that an edit computes its own recorder again and the plan's
// totals from the others' kept figures. Every answer is JSON for the page,
// every figure as the planner's writers show it.
class PlannerSession {
public:
    // A plan file, read as mondrel-plan reads it. Read, it replaces the plan:
    //   {"fields": <its keys as written, WrittenFields.h>}
    // else the plan stays and the answer is the reader's message:
    //   {"error": {"path", "what", "message"}}
    // with the message as `mondrel-plan --check` prints it for `fileName`.
    std::string Open(std::string_view fileName, std::string_view text);

    // Replaces `removed` recorders from `index` on by the recorders of
    // `recorders`, a JSON list of texts, each a recorder as a plan writes it.
    // Each new recorder is read alone; one that is wrong is answered with the
    // reader's message (its path as the whole plan's) and keeps the figures of
    // the recorder it replaces, or has none where it replaces nothing:
    //   {"recorders": [{"figures": ...} or {"error": ...}, ...], "totals": ...}
    std::string Splice(std::size_t index, std::size_t removed, std::string_view recorders);

    // Moves the recorder at `from` to `to` as it is, read or refused, and
    // answers the totals summed in the new order: {"totals": ...}
    std::string Move(std::size_t from, std::size_t to);

    // The figures of `count` recorders from `first` on, and the totals:
    //   {"recorders": [<figures> or null, ...], "totals": {"rows": [[label, value], ...]}}
    // A recorder's figures:
    //   {"channels": [[hour, day, bit rate], ...], "rows": [[label, value], ...],
    //    "days": <days kept or null for Unlimited>, "target": <days or null>,
    //    "keeps": <whether the disks keep the target, or null>,
    //    "options": <the disk options, or null without a target>}
    // with a channel for each entry of the plan, its bit rate as the table
    // shows it ("~" before an estimate), and the rows the table shows. The
    // disk options are the table's under the recorder, one row of texts for
    // each size of the plan's "disk_sizes_gb":
    //   {"headings": [...], "rows": [[cell, ...], ...], "suggested": <the row suggested, or null>}
    // The totals' rows end with the plan's "Disks to buy".
    std::string Figures(std::size_t first, std::size_t count) const;

    std::size_t Recorders() const { return recorders_.size(); }

private:
    struct Recorder {
        bool read = false;  // false: never read without a fault, so no figures
        PlannedRecorder planned;
        RecorderFigures totals;  // the figures without the channels' texts
        std::string shown;  // the figures as the page gets them
    };

    static Recorder Computed(PlannedRecorder planned, std::span<const std::int32_t> diskSizes);
    void Total();
    std::string TotalsJson() const;

    std::vector<Recorder> recorders_;
    // The plan's sizes to buy from, for every recorder read, alone or not;
    // empty for the default ones.
    std::vector<std::int32_t> diskSizes_;
    PlanTotals totals_;
};

// A whole plan in one of the planner's formats, or the reader's message.
struct WrittenPlan {
    bool read;
    std::string text;  // the output, or the reader's message as mondrel-plan prints it
};
WrittenPlan WriteWholePlan(std::string_view fileName, std::string_view plan, OutputFormat format,
                           std::string_view reportDate);

}  // namespace mondrel
