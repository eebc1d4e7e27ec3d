// What the planner page says of a recorder in words: its days against the
// days wanted, the disks that keep them, its incoming bandwidth, and the
// days short as the days wanted less the days kept as shown.
#include "web/Verdict.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "plan/read/PlanReader.h"

namespace mondrel {
namespace {

using ::testing::ElementsAre;
using ::testing::MatchesRegex;

// ReadPlan gives a variant, so std::get throws when the recorder's JSON is refused and the test
// fails there. The plan is a local that owns the recorder referred to, and the lines are returned
// by value.
std::vector<std::string> Verdict(const std::string& recorder) {
    auto plan = std::get<Plan>(ReadPlan("{\"recorders\": [" + recorder + "]}"));
    const PlannedRecorder& planned = plan.recorders.front();
    return VerdictOf(planned, FiguresOf(planned));
}

TEST(Verdict, SaysTheDaysKeptAgainstTheDaysWanted) {
    // 8 channels of 4096 kbps make 32768 kbps, shown as 32.77 Mbps. With no days wanted there is
    // no line on disks.
    EXPECT_THAT(Verdict(R"({"disk_gb": 4000, "channels": [{"bit_rate_kbps": 4096, "count": 8}]})"),
                ElementsAre(MatchesRegex("Keeps [0-9]+\\.[0-9]{2} days"), "Incoming 32.77 Mbps"));
    // The days written 3e1 must read as 30. Three disks of 4000 GB hold 12000 GB, enough for the
    // 11062 GB needed, where two hold only 8000.
    EXPECT_THAT(Verdict(R"({"disk_gb": 4000, "retention_days": 3e1, "max_incoming_mbps": 30,
                            "channels": [{"bit_rate_kbps": 4096, "count": 8}]})"),
                ElementsAre(MatchesRegex("Keeps [0-9.]+ of the 30 days wanted: [0-9.]+ days short"),
                            "3 disks of 4000 GB keep the 30 days", "HDD Size needed: 11062 GB per disk, for its 1 disk",
                            "Incoming 32.77 Mbps: over the most of 30 Mbps"));
    // Three disks are the fewest RAID 5 works with, so the line says 3 though the recorder has 4.
    EXPECT_THAT(Verdict(R"({"disks": {"size_gb": 4000, "count": 4, "raid": "5"}, "retention_days": 10,
                            "max_incoming_mbps": 100, "channels": [{"bit_rate_kbps": 4096, "count": 8}]})"),
                ElementsAre(MatchesRegex("Keeps [0-9.]+ days: the 10 days wanted are met"),
                            "3 disks of 4000 GB in RAID 5 keep the 10 days",
                            MatchesRegex("HDD Size needed: [0-9]+ GB per disk, for its 4 disks"),
                            "Incoming 32.77 Mbps of at most 100 Mbps"));
    // So few hours a day leave almost nothing to store, and the days become Unlimited instead of a
    // number. The 32 kbps round to 0.03 Mbps.
    EXPECT_THAT(
        Verdict(R"({"retention_days": 30, "channels": [{"bit_rate_kbps": 32, "hours_per_day": 1e-36}]})"),
        ElementsAre("Keeps every day (Unlimited): the 30 days wanted are met", "1 disk of 250 GB keeps the 30 days",
                    MatchesRegex("HDD Size needed: [0-9]+ GB per disk, for its 1 disk"), "Incoming 0.03 Mbps"));
}

// The days short are the days wanted less the days kept as the page shows them.
TEST(Verdict, TheDaysShortAreTheDaysWantedLessTheDaysShown) {
    const std::vector<std::string> verdict =
        Verdict(R"({"disk_gb": 4000, "retention_days": 30, "channels": [{"bit_rate_kbps": 4096, "count": 8}]})");
    const std::string& days = verdict.front();
    // "Keeps " is 6 characters, so the number runs from there to the next space: in "Keeps 10.85
    // of" the space is at 11, which gives 5 characters.
    const std::string kept = days.substr(6, days.find(' ', 6) - 6);
    EXPECT_EQ(days, "Keeps " + kept + " of the 30 days wanted: " + *DecimalDifference("30", kept) + " days short");
}

TEST(Verdict, WritesNumbersOutAndSubtractsThemExactly) {
    // 18446744073709551615 is 2^64 - 1, which a double would round up, so the digits must be
    // carried as text.
    const std::pair<std::string_view, std::optional<std::string>> plain[] = {
        {"30", "30"},     {"30.50", "30.5"},       {"3e1", "30"},
        {"6.4E+1", "64"}, {"1.5e-1", "0.15"},      {"007", "7"},
        {"30.0", "30"},   {"1e300", std::nullopt}, {"18446744073709551615", "18446744073709551615"},
    };
    for (const auto& [written, expected] : plain) EXPECT_EQ(PlainDecimal(written), expected) << written;
    // The longer fraction sets the decimals of the result, and equal or larger numbers taken away
    // give nothing.
    const std::tuple<std::string_view, std::string_view, std::optional<std::string>> differences[] = {
        {"30", "10.75", "19.25"},      {"30.125", "10.75", "19.375"},
        {"100", "0.01", "99.99"},      {"30", "30.00", std::nullopt},
        {"30", "31.50", std::nullopt}, {"18446744073709551615", "1.50", "18446744073709551613.50"},
    };
    for (const auto& [larger, smaller, expected] : differences) {
        EXPECT_EQ(DecimalDifference(larger, smaller), expected) << larger << " - " << smaller;
    }
}

}  // namespace
}  // namespace mondrel
