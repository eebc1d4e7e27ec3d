#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "plan/read/Plan.h"
#include "plan/text/TextPosition.h"

namespace mondrel {

// The planner's name, which its messages begin with.
inline constexpr std::string_view kPlannerName = "mondrel-plan";

// Why a text is not a plan, and where.
struct PlanError {
    // Where the text stops being JSON; empty when it is JSON but not a plan.
    std::optional<TextPosition> position;
    // Where the wrong value or key stands, as recorders[2].channels[5].fps;
    // empty for the text as a whole.
    std::string path;
    std::string what;
    // Where `path` names an object as a whole: the key of it whose value
    // would set it right, where one does (a camera's estimated bit rate is
    // set by its "fps"); empty otherwise.
    std::string_view mend = {};
};

// Reads a plan from its JSON text:
//   {"name": ..., "recorders": [{"name": ..., "disk_gb": ..., "retention_days": ...,
//                   "channels": [{"name": ..., "bit_rate_kbps": ..., "audio": ..., "count": ...,
//                                 "hours_per_day": ..., "recording_percent": ...},
//                                {"resolution": ..., "fps": ...}]},
//                  {"disks": {"size_gb": ..., "count": ..., "raid": ...}, "channels": [...]}]}
// and holds it to the window's limits. A channel given by resolution and FPS
// records at the first bit rate the window offers for them. A recorder has
// one disk of "disk_gb", or the "disks" of a count its RAID level allows. Anything the plan
// does not know (a key, a type, a value out of range, an empty list) makes the
// whole text an error: nothing is ignored or corrected. A NUL byte is a
// syntax error where it stands, and a text in UTF-16 or UTF-32 is refused as
// a whole. Messages show the plan's text on one line and cut short.
std::variant<Plan, PlanError> ReadPlan(std::string_view json);

// The message as the planner prints it for the plan file `file`:
// "file:line:column: what" for text that is not JSON, "file: path: what" for
// a value.
std::string Located(std::string_view file, const PlanError& error);

}  // namespace mondrel
