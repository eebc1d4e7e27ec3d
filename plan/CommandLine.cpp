/*
 * Turns the argument list into either the options for a run or a text and exit status to end with
 * at once. ParseCommandLine declares the arguments to CLI11, lets it parse them into the options,
 * and turns its exceptions for help, version and errors into an exit. The code here prints nothing
 * and opens no file; that is left to the caller, who gets one of the two results.
 */
#include "CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>

#include "ProgramText.h"

namespace mondrel {
namespace {

constexpr std::string_view kDescription =
    "Computes, for every recorder of a plan, what the Mondrel window shows for it: each channel's data\n"
    "per hour and per day, the totals, the HDD's capacity and the hours and days until it is full; with a\n"
    "retention target, the smallest HDD size in GB that keeps it.\n";

constexpr std::string_view kPlanFormat = R"(
The plan is a JSON file ("-" reads standard input):
  recorders        a list of one or more recorders, each with
    name             optional
    disk_gb          HDD size in GB, a whole number from 1 to 2147483647 (default 250)
    retention_days   optional: days to keep, a number above 0
    channels         a list of one or more channels, each with
      bit_rate_kbps    a whole number from 32 to 16384, or instead
      resolution       D1, HD1, CIF, WD1, WHD1 or WCIF, and
      fps              1 to 30: the first bit rate the window offers for them
      audio            true or false (default true)
      count            identical channels (default 1)
      name             optional
Any other key, a wrong type, a value out of range or an empty list is an error.

Example:
)";

constexpr std::string_view kExitStatus = R"(
Exit status: 0 done; 1 a file could not be read or written (or the plan does not
fit in memory); 2 the plan or the command line is wrong (the reason goes to standard error, nothing to the output).
)";

// The two arrays are matched by index: "json" is at 1, and so is OutputFormat::Json. A new format
// has to go into both at the same place.
constexpr std::array<std::string_view, 3> kFormatNames = {"table", "json", "csv"};
constexpr std::array<OutputFormat, 3> kFormats = {OutputFormat::Table, OutputFormat::Json, OutputFormat::Csv};

// The name must be one of kFormatNames. Any other would give the index 3, one past the end of
// kFormats; the IsMember check on the option keeps such a name from getting here.
OutputFormat FormatNamed(std::string_view name) {
    const auto found = std::find(kFormatNames.begin(), kFormatNames.end(), name);
    return kFormats[static_cast<std::size_t>(found - kFormatNames.begin())];
}

std::string Footer() { return std::string(kPlanFormat) + std::string(kExamplePlan) + std::string(kExitStatus); }

}  // namespace

std::variant<PlannerOptions, CommandLineExit> ParseCommandLine(int argc, const char* const* argv) {
    PlannerOptions options;
    CLI::App app{std::string(kDescription), std::string(kPlannerName)};
    app.footer(Footer());
    // On Windows too, a name that begins with / is a file, not an option.
    app.allow_windows_style_options(false);
    app.set_version_flag("--version", std::string(kPlannerName) + " " + std::string(kPlannerVersion));
    app.add_option("plan", options.planPath, "the plan file, or - for standard input")->required()->type_name("FILE");
    // This stays "table" when the option is not given, so the default has to be one of
    // kFormatNames as well.
    std::string format = "table";
    app.add_option("-f,--format", format, "table (the default), json or csv")
        ->check(CLI::IsMember(kFormatNames))
        ->type_name("FORMAT");
    app.add_option("-o,--output", options.outputPath,
                   "write to this file instead of standard output; it is replaced only once complete")
        ->type_name("FILE");
    // The order of the handlers matters: the help and version exceptions derive from ParseError,
    // so catching that first would turn both into bad input.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return CommandLineExit{kExitDone, app.help()};
    } catch (const CLI::CallForVersion& version) {
        return CommandLineExit{kExitDone, std::string(version.what()) + "\n"};
    } catch (const CLI::ParseError& error) {
        return CommandLineExit{kExitBadInput, std::string(kPlannerName) + ": " + error.what() +
                                                  "\nRun 'mondrel-plan --help' for the options and the plan format.\n"};
    }
    options.format = FormatNamed(format);
    return options;
}

}  // namespace mondrel
