// The planner page's session, natively: what the page's script gets back
// for a plan opened, a recorder edited and a recorder refused.
#include "web/PlannerSession.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

namespace mondrel {
namespace {

using Json = nlohmann::json;
using ::testing::HasSubstr;

constexpr std::string_view kShop =
    R"({"name": "Shop", "disk_gb": 6.4e1, "retention_days": 18446744073709551615,
        "channels": [{"bit_rate_kbps": 64.0, "count": 3}, {"resolution": "CIF", "fps": 8}]})";
constexpr std::string_view kYard = R"({"name": "Yard", "disks": {"size_gb": 4000, "count": 4, "raid": "5"},
        "channels": [{"bit_rate_kbps": 1024, "hours_per_day": 12.50}]})";

std::string PlanOf(std::string_view first, std::string_view second) {
    return "{\"recorders\": [" + std::string(first) + ", " + std::string(second) + "]}";
}

std::string Texts(std::string_view recorder) { return Json::array({std::string(recorder)}).dump(); }

TEST(PlannerSession, OpensAPlanWithEveryNumberAsWritten) {
    PlannerSession session;
    const Json opened = Json::parse(session.Open("plan.json", PlanOf(kShop, kYard)));
    const Json& shop = opened["fields"]["recorders"][0];
    EXPECT_EQ(shop["disk_gb"], "6.4e1");
    EXPECT_EQ(shop["retention_days"], "18446744073709551615");
    EXPECT_EQ(shop["channels"][0]["bit_rate_kbps"], "64.0");
    EXPECT_EQ(opened["fields"]["recorders"][1]["channels"][0]["hours_per_day"], "12.50");
    EXPECT_EQ(session.Recorders(), 2u);
}

TEST(PlannerSession, ARefusedFileKeepsThePlanAndGivesThePlannersMessage) {
    PlannerSession session;
    session.Open("plan.json", PlanOf(kShop, kYard));
    const std::string before = session.Figures(0, 2);
    const Json refused = Json::parse(session.Open("broken.json", "{\"recorders\": [}"));
    EXPECT_THAT(refused["error"]["message"].get<std::string>(), HasSubstr("mondrel-plan: broken.json:1:16: "));
    EXPECT_EQ(session.Figures(0, 2), before);
}

TEST(PlannerSession, ARefusedRecorderKeepsItsFiguresAndIsNamedByItsPlace) {
    PlannerSession session;
    session.Open("plan.json", PlanOf(kShop, kYard));
    const std::string before = session.Figures(0, 2);
    const Json answer = Json::parse(session.Splice(1, 1, Texts(R"({"channels": [{"bit_rate_kbps": "abc"}]})")));
    EXPECT_EQ(answer["recorders"][0]["error"]["path"], "recorders[1].channels[0].bit_rate_kbps");
    EXPECT_EQ(session.Figures(0, 2), before);
}

TEST(PlannerSession, AnEditedRecorderGivesTheFiguresOfTheWholePlanAsEdited) {
    constexpr std::string_view kEdited = R"({"name": "Yard", "disk_gb": 8000, "channels": [{"bit_rate_kbps": 4096}]})";
    PlannerSession edited;
    edited.Open("plan.json", PlanOf(kShop, kYard));
    edited.Splice(1, 1, Texts(kEdited));
    PlannerSession whole;
    whole.Open("plan.json", PlanOf(kShop, kEdited));
    EXPECT_EQ(edited.Figures(0, 2), whole.Figures(0, 2));
}

// A recorder moved keeps what it was read as, refused or not, and the plan's
// totals are those of the plan in its new order.
TEST(PlannerSession, AMovedRecorderTakesItsOwnFiguresAlong) {
    PlannerSession moved;
    moved.Open("plan.json", PlanOf(kShop, kYard));
    moved.Splice(1, 1, Texts(R"({"disk_gb": "abc", "channels": [{"bit_rate_kbps": 1}]})"));
    moved.Move(1, 0);
    PlannerSession whole;
    whole.Open("plan.json", PlanOf(kYard, kShop));
    EXPECT_EQ(moved.Figures(0, 2), whole.Figures(0, 2));
    moved.Move(0, 1);
    whole.Open("plan.json", PlanOf(kShop, kYard));
    EXPECT_EQ(moved.Figures(0, 2), whole.Figures(0, 2));
}

// What the page shows of the disks to buy: each recorder's rows and, with a
// target, its disk options as the table shows them; the plan's disks to buy
// last among the totals.
TEST(PlannerSession, GivesTheDisksToBuyAndADiskOptionForEachSize) {
    constexpr std::string_view kWithTarget = R"({"name": "Yard", "retention_days": 30, "bays": 4,
        "disks": {"size_gb": 4000, "count": 3, "raid": "5", "hot_spares": 1},
        "channels": [{"bit_rate_kbps": 50000, "audio": false}]})";
    PlannerSession session;
    session.Open("plan.json", "{\"disk_sizes_gb\": [24000, 4000, 10000], \"recorders\": [" + std::string(kWithTarget) +
                                  ", " + std::string(kYard) + "]}");
    const Json figures = Json::parse(session.Figures(0, 2));
    const Json& yard = figures["recorders"][0];
    const auto rowOf = [](const Json& recorder, std::string_view label) {
        for (const Json& row : recorder["rows"]) {
            if (row[0] == label) return row[1].get<std::string>();
        }
        return std::string("none");
    };
    // 514.98 Gbyte a day for 30 days: 6 disks of 4000 GB in RAID 5 and the spare, more than the 4 bays.
    EXPECT_EQ(rowOf(yard, "Disk writes (TB/year)"), "100.92");
    EXPECT_EQ(rowOf(yard, "Bays"), "4 of 4");
    EXPECT_EQ(rowOf(yard, "Disks to buy"), "7");
    EXPECT_EQ(yard["options"]["headings"], Json({"Size (GB)", "Disks", "To buy", "Raw (TB)", "Days kept",
                                                 "Writes/disk (TB/year)", "Fits the bays", "Suggested"}));
    EXPECT_EQ(yard["options"]["rows"], Json::parse(R"([
        ["4000", "6", "7", "28.00", "36.09", "40.37", "no", ""],
        ["10000", "3", "4", "40.00", "36.14", "100.92", "yes", "yes"],
        ["24000", "3", "4", "96.00", "86.77", "100.92", "yes", ""]])"));
    EXPECT_EQ(yard["options"]["suggested"], 1);
    EXPECT_TRUE(figures["recorders"][1]["options"].is_null());  // no target
    EXPECT_EQ(figures["totals"]["rows"].back(), Json({"Disks to buy", "11"}));
}

// A recorder edited alone takes its options from the plan's sizes to buy from.
TEST(PlannerSession, AnEditedRecorderChoosesAmongThePlansDiskSizes) {
    constexpr std::string_view kTarget = R"({"retention_days": 30, "channels": [{"bit_rate_kbps": 4096, "count": 8}]})";
    const std::string plan = "{\"disk_sizes_gb\": [8000, 2000], \"recorders\": [" + std::string(kShop) + ", ";
    PlannerSession edited;
    edited.Open("plan.json", plan + std::string(kYard) + "]}");
    edited.Splice(1, 1, Texts(kTarget));
    PlannerSession whole;
    whole.Open("plan.json", plan + std::string(kTarget) + "]}");
    EXPECT_EQ(edited.Figures(0, 2), whole.Figures(0, 2));
    EXPECT_EQ(Json::parse(edited.Figures(1, 1))["recorders"][0]["options"]["rows"].size(), 2u);
}

}  // namespace
}  // namespace mondrel
