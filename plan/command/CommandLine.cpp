/*
 * Turns the command line into PlannerOptions, or into a text and an exit status when the program
 * is to stop there. CLI11 splits the arguments, and what it throws for help, version and errors is
 * translated into this program's own wording and statuses. Checks on the values follow the parse,
 * and the plan's path and the format are settled last, from what was given or from defaults. The
 * help's footer is joined from fixed text, the reader's table of keys and the example plan; the
 * widths of the fixed parts are checked at compile time.
 */
#include "plan/command/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "generated/ProgramIdentity.h"
#include "plan/command/ExamplePlan.h"
#include "plan/files/FileNames.h"
#include "plan/files/InputFile.h"
#include "plan/read/PlanFormat.h"

namespace mondrel {
namespace {

// --help fits a terminal of 80 columns.
constexpr std::size_t kHelpWidth = 80;
// Where CLI11 starts each option's description.
constexpr std::size_t kOptionColumn = 22;

// Counts bytes, not characters, and is constexpr for the checks below. A last line without a
// newline counts too: "ab\nabcd" gives 4.
constexpr std::size_t LongestLine(std::string_view text) {
    std::size_t longest = 0;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        longest = std::max(longest, end);
        // Without a newline, end + 1 would be one past the text, which remove_prefix does not
        // allow.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return longest;
}

constexpr std::string_view kDescription =
    "Computes, for every recorder of a plan, what the Mondrel window shows for it:\n"
    "each channel's data per hour and per day, the totals, the HDD's capacity and\n"
    "the hours and days until it is full; with a retention target, the smallest\n"
    "HDD size in GB and the fewest disks that keep it. Channels may record part of\n"
    "the day, and a recorder may hold several disks in RAID. Each recorder shows\n"
    "what each disk writes in a year against the disks' rated workload, the bays\n"
    "they take and the disks to buy; with a target, the fewest disks of each size\n"
    "to buy from that keep it, and the size to suggest. The plan's totals follow\n"
    "the last recorder. The HTML format is a report to print or hand over, dated\n"
    "today or by SOURCE_DATE_EPOCH.\n";

constexpr std::string_view kPlanHelp = "the plan file; - or none reads standard input";
constexpr std::string_view kFormatHelp =
    "table, json, csv or html (a report to print or hand\n"
    "over); by default json for an -o file ending in\n"
    ".json, csv for .csv, html for .html, else table";
constexpr std::string_view kOutputHelp =
    "write to FILE instead of standard output; FILE is\n"
    "replaced only once the output is complete";
constexpr std::string_view kCheckHelp =
    "read and check the plan only: write nothing, exit 0\n"
    "when it is right, 2 with the reason when it is not";

// The plan's format: its keys, made from the reader's tables, between these.
constexpr std::string_view kPlanFormatBefore =
    R"(The plan is a JSON file, read from standard input for "-", or when none is
named and standard input is not a terminal. Its keys, and those of the objects
in it:
)";
constexpr std::string_view kPlanFormatAfter =
    R"(Any other key, a wrong type, a value out of range or an empty list is an error.

Example:
)";
// Each key stands kKeyIndent columns further in than the key that holds it,
// and its text kKeyTextOffset columns after the key's start, or two spaces
// after a longer key; the text's further lines start there too.
constexpr std::size_t kKeyIndent = 2;
constexpr std::size_t kKeyTextOffset = 17;

constexpr std::string_view kExitStatus = R"(
Exit status: 0 done; 1 a file could not be read or written (or the plan does
not fit in memory); 2 the plan or the command line is wrong (the reason goes to
standard error, nothing to the output).)";

constexpr std::string_view kUsage = "Usage: mondrel-plan [-f FORMAT] [-o FILE] [--check] [PLAN]\n";
constexpr std::string_view kHelpHint = "Run 'mondrel-plan --help' for the options and the plan format.\n";

