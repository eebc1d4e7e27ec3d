/*
 * Takes the command from its arguments to its exit status. The command line is parsed first, and
 * an output that is the plan itself or an unusable report date ends the run as a usage error. The
 * plan is then read whole, and the output is opened only once it has proved good, written piece by
 * piece and committed last. Each stage returns on failure, so nothing after it runs; file errors
 * and exhausted memory thrown while reading or writing end in one shared status.
 */
#include "plan/command/RunPlanner.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "plan/command/CommandLine.h"
#include "plan/files/FileError.h"
#include "plan/files/FileNames.h"
#include "plan/files/InputFile.h"
#include "plan/files/OutputFile.h"
#include "plan/files/StandardStreams.h"
#include "plan/read/PlanReader.h"
#include "plan/text/QuotedText.h"
#include "plan/write/ReportDate.h"

namespace mondrel {
namespace {

void Complain(const std::string& message) {
    StandardStream(stderr).Write(std::string(kPlannerName) + ": " + message + "\n");
}

bool StandardInputIsTerminal() {
#ifdef _WIN32
    return ::_isatty(::_fileno(stdin)) != 0;
#else
    return ::isatty(STDIN_FILENO) != 0;
#endif
}

// The output would replace the plan: the same file under any name (a link,
// another spelling of its path), as the file system identifies it. A terminal
// or a pipe may well be read from and written to.
bool OutputIsThePlan(const PlannerOptions& options) {
    // A standard stream has no path to compare, so such a pair passes before the file system is
    // asked.
    if (options.planPath == kStandardStream || options.outputPath == kStandardStream) return false;
    std::error_code unknown;
    const std::filesystem::path output = PathOf(options.outputPath);
    // Given an error code, both calls return false instead of throwing, so an output that does not
    // exist yet counts as a different file.
    return std::filesystem::is_regular_file(output, unknown) &&
           std::filesystem::equivalent(PathOf(options.planPath), output, unknown);
}

int Print(const CommandLineExit& exit) {
    StandardStream(exit.status == kExitDone ? stdout : stderr).Write(exit.text);
    return exit.status;
}

}  // namespace

int RunPlanner(int argc, const char* const* argv) {
    const auto parsed = ParseCommandLine(argc, argv, StandardInputIsTerminal());
    if (const auto* exit = std::get_if<CommandLineExit>(&parsed)) return Print(*exit);
    const PlannerOptions& options = std::get<PlannerOptions>(parsed);
    if (OutputIsThePlan(options)) {
        return Print(UsageError("the output '" + options.outputPath + "' and the plan '" + options.planPath +
                                "' are the same file"));
    }
    std::string reportDate;
    // Only an HTML report that will be written needs the date, so a bad SOURCE_DATE_EPOCH does not
    // stop a check or another format.
    if (options.format == OutputFormat::Html && !options.checkOnly) {
        const auto date = ReportDate();
        if (!date) {
            return Print(UsageError("SOURCE_DATE_EPOCH is set to " + Quoted(std::getenv("SOURCE_DATE_EPOCH")) +
                                    ", not to a number of seconds since 1970-01-01"));
        }
        reportDate = *date;
    }
    const std::string planName =
        options.planPath == kStandardStream ? std::string(kStandardInputName) : options.planPath;
    try {
        // The plan's text is let go once it is read.
        auto read = ReadPlan(ReadWholeFile(options.planPath));
        if (const auto* error = std::get_if<PlanError>(&read)) {
            Complain(Located(planName, *error));
            return kExitBadInput;
        }
        if (options.checkOnly) return kExitDone;
        OutputFile output(options.outputPath);
        WritePlan(std::get<Plan>(read), options.format, reportDate,
                  [&](std::string_view piece) { output.Write(piece); });
        // Reached only after every piece was written: an exception on the way skips it and leaves
        // the output uncommitted.
        output.Commit();
    } catch (const FileError& error) {
        Complain(error.what());
        return kExitFileError;
    } catch (const std::bad_alloc&) {
        Complain("not enough memory for " + planName);
        return kExitFileError;
    }
    return kExitDone;
}

}  // namespace mondrel
