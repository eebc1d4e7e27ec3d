#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "plan/read/PlanReader.h"
#include "plan/write/PlanWriter.h"

namespace mondrel {

// Exit statuses of mondrel-plan.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFileError = 1;  // a file could not be read or written, or memory ran out
inline constexpr int kExitBadInput = 2;  // the plan or the command line is wrong

struct PlannerOptions {
    std::string planPath;  // "-" for standard input
    OutputFormat format = OutputFormat::Table;
    std::string outputPath = "-";  // "-" for standard output
    bool checkOnly = false;  // read and check the plan, write nothing
};

// What to print instead of planning (help, version, a usage error) and the
// exit status: help and version go to standard output, errors to standard error.
struct CommandLineExit {
    int status = kExitDone;
    std::string text;
};

// With no plan named, a plan is read from standard input unless a person sits
// at it: `inputIsTerminal` says whether one may.
std::variant<PlannerOptions, CommandLineExit> ParseCommandLine(int argc, const char* const* argv, bool inputIsTerminal);

// A wrong command line: "mondrel-plan: <what>" and where to read more.
CommandLineExit UsageError(std::string_view what);

}  // namespace mondrel
