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

// The numbers are spelled in ways that a round trip through a numeric type would lose: 6.4e1 and
// 64.0 would be written differently, and 18446744073709551615, the largest unsigned 64-bit value,
// does not fit a double exactly.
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
    // Recorders are numbered from firstId in the plan's order, so with 7 the two get ids 7 and 8.
    // Later calls name recorders by these ids.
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
    // The plan gives itself no name, which comes back as null.
    EXPECT_EQ(opened["name"], nullptr);
    EXPECT_EQ(session.Recorders(), 2u);
}

TEST(PlannerSession, ARefusedFileKeepsThePlanAndGivesThePlannersMessage) {
    PlannerSession session;
    Opened(session, PlanOf(kShop, kYard));
    const std::string before = session.Figures("[1,2]");
    // The stray brace is the 16th character of the first line, which is the 1:16 in the message.
    const Json refused = Json::parse(session.Open("broken.json", "{\"recorders\": [}", 3));
    EXPECT_THAT(refused["error"]["message"].get<std::string>(), HasSubstr("mondrel-plan: broken.json:1:16: "));
    // The figures are compared as text, so the old recorders must still be there under their old
    // ids 1 and 2.
    EXPECT_EQ(session.Figures("[1,2]"), before);
}

// A plan saved from the form reads as the plan it was opened from.
TEST(PlannerSession, APlanSavedIsThePlanOpened) {
    PlannerSession session;
    Opened(session, PlanOf(kShop, kYard));
    // The name is passed as JSON, hence the quotes inside the raw string; a plan without a name is
    // asked for with "null".
    const std::string saved = session.PlanText(R"("Saved")");
    EXPECT_THAT(saved, HasSubstr("\"name\": \"Saved\""));
    PlannerSession again;
    Opened(again, saved);
    EXPECT_EQ(again.Figures("[1,2]"), session.Figures("[1,2]"));
    // Both plans get the same file name, so that it cannot make the tables differ. They have to
    // match although only the saved plan has a name.
    EXPECT_EQ(WriteWholePlan("a.json", saved, OutputFormat::Table, "").text,
              WriteWholePlan("a.json", PlanOf(kShop, kYard), OutputFormat::Table, "").text);
}

// The recorder of id 2 as a form with `rows`.
std::string Form(std::int64_t id, const Json& values, const Json& rows) {
    // Put takes an array of recorders, even for one. An id the session already holds replaces that
    // recorder, and a new one adds a recorder.
    Json recorders = Json::array();
    recorders.push_back({{"id", id}, {"values", values}, {"rows", rows}});
    return recorders.dump();
}

TEST(PlannerSession, ARefusedRecorderHasNoFiguresAndTheTotalsNameItsField) {
    PlannerSession session;
    Opened(session, PlanOf(kShop, kYard));
    // This replaces the valid recorder 2 with one whose bit rate is no number. The answer lists
    // just the recorder that was put, together with the totals of the whole plan.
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
    // The recorder's own message says only the row; the totals cover the whole plan, so theirs
    // adds which recorder is meant.
    EXPECT_EQ(totals["refused"]["fix"], "fix Bit rate (Kbps) in row 1 of Recorder 2");
    EXPECT_EQ(totals["rows"][0], Json({"Recorders", "2"}));
    // Starts at 1 because row 0, the number of recorders, is known even now. The other totals
    // would need the refused recorder's figures, so they are null.
    for (std::size_t at = 1; at < totals["rows"].size(); ++at) EXPECT_EQ(totals["rows"][at][1], nullptr);
    // One refused recorder blocks writing and saving the whole plan, and the text then says what
    // to fix first.
    EXPECT_FALSE(session.Write(OutputFormat::Csv, "plan.json", "null", "").written);
    EXPECT_THAT(session.Write(OutputFormat::Csv, "plan.json", "null", "").text,
                HasSubstr("fix Bit rate (Kbps) in row 1 of Recorder 2 first: "));
    EXPECT_FALSE(session.Saved("null").written);
    EXPECT_THAT(session.Saved("null").text, HasSubstr("fix Bit rate (Kbps) in row 1 of Recorder 2 first: "));
}

