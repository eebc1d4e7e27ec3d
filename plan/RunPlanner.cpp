/*
 * Runs the planner from arguments to exit status. The command line is parsed, the plan is read in
 * full and checked, and only then is the output opened, filled piece by piece through a callback
 * and committed. A wrong plan, a file error or a lack of memory becomes one message on standard
 * error and a status for the caller.
 */
#include "RunPlanner.h"

#include <cstdio>
#include <new>
#include <string>

#include "CommandLine.h"
#include "FileError.h"
#include "InputFile.h"
#include "OutputFile.h"
#include "PlanReader.h"
#include "StandardStreams.h"

namespace mondrel {
namespace {

void Complain(const std::string& message) { std::fprintf(stderr, "%s: %s\n", kPlannerName.data(), message.c_str()); }

// "file:line:column: what" for text that is not JSON, "file: path: what" for a value.
std::string Located(const std::string& file, const PlanError& error) {
    std::string where = file;
    if (error.position) {
        where.append(":").append(std::to_string(error.position->line));
        where.append(":").append(std::to_string(error.position->column));
    }
    if (!error.path.empty()) where.append(": ").append(error.path);
    return where.append(": ").append(error.what);
}

}  // namespace

int RunPlanner(int argc, const char* const* argv) {
    const auto parsed = ParseCommandLine(argc, argv);
    // Help and version come this way as well as usage errors; the status picks the stream.
    if (const auto* exit = std::get_if<CommandLineExit>(&parsed)) {
        std::fputs(exit->text.c_str(), exit->status == kExitDone ? stdout : stderr);
        return exit->status;
    }
    const PlannerOptions& options = std::get<PlannerOptions>(parsed);
    const std::string planName =
        options.planPath == kStandardStream ? std::string(kStandardInputName) : options.planPath;
    try {
        // The plan's text is let go once it is read.
        auto read = ReadPlan(ReadWholeFile(options.planPath));
        if (const auto* error = std::get_if<PlanError>(&read)) {
            Complain(Located(planName, *error));
            return kExitBadInput;
        }
        // Opened after the plan has proved right, so a wrong plan returns before the output is
        // touched.
        OutputFile output(options.outputPath);
        WritePlan(std::get<Plan>(read), options.format, [&](std::string_view piece) { output.Write(piece); });
        // An exception while writing skips this line, so half an output is not committed.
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
