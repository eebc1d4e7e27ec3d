#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plan/read/PlanReader.h"

namespace mondrel {

// A recorder of the planner page's form and the recorder of a plan: the form
// holds each field's text as typed, by the keys of FormFields.h,
//   {"values": {key: text, ...}, "rows": [{"values": {key: text, ...}}, ...]}
// (a text null or empty where nothing is typed), and the plan is written
// from it as mondrel-plan reads it; a message about the plan is said of the
// form's field it is about.

// The field of the form a message is about: a field of the recorder's own
// (no row), of one of its rows, a row as a whole (no key) or the recorder as
// a whole (neither).
struct FormMessage {
    std::optional<std::size_t> row;  // counted from 0, in the rows as given
    std::string_view key;  // the form's key
    std::string what;
};

// The message for the page:
//   {"row": <from 0> or null, "key": <form key> or null, "label": <its label>
//    or null, "what": ..., "fix": "fix FPS in row 2"}
nlohmann::json MessageJson(const FormMessage& message);

// The recorder as a plan writes it ({"name": ..., "channels": [...]}), its
// channels apart by `rowSeparator`; or the form's own message where a field
// holds what no plan may (a thousands separator, a number left out that the
// row needs), which no reader is asked about.
struct RecorderPlan {
    std::string text;
    std::optional<FormMessage> refused;
};
RecorderPlan RecorderPlanOf(const nlohmann::json& form, std::string_view rowSeparator = "");

// The reader's message about the recorder written from `form`, read as the
// one recorder of a plan, said of the form's field.
FormMessage MessageOf(const PlanError& error, const nlohmann::json& form);

// A recorder of a plan, as WrittenFields gives it, as the form holds it.
nlohmann::json FormOf(const nlohmann::json& written);

// The plan's disk sizes to choose from, from the text typed in their field
// (whole numbers apart by spaces or commas): the list as a plan writes it
// ("[4000, 8000]"; empty where nothing is typed, for the plan's default
// sizes) and the sizes read from it, or the message where the list is
// refused, the form's or the reader's ("size 2: 1000 is given twice").
struct DiskSizesRead {
    std::string text;
    std::vector<std::int32_t> sizes;
    std::optional<std::string> refused;
};
DiskSizesRead DiskSizesOf(std::string_view typed);

}  // namespace mondrel