TEST(PlannerSession, RecordersPutAndArrangedGiveTheFiguresOfThePlanAsItStands) {
    // What the form put below amounts to in a plan: its "8 TB" is 8000 here.
    constexpr std::string_view kEdited = R"({"name": "Yard", "disk_gb": 8000, "channels": [{"bit_rate_kbps": 4096}]})";
    PlannerSession edited;
    Opened(edited, PlanOf(kShop, kYard));
    // Id 5 is new to the session, so this adds a third recorder beside 1 and 2.
    edited.Put(Form(5, {{"name", "Yard"}, {"disk_gb", "8 TB"}},
                    Json::array({Json{{"values", {{"records", "bit_rate"}, {"bit_rate_kbps", "4096"}}}}})));
    // Arrange sets the order and also drops what it leaves out: recorder 2 goes, and 5 and 1
    // remain.
    edited.Arrange("[5, 1]");
    EXPECT_EQ(edited.Recorders(), 2u);
    PlannerSession whole;
    Opened(whole, PlanOf(kEdited, kShop), 5);
    whole.Arrange("[5, 6]");
    const auto figures = [](PlannerSession& session, std::string_view ids) {
        Json answer = Json::parse(session.Figures(ids));
        // Kshop has id 1 in one session and 6 in the other, so the ids are removed before
        // comparing.
        for (Json& recorder : answer["recorders"]) recorder.erase("id");
        return answer;
    };
    EXPECT_EQ(figures(edited, "[5, 1]"), figures(whole, "[5, 6]"));
    EXPECT_EQ(edited.PlanText("null"), whole.PlanText("null"));
}

// What the page shows of the disks to buy: each recorder's rows and, with a
// target, its disk options as the table shows them; the plan's disks to buy
// last among the totals.
TEST(PlannerSession, GivesTheDisksToBuyAndADiskOptionForEachSize) {
    constexpr std::string_view kWithTarget = R"({"name": "Yard", "retention_days": 30, "bays": 4,
        "disks": {"size_gb": 4000, "count": 3, "raid": "5", "hot_spares": 1},
        "channels": [{"bit_rate_kbps": 50000, "audio": false}]})";
    PlannerSession session;
    // The sizes are out of order on purpose of the check below, where the options come out
    // ascending.
    Opened(session, "{\"disk_sizes_gb\": [24000, 4000, 10000], \"recorders\": [" + std::string(kWithTarget) + ", " +
                        std::string(kYard) + "]}");
    const Json figures = Json::parse(session.Figures("[1, 2]"));
    const Json& yard = figures["recorders"][0]["figures"];
    // A missing label gives "none", so the comparison fails with a readable value.
    const auto rowOf = [](const Json& recorder, std::string_view label) {
        for (const Json& row : recorder["rows"]) {
            if (row[0] == label) return row[1].get<std::string>();
        }
        return std::string("none");
    };
    // 514.98 Gbyte a day for 30 days: 6 disks of 4000 GB in RAID 5 and the spare, more than the 4 bays.
    EXPECT_EQ(rowOf(yard, "Disk writes (TB/year)"), "100.92");
    // The recorder as written has 3 disks and 1 spare, which just fill the 4 bays.
    EXPECT_EQ(rowOf(yard, "Bays"), "4 of 4");
    EXPECT_EQ(rowOf(yard, "Disks to buy"), "7");
    EXPECT_EQ(yard["options"]["headings"], Json({"Size (GB)", "Disks", "To buy", "Raw (TB)", "Days kept",
                                                 "Writes/disk (TB/year)", "Fits the bays", "Suggested"}));
    // RAID 5 gives up one disk's space, so 6 disks of 4000 GB hold 20 TB, which lasts 36.09 days;
    // 5 would hold 16 TB and fall short of 30. "To buy" adds the spare, and the raw size counts it
    // too: 7 times 4 TB is 28.00. Yearly writes per disk fall as disks are added, from 100.92 with
    // 3 disks to 40.37 with 6. Seven disks do not fit 4 bays, while the two larger sizes need 4
    // and do.
    EXPECT_EQ(yard["options"]["rows"], Json::parse(R"([
        ["4000", "6", "7", "28.00", "36.09", "40.37", "no", ""],
        ["10000", "3", "4", "40.00", "36.14", "100.92", "yes", "yes"],
        ["24000", "3", "4", "96.00", "86.77", "100.92", "yes", ""]])"));
    // An index into the rows from 0, so 1 is the 10000 GB row marked "yes" above.
    EXPECT_EQ(yard["options"]["suggested"], 1);
    EXPECT_TRUE(figures["recorders"][1]["figures"]["options"].is_null());  // no target
    // 7 for the first recorder and 4 for the second, which has 4 disks and no spare.
    EXPECT_EQ(figures["totals"]["rows"].back(), Json({"Disks to buy", "11"}));
}

