#pragma once

#include <string>

namespace mondrel {

// The plan's keys as the page builds its form from them, from the format's
// tables (PlanFormat.h), so that a new key reaches the page with its row:
//   {"plan": [...], "recorder": [...], "disks": [...], "channel": [...]}
// each a list of {"key", "kind", "lowest", "highest", "default", "names", "open",
// "most"} in the tables' order. "kind" is what the value must be ("text",
// "whole", "number", "boolean", "name", "object", "list", or "numbers": a list
// of whole numbers from "lowest" to "highest", each once, "most" of them at
// most), "default" what leaving the key out means as a plan writes it (empty
// for none; "[1000, 2000]" for a list of numbers), "names" the names a key of
// names takes, and "open" whether it takes other text as well.
std::string FormatFields();

}  // namespace mondrel
