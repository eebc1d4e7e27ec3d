/*
 * Holds the plan format's field tables, the reader and the help text to one another. Tables()
 * pairs a field table with JSON around a gap, so a test can slip one key into a plan that is
 * complete without it and compare what JsonOutput gives for both. The help tests check what
 * PlanKeysHelp returns, then look for its entries in the text that ParseCommandLine returns for
 * --help.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "plan/command/CommandLine.h"
#include "plan/read/PlanFormat.h"
#include "plan/read/PlanReader.h"
#include "plan/write/PlanWriter.h"

namespace mondrel {
namespace {

using ::testing::HasSubstr;

// Every table of the plan's format, with a plan that gives `entry` ("key":
// value, or nothing) in an object of that table.
struct Table {
    std::string_view name;
    Fields fields;
    // Ends just inside the open object, and `after` begins with another key, so an entry put
    // between them has to end with a comma.
    std::string before;
    std::string after;
};

std::vector<Table> Tables() {
    const std::string channels = R"("channels": [{"bit_rate_kbps": 64}])";
    return {
        {"plan", kPlanFields, "{", R"("recorders": [{)" + channels + "}]}"},
        {"recorder", kRecorderFields, R"({"recorders": [{)", channels + "}]}"},
        {"disks", kDisksFields, R"({"recorders": [{"disks": {)", R"("size_gb": 100}, )" + channels + "}]}"},
        // A camera, which takes every key of a channel that has a default.
        {"channel", kChannelFields, R"({"recorders": [{"channels": [{)",
         R"("resolution": "4MP", "codec": "h265", "fps": 15}]}]})"},
    };
}

std::string JsonOutput(const std::string& json) {
    auto read = ReadPlan(json);
    // Both sides of a comparison would be empty if both plans failed to read; recording the
    // failure here keeps that from passing as equal.
    if (const auto* error = std::get_if<PlanError>(&read)) {
        ADD_FAILURE() << json << ": " << error->path << ": " << error->what;
        return {};
    }
    std::string output;
    WritePlan(std::get<Plan>(read), OutputFormat::Json, "", [&](std::string_view piece) { output += piece; });
    return output;
}

TEST(PlanFormat, EveryScalarHasSomewhereToGo) {
    for (const Table& table : Tables()) {
        for (const Field& field : table.fields) {
            const bool holdsObjects = field.expected == Expected::Object || field.expected == Expected::List;
            // Compares two truths, so it fails both ways: for a scalar without a store, and for an
            // object or list that has one.
            EXPECT_EQ(field.store != nullptr, !holdsObjects) << table.name << "." << field.key;
        }
    }
}

// The default that --help and the man page state is what the reader gives a
// plan that leaves the key out.
TEST(PlanFormat, EveryDefaultIsWhatAPlanWithoutTheKeyGets) {
    int defaults = 0;
    for (const Table& table : Tables()) {
        for (const Field& field : table.fields) {
            if (field.presence != Presence::Defaulted) continue;
            ++defaults;
            // Appended, as GCC 12's optimiser takes a literal + a temporary
            // string for an overlapping copy (-Wrestrict).
            std::string given = "\"";
            // DefaultText is pasted in as a JSON value, so for "raid" it must bring its own
            // quotes: `"raid": "none", `.
            given.append(field.key).append("\": ").append(DefaultText(field)).append(", ");
            EXPECT_EQ(JsonOutput(table.before + given + table.after), JsonOutput(table.before + table.after))
                << table.name << "." << field.key << " given as " << DefaultText(field);
        }
    }
    // Without this the test would pass having compared nothing, were no field marked Defaulted.
    EXPECT_GT(defaults, 0);
}

TEST(PlanFormat, TheKeysHelpGivesEveryKeyWithItsLimitsAndDefault) {
    const std::vector<KeyHelp> help = PlanKeysHelp();
    std::size_t keys = 0;
    for (const Table& table : Tables()) keys += table.fields.size();
    EXPECT_EQ(help.size(), keys);
    ASSERT_GE(help.size(), 2u);
    EXPECT_EQ(help[0].key, "name");
    EXPECT_EQ(help[0].depth, 0);
    EXPECT_EQ(help[1].key, "recorders");
    EXPECT_EQ(help[2].depth, 1);

    const auto textOf = [&](int depth, std::string_view key) {
        for (const KeyHelp& entry : help) {
            if (entry.depth == depth && entry.key == key) return entry.text;
        }
        ADD_FAILURE() << "no " << key << " at depth " << depth;
        return std::string();
    };
    EXPECT_EQ(textOf(1, "disk_gb"),
              "the HDD size in GB, a whole number from 1 to 2147483647 (default 250), or instead");
    EXPECT_THAT(textOf(1, "channels"), HasSubstr("at most 100000 in all (counts included)"));
    // A disk group and a channel both have "count" at depth 2, and textOf returns the first match.
    // The limit of 10000 is the one for disks; a channel's is 100000.
    EXPECT_THAT(textOf(2, "count"), HasSubstr("from 1 to 10000 (default 1)"));
    EXPECT_THAT(textOf(2, "raid"), HasSubstr(R"(one of "none", "0", "1", "5", "6", "10" (default "none"))"));
    EXPECT_THAT(textOf(2, "raid"), HasSubstr("RAID 10 needs an even number of disks, 4 at least"));
    EXPECT_THAT(textOf(2, "resolution"), HasSubstr("one of D1, HD1, CIF, WD1, WHD1, WCIF"));
    EXPECT_THAT(textOf(2, "audio"), HasSubstr("true or false (default true)"));
    EXPECT_THAT(textOf(2, "recording_percent"), HasSubstr("at most 100 (default 100)"));
    EXPECT_THAT(textOf(0, "name"), ::testing::StartsWith("optional: "));
    EXPECT_THAT(textOf(2, "size_gb"), ::testing::StartsWith("required: "));
}

std::string HelpText() {
    const char* argv[] = {"mondrel-plan", "--help"};
    const auto parsed = ParseCommandLine(2, argv, false);
    if (!std::holds_alternative<CommandLineExit>(parsed)) {
        ADD_FAILURE() << "--help did not show the help";
        return {};
    }
    return std::get<CommandLineExit>(parsed).text;
}

TEST(PlanFormat, TheHelpFitsEightyColumns) {
    const std::string help = HelpText();
    std::string_view rest = help;
    while (!rest.empty()) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        EXPECT_LE(line.size(), 80u) << line;
        // The last line may lack a newline, and then size + 1 would run past the end; the clamp
        // stops at what is left. An empty line still removes its newline, so the loop ends.
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    }
}

TEST(PlanFormat, TheHelpListsEveryKeyAtItsDepth) {
    const std::string help = HelpText();
    for (const KeyHelp& entry : PlanKeysHelp()) {
        std::string start = "\n";  // appended, as `given` above
        // Depth 0 is indented by 2 spaces and depth 2 by 6. The newline before and the two spaces
        // after make the match a whole key, not part of a longer one.
        start.append(2 * static_cast<std::size_t>(entry.depth + 1), ' ').append(entry.key).append("  ");
        EXPECT_THAT(help, HasSubstr(start)) << entry.key;
    }
}

}  // namespace
}  // namespace mondrel