// A recorder edited alone takes its options from the plan's sizes to buy
// from, and the plan saved keeps them.
TEST(PlannerSession, AnEditedRecorderChoosesAmongThePlansDiskSizes) {
    // The same recorder that the form below describes, so that both sessions end up with equal
    // plans.
    constexpr std::string_view kTarget = R"({"retention_days": 30, "channels": [{"bit_rate_kbps": 4096, "count": 8}]})";
    const std::string plan = "{\"disk_sizes_gb\": [8000, 2000], \"recorders\": [" + std::string(kShop) + ", ";
    PlannerSession edited;
    Opened(edited, plan + std::string(kYard) + "]}");
    // The put recorder replaces the old one whole: Yard's name and disks are gone, since the form
    // does not give them. The disk sizes are not part of the form, so they have to come from the
    // session.
    edited.Put(
        Form(2, {{"retention_days", "30"}},
             Json::array({Json{{"values", {{"records", "bit_rate"}, {"bit_rate_kbps", "4096"}, {"count", "8"}}}}})));
    PlannerSession whole;
    Opened(whole, plan + std::string(kTarget) + "]}");
    EXPECT_EQ(edited.Figures("[1, 2]"), whole.Figures("[1, 2]"));
    // One option for each of the plan's two sizes.
    EXPECT_EQ(Json::parse(edited.Figures("[2]"))["recorders"][0]["figures"]["options"]["rows"].size(), 2u);
    EXPECT_THAT(edited.PlanText("null"), HasSubstr("\"disk_sizes_gb\": [8000, 2000]"));
}

// The plan's disk sizes typed in their field: the field shows an opened
// plan's, every recorder's options choose among the sizes typed from then
// on, the plan saved keeps them as typed, and a list refused leaves the
// sizes as they were and no format written until it is set right.
TEST(PlannerSession, TheDiskSizesTypedAreTheOnesEveryRecorderChoosesAmong) {
    constexpr std::string_view kTarget = R"({"retention_days": 30, "channels": [{"bit_rate_kbps": 4096, "count": 8}]})";
    // Leaves off the opening brace, so that the same recorders can follow a list of sizes or stand
    // without one.
    const std::string recorders = "\"recorders\": [" + std::string(kTarget) + ", " + std::string(kShop) + "]}";
    PlannerSession typed;
    // The field shows the sizes in the plan's order and spelling, with 2.0e3 left as it was.
    EXPECT_EQ(Opened(typed, "{\"disk_sizes_gb\": [8000, 2.0e3], " + recorders)["diskSizes"], "8000, 2.0e3");
    // The answer holds only the error, null when the list is accepted; the new figures are asked
    // for separately.
    EXPECT_EQ(Json::parse(typed.DiskSizes("4000 12000,10000")), Json({{"error", nullptr}}));
    PlannerSession whole;
    Opened(whole, "{\"disk_sizes_gb\": [4000, 12000, 10000], " + recorders);
    EXPECT_EQ(typed.Figures("[1, 2]"), whole.Figures("[1, 2]"));
    EXPECT_THAT(typed.PlanText("null"), HasSubstr("\"disk_sizes_gb\": [4000, 12000, 10000],"));

    const Json refused = Json::parse(typed.DiskSizes("4000, 4000"));
    EXPECT_EQ(refused["error"]["what"], "size 2: 4000 is given twice");
    EXPECT_EQ(refused["error"]["fix"], "fix Disk sizes to choose from (GB)");
    // The last accepted list, 4000, 12000 and 10000, stays in force for the figures.
    EXPECT_EQ(typed.Figures("[1, 2]"), whole.Figures("[1, 2]"));
    // Writing is held back all the same, because the field shows a list that the plan does not
    // have.
    EXPECT_EQ(typed.Write(OutputFormat::Csv, "plan.json", "null", "").text,
              "fix Disk sizes to choose from (GB) first: size 2: 4000 is given twice");

    // Empty text is accepted and takes the list away, so the session matches a plan that never
    // gave one. It also clears the refusal, and writing works again.
    typed.DiskSizes("");
    PlannerSession byDefault;
    Opened(byDefault, "{" + recorders);
    EXPECT_EQ(typed.Figures("[1, 2]"), byDefault.Figures("[1, 2]"));
    EXPECT_EQ(typed.PlanText("null"), byDefault.PlanText("null"));
    EXPECT_TRUE(typed.Write(OutputFormat::Csv, "plan.json", "null", "").written);
    EXPECT_EQ(Opened(byDefault, "{" + recorders)["diskSizes"], nullptr);
}

}  // namespace
}  // namespace mondrel
