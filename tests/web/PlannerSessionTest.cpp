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

}  // namespace
}  // namespace mondrel