// A line too wide for the terminal stops the build here.
static_assert(LongestLine(kDescription) <= kHelpWidth);
static_assert(LongestLine(kPlanFormatBefore) <= kHelpWidth);
static_assert(LongestLine(kPlanFormatAfter) <= kHelpWidth);
static_assert(LongestLine(kExitStatus) <= kHelpWidth);
static_assert(LongestLine(kExamplePlan) <= kHelpWidth, "example-plan.json is shown in --help as it is");
// An option's text starts at column 22, which leaves 58 for each of its lines.
static_assert(kOptionColumn + LongestLine(kPlanHelp) <= kHelpWidth);
static_assert(kOptionColumn + LongestLine(kFormatHelp) <= kHelpWidth);
static_assert(kOptionColumn + LongestLine(kOutputHelp) <= kHelpWidth);
static_assert(kOptionColumn + LongestLine(kCheckHelp) <= kHelpWidth);

// The format an output file's extension asks for, in lower case.
constexpr std::array<NamedFormat, 5> kFormatExtensions = {{
    {".txt", OutputFormat::Table},
    {".json", OutputFormat::Json},
    {".csv", OutputFormat::Csv},
    {".html", OutputFormat::Html},
    {".htm", OutputFormat::Html},
}};

// The match is exact, case included; a caller for whom case does not matter lowers the name first.
std::optional<OutputFormat> Find(std::span<const NamedFormat> table, std::string_view name) {
    const auto found =
        std::find_if(table.begin(), table.end(), [&](const NamedFormat& entry) { return entry.name == name; });
    if (found == table.end()) return std::nullopt;
    return found->format;
}

std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// "report.HTML" gives Html. An unknown extension or none, as with "-" for standard output, gives
// Table.
OutputFormat FormatForOutputFile(const std::string& path) {
    const std::string extension = LowerCase(NameOf(PathOf(path).extension()));
    return Find(kFormatExtensions, extension).value_or(OutputFormat::Table);
}

// One key and its text, the text's words wrapped within kHelpWidth where
// they fit (the help's test holds every line to it).
std::string KeyLines(const KeyHelp& entry) {
    const std::size_t indent = kKeyIndent * static_cast<std::size_t>(entry.depth + 1);
    const std::size_t column = indent + kKeyTextOffset;
    std::string lines;
    std::string line = std::string(indent, ' ') + std::string(entry.key);
    // At depth 0 the text's column is 2 + 17 = 19. A key of 4 characters ends at 6 and gets 13
    // spaces; one of 16 ends at 18, too close, and gets two, so its text starts at 20.
    line.append(line.size() + 2 > column ? 2 : column - line.size(), ' ');
    bool lineStart = true;
    std::string_view text = entry.text;
    while (!text.empty()) {
        // For the last word find gives npos, and substr takes all that is left.
        const std::string_view word = text.substr(0, text.find(' '));
        text.remove_prefix(std::min(word.size() + 1, text.size()));
        // A word is never moved off a line it would start, so one too long for any line stands on
        // its own and runs over, rather than leaving an empty line before it.
        if (!lineStart && line.size() + 1 + word.size() > kHelpWidth) {
            lines += line + "\n";
            line.assign(column, ' ');
            lineStart = true;
        }
        if (!lineStart) line += ' ';
        line += word;
        lineStart = false;
    }
    return lines + line + "\n";
}

std::string Footer() {
    std::string footer(kPlanFormatBefore);
    for (const KeyHelp& entry : PlanKeysHelp()) footer += KeyLines(entry);
    return footer + std::string(kPlanFormatAfter) + std::string(kExamplePlan) + std::string(kExitStatus);
}

// A lone "-" is a file name, standard input, and not an option.
bool LooksLikeOption(std::string_view argument) { return argument.size() > 1 && argument.front() == '-'; }

// An unknown option is named before an argument too many.
std::string WhatIsLeftOver(const std::vector<std::string>& leftOver) {
    // After "a.json b.json --fast" the message names --fast, though b.json comes first. The list
    // must not be empty, since front() is read when no option is found.
    const auto option = std::find_if(leftOver.begin(), leftOver.end(), LooksLikeOption);
    if (option != leftOver.end()) return "unknown option '" + *option + "'";
    return "a second plan '" + leftOver.front() + "': one plan at a time";
}

