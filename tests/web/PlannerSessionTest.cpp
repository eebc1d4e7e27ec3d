// The planner page's session, natively: what the page's script gets back
// for a plan opened, recorders of its form put, arranged and refused, and
// the plan saved and written.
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

// The session's recorders as the form holds them, after opening `plan`.
Json Opened(PlannerSession& session, const std::string& plan, std::int64_t firstId = 1) {
    return Json::parse(session.Open("plan.json", plan, firstId));
}

TEST(PlannerSession, OpensAPlanAsTheFormHoldsItWithEveryNumberAsWritten) {
    PlannerSession session;
    const Json opened = Opened(session, PlanOf(kShop, kYard), 7);
    const Json& shop = opened["recorders"][0];
    const Json& yard = opened["recorders"][1];
    EXPECT_EQ(shop["id"], 7);
    EXPECT_EQ(yard["id"], 8);
    EXPECT_EQ(shop["values"]["disk_gb"], "6.4e1");
    EXPECT_EQ(shop["values"]["retention_days"], "18446744073709551615");
    EXPECT_EQ(shop["rows"][0]["values"], Json({{"bit_rate_kbps", "64.0"}, {"count", "3"}, {"records", "bit_rate"}}));
    EXPECT_EQ(shop["rows"][1]["values"], Json({{"resolution", "CIF"}, {"fps", "8"}, {"records", "camera"}}));
    EXPECT_EQ(yard["values"],
              Json({{"name", "Yard"}, {"disks", "true"}, {"disk_gb", "4000"}, {"disk_count", "4"}, {"raid", "5"}}));
    EXPECT_EQ(yard["rows"][0]["values"]["hours_per_day"], "12.50");
    EXPECT_EQ(opened["name"], nullptr);
    EXPECT_EQ(session.Recorders(), 2u);
}

TEST(PlannerSession, ARefusedFileKeepsThePlanAndGivesThePlannersMessage) {
    PlannerSession session;
    Opened(session, PlanOf(kShop, kYard));
    const std::string before = session.Figures("[1,2]");
    const Json refused = Json::parse(session.Open("broken.json", "{\"recorders\": [}", 3));
    EXPECT_THAT(refused["error"]["message"].get<std::string>(), HasSubstr("mondrel-plan: broken.json:1:16: "));
    EXPECT_EQ(session.Figures("[1,2]"), before);
}

// A plan saved from the form reads as the plan it was opened from.
TEST(PlannerSession, APlanSavedIsThePlanOpened) {
    PlannerSession session;
    Opened(session, PlanOf(kShop, kYard));
    const std::string saved = session.PlanText(R"("Saved")");
    EXPECT_THAT(saved, HasSubstr("\"name\": \"Saved\""));
    PlannerSession again;
    Opened(again, saved);
    EXPECT_EQ(again.Figures("[1,2]"), session.Figures("[1,2]"));
    EXPECT_EQ(WriteWholePlan("a.json", saved, OutputFormat::Table, "").text,
              WriteWholePlan("a.json", PlanOf(kShop, kYard), OutputFormat::Table, "").text);
}

// The recorder of id 2 as a form with `rows`.
std::string Form(std::int64_t id, const Json& values, const Json& rows) {
    Json recorders = Json::array();
    recorders.push_back({{"id", id}, {"values", values}, {"rows", rows}});
    return recorders.dump();
}

TEST(PlannerSession, ARefusedRecorderHasNoFiguresAndTheTotalsNameItsField) {
    PlannerSession session;
    Opened(session, PlanOf(kShop, kYard));
    const Json answer = Json::parse(session.Put(Form(
        2, {{"name", "Yard"}}, Json::array({Json{{"values", {{"records", "bit_rate"}, {"bit_rate_kbps", "abc"}}}}}))));
    const Json& error = answer["recorders"][0]["error"];
    EXPECT_EQ(answer["recorders"][0]["id"], 2);
    EXPECT_EQ(error["row"], 0);
    EXPECT_EQ(error["key"], "bit_rate_kbps");
    EXPECT_EQ(error["label"], "Bit rate (Kbps)");
    EXPECT_EQ(error["fix"], "fix Bit rate (Kbps) in row 1");
    EXPECT_THAT(error["what"].get<std::string>(), HasSubstr("got \"abc\""));
    const Json& totals = answer["totals"];
    EXPECT_EQ(totals["refused"]["fix"], "fix Bit rate (Kbps) in row 1 of Recorder 2");
    EXPECT_EQ(totals["rows"][0], Json({"Recorders", "2"}));
    for (std::size_t at = 1; at < totals["rows"].size(); ++at) EXPECT_EQ(totals["rows"][at][1], nullptr);
    EXPECT_FALSE(session.Write(OutputFormat::Csv, "plan.json", "null", "").written);
    EXPECT_THAT(session.Write(OutputFormat::Csv, "plan.json", "null", "").text,
                HasSubstr("fix Bit rate (Kbps) in row 1 of Recorder 2 first: "));
}

TEST(PlannerSession, RecordersPutAndArrangedGiveTheFiguresOfThePlanAsItStands) {
    constexpr std::string_view kEdited = R"({"name": "Yard", "disk_gb": 8000, "channels": [{"bit_rate_kbps": 4096}]})";
    PlannerSession edited;
    Opened(edited, PlanOf(kShop, kYard));
    edited.Put(Form(5, {{"name", "Yard"}, {"disk_gb", "8 TB"}},
                    Json::array({Json{{"values", {{"records", "bit_rate"}, {"bit_rate_kbps", "4096"}}}}})));
    edited.Arrange("[5, 1]");
    EXPECT_EQ(edited.Recorders(), 2u);
    PlannerSession whole;
    Opened(whole, PlanOf(kEdited, kShop), 5);
    whole.Arrange("[5, 6]");
    const auto figures = [](const PlannerSession& session, std::string_view ids) {
        Json answer = Json::parse(session.Figures(ids));
        for (Json& recorder : answer["recorders"]) recorder.erase("id");
        return answer;
    };
    EXPECT_EQ(figures(edited, "[5, 1]"), figures(whole, "[5, 6]"));
    EXPECT_EQ(edited.PlanText("null"), whole.PlanText("null"));
}

}  // namespace
}  // namespace mondrel
