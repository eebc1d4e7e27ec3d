/*
 * Walks the command line once from left to right, and the first argument that settles the matter
 * ends the walk: help and version print to out and give 0, a refused argument is explained on
 * error and gives 2. Options meant for Qt are only recognised and stepped over, with argv left as
 * it is. An empty result means that no argument ended the walk.
 */
#include "qt/ProgramOptions.h"

#include <algorithm>
#include <ostream>
#include <string_view>

#include "generated/ProgramIdentity.h"

namespace mondrel::qtshell {

namespace {

// The name the command is installed under.
constexpr std::string_view kCommandName = "mondrel";

constexpr std::string_view kUsage =
    "Usage: mondrel [options]\n"
    "Opens the Mondrel window: for a video-surveillance recorder with 4 to 32 camera\n"
    "channels it estimates the data each channel records per hour and per day, the\n"
    "totals, the usable capacity of a disk and how long that disk records until full.\n"
    "\n"
    "Options:\n"
    "  -h, --help     Print this usage and the options, and exit.\n"
    "  -v, --version  Print the version, and exit.\n"
    "\n"
    "The standard options of every Qt program are accepted as well, among them\n"
    "-style NAME, -stylesheet FILE, -platform NAME[:OPTIONS] and -reverse.\n";

// The options QApplication, QGuiApplication and Qt's X11 platform take from
// the command line, each written with one dash or two.
constexpr std::string_view kQtOptionsWithValue[] = {
    "display",         "geometry",           "icon",          "name",
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "style",           "stylesheet",         "title",         "visual",
};
constexpr std::string_view kQtFlags[] = {"dograb", "nograb", "reverse", "testability", "widgetcount"};
// The names keep their equals sign, so -style=NAME matches here by its start, while a bare -style
// is found among the options with a value. An option such as -title=NAME is in neither list and is
// refused.
constexpr std::string_view kQtOptionsWithJoinedValue[] = {"qmljsdebugger=", "style=", "stylesheet="};

template <std::size_t N>
bool Lists(const std::string_view (&names)[N], std::string_view name) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

template <std::size_t N>
bool StartsWithOneOf(const std::string_view (&prefixes)[N], std::string_view name) {
    // substr stops at the name's end, so a name shorter than a prefix compares unequal.
    return std::any_of(std::begin(prefixes), std::end(prefixes),
                       [name](std::string_view prefix) { return name.substr(0, prefix.size()) == prefix; });
}

// The option's name without its one or two dashes, or nothing for an
// argument that is no option.
std::optional<std::string_view> OptionName(std::string_view argument) {
    // A lone dash counts as no option.
    if (argument.size() < 2 || argument.front() != '-') return std::nullopt;
    // Two bare dashes leave an empty name, which no list holds, so they end as an unknown option.
    argument.remove_prefix(argument.substr(0, 2) == "--" ? 2 : 1);
    return argument;
}

int Refuse(std::ostream& error, std::string_view what, std::string_view argument) {
    error << kCommandName << ": " << what << " '" << argument << "'\n"
          << "Try '" << kCommandName << " --help' for the options.\n";
    return 2;
}

}  // namespace

std::optional<int> ReadProgramOptions(int argc, const char* const* argv, std::ostream& out, std::ostream& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-h" || argument == "--help") {
            out << kUsage;
            return 0;
        }
        if (argument == "-v" || argument == "--version") {
            out << kCommandName << ' ' << kVersion << '\n';
            return 0;
        }
        const std::optional<std::string_view> name = OptionName(argument);
        if (!name) return Refuse(error, "unexpected argument", argument);
        if (Lists(kQtFlags, *name) || StartsWithOneOf(kQtOptionsWithJoinedValue, *name)) continue;
        if (!Lists(kQtOptionsWithValue, *name)) return Refuse(error, "unknown option", argument);
        // The value is stepped over unread: in -style --help the second word is the style's name
        // and prints no usage.
        if (++i == argc) return Refuse(error, "a value is missing after", argument);
    }
    return std::nullopt;
}

}  // namespace mondrel::qtshell
