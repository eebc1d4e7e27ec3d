// The program's command line: its own questions answered, Qt's standard
// options left for QApplication, anything else refused with status 2.

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "qt/ProgramOptions.h"

namespace mondrel::qtshell::testing {
namespace {

struct CommandLine {
    const char* name;
    std::vector<const char*> arguments;  // after the command's own name
    std::optional<int> status;  // nothing: the window opens
    const char* output;  // a part of what goes to the output
    const char* error;  // a part of what goes to the error output
};

class ProgramOptionsTest : public ::testing::TestWithParam<CommandLine> {};

TEST_P(ProgramOptionsTest, AnswersLeavesForQtOrRefuses) {
    std::vector<const char*> argv{"mondrel"};
    argv.insert(argv.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    std::ostringstream out;
    std::ostringstream error;
    EXPECT_EQ(ReadProgramOptions(static_cast<int>(argv.size()), argv.data(), out, error), GetParam().status);
    // An empty part stands for nothing written there at all.
    for (const auto& [written, expected] : {std::pair{out.str(), GetParam().output}, {error.str(), GetParam().error}}) {
        if (*expected == '\0') {
            EXPECT_EQ(written, "");
        } else {
            EXPECT_NE(written.find(expected), std::string::npos) << written;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramOptionsTest,
    ::testing::Values(
        CommandLine{"Nothing", {}, std::nullopt, "", ""},
        CommandLine{"Help", {"--help"}, 0, "Usage: mondrel [options]", ""},
        CommandLine{"ShortHelp", {"-h"}, 0, "standard options of every Qt program", ""},
        CommandLine{"Version", {"--version"}, 0, "mondrel 1.", ""},
        CommandLine{"ShortVersion", {"-v"}, 0, "mondrel 1.", ""},
        CommandLine{"QtStyle", {"-style", "Fusion"}, std::nullopt, "", ""},
        CommandLine{"QtStyleJoined", {"-style=Windows"}, std::nullopt, "", ""},
        CommandLine{"QtStyleSheetTwoDashes", {"--stylesheet", "my.qss"}, std::nullopt, "", ""},
        CommandLine{"QtReverseIsNoVersion", {"-reverse"}, std::nullopt, "", ""},
        CommandLine{"QtSeveral",
                    {"-platform", "offscreen", "-qwindowgeometry", "+10+10", "-qwindowtitle", "-v", "-widgetcount"},
                    std::nullopt,
                    "",
                    ""},
        CommandLine{"QtX11Display", {"-display", ":1", "-name", "mondrel", "-geometry", "+0+0"}, std::nullopt, "", ""},
        CommandLine{"Unknown", {"--frob"}, 2, "", "mondrel: unknown option '--frob'"},
        CommandLine{"UnknownAfterQt", {"-reverse", "-frob"}, 2, "", "unknown option '-frob'"},
        CommandLine{"ValueMissing", {"-style"}, 2, "", "a value is missing after '-style'"},
        CommandLine{"Argument", {"plan.json"}, 2, "", "unexpected argument 'plan.json'"},
        CommandLine{"QuestionAfterRefusal", {"--frob", "--help"}, 2, "", "--help"}),
    [](const ::testing::TestParamInfo<CommandLine>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace mondrel::qtshell::testing
