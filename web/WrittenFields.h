#pragma once

#include <string>
#include <string_view>

namespace mondrel {

// A plan's keys with each value as the plan writes it, for the page's form:
// the same objects and lists, every number as its own digits ("64.0",
// "18446744073709551615"), every boolean as "true" or "false", every text as
// itself; all of them JSON strings. `plan` is a plan that ReadPlan accepts.
std::string WrittenFields(std::string_view plan);

}  // namespace mondrel
