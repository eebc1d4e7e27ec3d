#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>
#include <optional>

#include "plan/figures/PlanTotals.h"
#include "plan/figures/RecorderFigures.h"
#include "plan/read/Plan.h"
#include "plan/write/PlanWriter.h"

namespace mondrel {

// The planner page's plan, held by its compiled planner: each recorder by
// the page's id for it, as the page's form holds it (FormPlan.h) and as the
// reader reads it, with its figures, so that an edit computes its own
// recorder again and the plan's totals from the others' kept figures. Every
// answer is JSON for the page, every figure and message as the planner's
// writers and reader give them.
class PlannerSession {
public:
    // A plan file, read as mondrel-plan reads it. Read, it replaces the plan,
    // its recorders taking the ids from `firstId` on:
    //   {"name": <the plan's name or null>, "diskSizes": <its disk sizes or null>,
    //    "recorders": [{"id", "values", "rows"}, ...]}
    // each recorder as the form holds it, every value as the file writes it
    // (the disk sizes as the field shows them, "4000, 8000");
    // else the plan stays and the answer is the reader's message:
    //   {"error": {"message"}}
    // as `mondrel-plan --check` prints it for `fileName`.
    std::string Open(std::string_view fileName, std::string_view text, std::int64_t firstId);

    // Recorders of the form, a JSON list of {"id", "values", "rows"}, each
    // read again in place of the recorder of its id, or added after the
    // others; each answered with its figures or its message:
    //   {"recorders": [{"id", "figures": ...} or {"id", "error": <FormPlan.h's message>}], "totals": ...}
    std::string Put(std::string_view recorders);

    // The plan's recorders in the order of `ids`, a JSON list of ids; those
    // of other ids are let go. Answers {"totals": ...}.
    std::string Arrange(std::string_view ids);

    // The figures or the message of each recorder of `ids`, and the totals,
    // as Put answers them.
    std::string Figures(std::string_view ids);

    // The plan's disk sizes to choose from, as typed in their field (FormPlan.h's
    // DiskSizesOf; empty for the default sizes), which every recorder's disk
    // options choose among from then on. Answers {"error": null}, or where the
    // list is refused {"error": {"what", "fix"}}: the sizes chosen among stay
    // as they were, and the plan is not written in a format until they are
    // set right.
    std::string DiskSizes(std::string_view typed);

    // The plan as a plan file writes it, named `name` (a JSON string or null),
    // a recorder on its lines and a channel on each line.
    std::string PlanText(std::string_view name) const;

    // The plan in `format`, or the message of its first recorder refused.
    struct Written {
        bool written;
        std::string text;
    };
    Written Write(OutputFormat format, std::string_view fileName, std::string_view name,
                  std::string_view reportDate) const;

    // The plan file to save, or, while a field holds a value refused, the
    // message of that field: the file would hold another plan than the one
    // on screen, or one that does not open.
    Written Saved(std::string_view name) const;

    std::size_t Recorders() const { return order_.size(); }

    // An answer's figures of a recorder:
    //   {"channels": [[hour, day, bit rate], ...], "rows": [[label, value], ...],
    //    "days": <days kept or null for Unlimited>, "target": <days or null>,
    //    "keeps": <whether the disks keep the target, or null>,
    //    "verdict": [<line>, ...], "summary": {"channels", "incoming", "days", "disks"},
    //    "options": <the disk options, or null without a target>}
    // with a channel for each row, its bit rate as the table shows it ("~"
    // before an estimate), the rows the table shows, and Verdict.h's words.
    // The disk options are the table's under the recorder, one row of texts
    // for each size of the plan's "disk_sizes_gb":
    //   {"headings": [...], "rows": [[cell, ...], ...], "suggested": <the row suggested, or null>}
    // The totals:
    //   {"rows": [[label, value or null], ...], "refused": null or {"number", "fix"}}
    // where a recorder is refused, every total but the number of recorders is
    // null, and "refused" names the first such recorder's field to set right
    // ("fix FPS in row 2 of Recorder 3"). The totals' rows end with the
    // plan's "Disks to buy".

private:
    struct Recorder {
        std::string text;  // as the plan file writes it
        bool read = false;
        PlannedRecorder planned;
        RecorderFigures totals;  // the figures without the channels' texts
        std::string answer;  // {"figures": ...} or {"error": ...}, as JSON members
        std::string fix;  // of a refused recorder: "fix FPS in row 2"
        std::string what;  // and its message
        std::uint64_t sizes = 0;  // the disk sizes its figures chose among (sizes_)
    };

    static Recorder Computed(std::string text, PlannedRecorder planned, std::span<const std::int32_t> diskSizes);
    // "fix <field> of Recorder N first: <message>" while a value is refused.
    std::optional<std::string> Refusal() const;
    Recorder Made(const nlohmann::json& form) const;
    std::string Answer(std::int64_t id);
    void Total();
    std::string TotalsJson() const;

    std::unordered_map<std::int64_t, Recorder> recorders_;
    std::vector<std::int64_t> order_;
    // The plan's sizes to buy from, for every recorder read, alone or not;
    // empty for the default ones. A recorder's figures are computed again
    // for the sizes of now when they are asked for.
    std::vector<std::int32_t> diskSizes_;
    std::uint64_t sizes_ = 0;  // counts the changes of diskSizes_
    std::string diskSizesText_;  // as the plan file writes them; empty for the defaults
    std::optional<std::string> diskSizesRefused_;  // the message of the sizes typed
    PlanTotals totals_;
    std::size_t firstRefused_ = 0;  // its place in order_; order_.size() where none is
};

// A whole plan in one of the planner's formats, or the reader's message.
struct WrittenPlan {
    bool read;
    std::string text;  // the output, or the reader's message as mondrel-plan prints it
};
WrittenPlan WriteWholePlan(std::string_view fileName, std::string_view plan, OutputFormat format,
                           std::string_view reportDate);

}  // namespace mondrel