// A value is missing only after the last argument.
std::string WhatIsMissing(int argc, const char* const* argv, const CLI::App& app, const CLI::ParseError& error) {
    // With argc at 1 the last argument would be the program's own name.
    if (argc > 1) {
        const std::string last = argv[argc - 1];
        for (const CLI::Option* option : app.get_options()) {
            // Flags such as --check expect no value and are passed over. For "-o" at the end the
            // message names -o; if nothing matches, the library's own text is used.
            if (option->get_expected_min() > 0 && option->check_name(last))
                return "option '" + last + "' needs a value";
        }
    }
    return error.what();
}

std::optional<std::string> WhatIsWrong(const PlannerOptions& options, const std::optional<std::string>& format,
                                       bool outputGiven) {
    // ParseCommandLine relies on this check: it later looks the same name up and uses the result
    // without testing it.
    if (format && !Find(kOutputFormatNames, *format))
        return "unknown format '" + *format + "': use table, json, csv or html";
    // The path is "-" unless given, so it is empty only when an empty one was asked for.
    if (options.outputPath.empty()) return "an empty file name for --output";
    // Goes by whether the option was given, not by its path: "-o -" is refused as well, though it
    // names the default.
    if (options.checkOnly && outputGiven) return "--check writes nothing: leave out --output";
    return std::nullopt;
}

}  // namespace

// The status is the same as for a wrong plan, and the text ends with the hint about --help.
CommandLineExit UsageError(std::string_view what) {
    return CommandLineExit{kExitBadInput,
                           std::string(kPlannerName) + ": " + std::string(what) + "\n" + std::string(kHelpHint)};
}

std::variant<PlannerOptions, CommandLineExit> ParseCommandLine(int argc, const char* const* argv,
                                                               bool inputIsTerminal) {
    PlannerOptions options;
    // Optional, so that an argument left out can be told from an empty one.
    std::optional<std::string> plan;
    std::optional<std::string> format;
    CLI::App app{std::string(kDescription), std::string(kPlannerName)};
    app.footer(Footer());
    // The width the compile-time checks reckon with; the two must stay the same.
    app.get_formatter()->column_width(kOptionColumn);
    // On Windows too, a name that begins with / is a file, not an option.
    app.allow_windows_style_options(false);
    app.set_version_flag("-v,--version", std::string(kPlannerName) + " " + std::string(kVersion));
    app.add_option("plan", plan, std::string(kPlanHelp))->type_name("FILE");
    // When repeated, the last one counts: "-f csv -f json" writes JSON. The same goes for
    // --output.
    app.add_option("-f,--format", format, std::string(kFormatHelp))
        ->type_name("FORMAT")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // Kept in order to ask after the parse whether --output was given at all.
    CLI::Option* output = app.add_option("-o,--output", options.outputPath, std::string(kOutputHelp))
                              ->type_name("FILE")
                              ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_flag("--check", options.checkOnly, std::string(kCheckHelp));
    // The handlers run from the particular to the general: ParseError is the base of the others
    // and would take them all if it came first.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return CommandLineExit{kExitDone, app.help()};
    } catch (const CLI::CallForVersion& version) {
        return CommandLineExit{kExitDone, std::string(version.what()) + "\n"};
    } catch (const CLI::ExtrasError&) {
        // What CLI11 could not place stays in remaining().
        return UsageError(WhatIsLeftOver(app.remaining()));
    } catch (const CLI::ArgumentMismatch& error) {
        return UsageError(WhatIsMissing(argc, argv, app, error));
    } catch (const CLI::ParseError& error) {
        return UsageError(error.what());
    }
    // Must come before the format is settled below, which takes a given name to be a known one.
    if (const auto wrong = WhatIsWrong(options, format, output->count() > 0)) return UsageError(*wrong);
    if (plan && plan->empty()) return UsageError("an empty file name for the plan");
    // Without this the program would sit waiting for someone to type a plan. A "-" given by name
    // still reads from the terminal.
    if (!plan && inputIsTerminal) {
        return CommandLineExit{kExitBadInput, std::string(kPlannerName) +
                                                  ": no plan named, and standard input is a terminal\n" +
                                                  std::string(kUsage) + std::string(kHelpHint)};
    }
    options.planPath = plan.value_or(std::string(kStandardStream));
    // A format given by name wins over the output file's extension: "-f csv -o plan.json" writes
    // CSV.
    options.format = format ? *Find(kOutputFormatNames, *format) : FormatForOutputFile(options.outputPath);
    return options;
}

}  // namespace mondrel
