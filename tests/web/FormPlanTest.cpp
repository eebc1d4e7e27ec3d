// A recorder of the planner page's form written as a plan, and the reader's
// and the form's messages said of the form's fields.
#include "web/FormPlan.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <variant>

#include "plan/read/PlanReader.h"

namespace mondrel {
namespace {

using Json = nlohmann::json;
using ::testing::HasSubstr;

// A recorder of the form: its own values and one row.
Json Recorder(const Json& values, const Json& row) {
    // Json::array is spelled out so that the rows stay an array holding one object, whatever the
    // library would make of the bare braces. Values are the texts typed in the fields, numbers
    // included.
    return {{"values", values}, {"rows", Json::array({Json{{"values", row}}})}};
}

// A row that is accepted as it stands, so that a case about the recorder's own fields can fail
// only because of those fields.
const Json kBitRateRow = {{"records", "bit_rate"}, {"bit_rate_kbps", "2048"}};

struct Written {
    Json recorder;
    std::string plan;  // the recorder as the plan writes it
};

// The first three cases cover the units and spelling of a size: "4 TB" becomes 4000, "1.5tb"
// becomes 1500, and "6.4e1" is a number as it stands. The next three show when the size moves into
// a "disks" object: a disk count, RAID level, spare or workload is given, or "disks" is "true".
// Bays stay on the recorder itself. The camera rows show values being left out: D1 drops the codec
// and scene, and "other" takes its resolution from the size field, so " 2688 × 1520 " is written
// as "2688x1520".
const Written kWritten[] = {
    {Recorder({{"name", "Lobby"}, {"disk_gb", "4 TB"}, {"retention_days", "30"}}, kBitRateRow),
     R"({"name": "Lobby", "disk_gb": 4000, "retention_days": 30, "channels": [{"bit_rate_kbps": 2048}]})"},
    {Recorder({{"disk_gb", "1.5tb"}}, kBitRateRow), R"({"disk_gb": 1500, "channels": [{"bit_rate_kbps": 2048}]})"},
    {Recorder({{"disk_gb", "6.4e1"}}, kBitRateRow), R"({"disk_gb": 6.4e1, "channels": [{"bit_rate_kbps": 2048}]})"},
    {Recorder({{"disk_gb", "8000"}, {"disk_count", "4"}, {"raid", "5"}}, kBitRateRow),
     R"({"disks": {"size_gb": 8000, "count": 4, "raid": "5"}, "channels": [{"bit_rate_kbps": 2048}]})"},
    {Recorder({{"disk_gb", "250"}, {"disks", "true"}}, kBitRateRow),
     R"({"disks": {"size_gb": 250}, "channels": [{"bit_rate_kbps": 2048}]})"},
    {Recorder({{"disk_gb", "8 TB"}, {"hot_spares", "1"}, {"workload_tb_per_year", "550"}, {"bays", "6"}}, kBitRateRow),
     R"({"disks": {"size_gb": 8000, "hot_spares": 1, "workload_tb_per_year": 550}, "bays": 6,
         "channels": [{"bit_rate_kbps": 2048}]})"},
    // A row writes the values of what it records by, and of nothing else.
    {Recorder({}, {{"records", "camera"},
                   {"bit_rate_kbps", "2048"},
                   {"resolution", "4MP"},
                   {"fps", "15"},
                   {"codec", "h265"},
                   {"count", "8"}}),
     R"({"channels": [{"resolution": "4MP", "fps": 15, "codec": "h265", "count": 8}]})"},
    {Recorder({}, {{"records", "camera"}, {"resolution", "D1"}, {"fps", "25"}, {"codec", "h265"}, {"scene", "high"}}),
     R"({"channels": [{"resolution": "D1", "fps": 25}]})"},
    {Recorder(
         {},
         {{"records", "camera"}, {"resolution", "other"}, {"size", " 2688 × 1520 "}, {"fps", "10"}, {"codec", "h264"}}),
     R"({"channels": [{"resolution": "2688x1520", "fps": 10, "codec": "h264"}]})"},
    {Recorder({}, {{"records", "bit_rate"}, {"resolution", "D1"}, {"bit_rate_kbps", " 512 "}, {"audio", "false"}}),
     R"({"channels": [{"bit_rate_kbps": 512, "audio": false}]})"},
};

TEST(FormPlan, WritesTheValuesOfTheFieldsShownAsThePlanReadsThem) {
    for (const Written& entry : kWritten) {
        const RecorderPlan plan = RecorderPlanOf(entry.recorder);
        EXPECT_FALSE(plan.refused) << entry.plan;
        // Comparing parsed values ignores key order and spacing, so the expected text can be laid
        // out freely.
        EXPECT_EQ(Json::parse(plan.text), Json::parse(entry.plan));
        // The recorder's text is only a fragment, so it is wrapped as the one recorder of a plan
        // before the reader gets it. This catches text that matches the table but that the reader
        // would refuse.
        EXPECT_TRUE(std::holds_alternative<Plan>(ReadPlan("{\"recorders\": [" + plan.text + "]}"))) << entry.plan;
    }
}

// A field's message: its row (or none), its key and a piece of its text.
struct Refused {
    // The row counts from 0 and is empty for a field of the recorder itself. The key is the form's
    // own, so a disk size is "disk_gb" here, not the "size_gb" of the plan's disks object.
    Json recorder;
    std::optional<std::size_t> row;
    std::string_view key;
    std::string_view what;
};

const Json kCamera = {{"records", "camera"}, {"resolution", "4MP"}, {"fps", "15"}, {"codec", "h265"}};
// Works on a copy of kCamera, replacing the key if the row has it, as with "fps", or adding it, as
// with "recording_percent". The rest of the row stays valid, so the refusal is down to this one
// field.
Json CameraWith(std::string_view key, std::string_view text) {
    Json row = kCamera;
    row[std::string(key)] = text;
    return row;
}

// Besides single bad values, the cases fix which field gets the blame when several are involved. A
// count without a size blames the size; RAID 5 with no count, or with 2 disks, blames the count,
// since it needs 3. Resolution "other" without a size blames "size", not "resolution". The frame
// rate's upper bound follows the resolution: 60 for the 4MP camera, 30 for D1. At 12MP, 60 frames
// and a high scene, the rate is blamed for the bit rate estimated from it.
const Refused kRefused[] = {
    {Recorder({{"disk_gb", "4,000"}}, kBitRateRow), std::nullopt, "disk_gb",
     "type digits only, with no separator between them: 4000"},
    {Recorder({{"retention_days", "2,5"}}, kBitRateRow), std::nullopt, "retention_days",
     "type a decimal point, not a comma: 2.5"},
    {Recorder({{"disk_gb", "1e999"}}, kBitRateRow), std::nullopt, "disk_gb", "got \"1e999\""},
    {Recorder({{"disk_gb", "abc"}, {"disk_count", "2"}}, kBitRateRow), std::nullopt, "disk_gb", "got \"abc\""},
    {Recorder({{"disk_count", "2"}}, kBitRateRow), std::nullopt, "disk_gb", "give a whole number from 1 to"},
    {Recorder({{"disk_gb", "8000"}, {"raid", "5"}}, kBitRateRow), std::nullopt, "disk_count",
     "RAID 5 needs 3 disks at least"},
    {Recorder({{"disk_gb", "8000"}, {"raid", "5"}, {"disk_count", "2"}}, kBitRateRow), std::nullopt, "disk_count",
     "RAID 5 needs 3 disks at least, got 2"},
    {Recorder({{"max_incoming_mbps", "-1"}}, kBitRateRow), std::nullopt, "max_incoming_mbps", "got -1"},
    {Recorder({}, {{"records", "bit_rate"}, {"bit_rate_kbps", "200000"}}), 0, "bit_rate_kbps", "got 200000"},
    {Recorder({}, {{"records", "bit_rate"}}), 0, "bit_rate_kbps", "give a whole number from 32 to 100000"},
    {Recorder({}, CameraWith("recording_percent", "130")), 0, "recording_percent", "got 130"},
    {Recorder({}, CameraWith("count", "1,000")), 0, "count", "type digits only"},
    {Recorder({}, CameraWith("fps", "")), 0, "fps", "give a whole number from 1 to 60"},
    {Recorder({}, {{"records", "camera"}, {"resolution", "D1"}}), 0, "fps", "give a whole number from 1 to 30"},
    {Recorder({}, {{"records", "camera"}, {"resolution", "D1"}, {"fps", "45"}}), 0, "fps", "with the window's"},
    {Recorder({}, {{"records", "camera"}, {"resolution", "other"}, {"fps", "10"}, {"codec", "h264"}}), 0, "size",
     "give a camera's size"},
    {Recorder({}, {{"records", "camera"}, {"resolution", "other"}, {"size", "12x"}, {"fps", "10"}, {"codec", "h264"}}),
     0, "size", "got \"12x\""},
    {Recorder({}, {{"records", "camera"}, {"resolution", "12MP"}, {"fps", "60"}, {"codec", "h264"}, {"scene", "high"}}),
     0, "fps", "the camera's estimated bit rate"},
    {Recorder({}, CameraWith("count", "100001")), 0, "count", "got 100001"},
};

TEST(FormPlan, SaysEachMessageOfTheFieldToSetRight) {
    for (const Refused& entry : kRefused) {
        const RecorderPlan plan = RecorderPlanOf(entry.recorder);
        std::optional<FormMessage> message = plan.refused;
        // A refusal can come from two places. Either the form's own reading stops it and gives the
        // message at once, or the plan gets written and the reader refuses it, and MessageOf then
        // turns the reader's error into one about the form's field.
        if (!message) {
            const auto read = ReadPlan("{\"recorders\": [" + plan.text + "]}");
            // An ASSERT, because std::get on the next line throws if the reader accepted the plan
            // after all.
            ASSERT_TRUE(std::holds_alternative<PlanError>(read)) << plan.text;
            message = MessageOf(std::get<PlanError>(read), entry.recorder);
        }
        EXPECT_EQ(message->row, entry.row) << plan.text;
        EXPECT_EQ(message->key, entry.key) << plan.text;
        EXPECT_THAT(message->what, HasSubstr(entry.what)) << plan.text;
    }
}

// A recorder opened, as the form holds it: the disks' keys are the recorder's fields.
TEST(FormPlan, HoldsAnOpenedRecorderAsItsFields) {
    // The numbers are quoted because FormOf takes them as text, which is how "64.0" keeps its
    // spelling.
    const Json written = Json::parse(R"({"name": "Yard", "bays": "4",
        "disks": {"size_gb": "4000", "count": "3", "raid": "5", "hot_spares": "1"},
        "channels": [{"resolution": "2688x1520", "codec": "h264", "fps": "10"}, {"bit_rate_kbps": "64.0"}]})");
    // Opening reverses the writing: "size_gb" and "count" become "disk_gb" and "disk_count", and
    // "disks" turns into the mark "true". 2688x1520 goes to the size field under "other". The row
    // kind is not in the plan, so it follows from what the channel holds: a bit rate makes
    // "bit_rate", a resolution makes "camera".
    EXPECT_EQ(FormOf(written), Json::parse(R"({"values": {"name": "Yard", "bays": "4", "disks": "true",
        "disk_gb": "4000", "disk_count": "3", "raid": "5", "hot_spares": "1"},
        "rows": [{"values": {"records": "camera", "resolution": "other", "size": "2688x1520", "codec": "h264", "fps": "10"}},
                 {"values": {"records": "bit_rate", "bit_rate_kbps": "64.0"}}]})"));
}

// The plan's disk sizes typed in their field, as the plan writes them and
// as the reader reads them, or why they are refused.
TEST(FormPlan, ReadsTheDiskSizesTypedApartBySpacesOrCommas) {
    // `text` is the list as the plan would write it, `sizes` the numbers read from it, and
    // `refused` a piece of the message, empty when the list is accepted.
    struct Case {
        std::string_view typed;
        std::string_view text;
        std::vector<std::int32_t> sizes;
        std::string_view refused;
    };
    // The text keeps the typed order and spelling while the sizes come out as ascending whole
    // numbers, so 2e3 is last but one in the text and first, as 2000, in the sizes. Separators
    // alone give no sizes and no refusal. Units are not read here, unlike in the disk size field:
    // "4000 4 TB" splits into three entries and the third is refused.
    const Case cases[] = {
        {"", "", {}, ""},
        {" , ", "", {}, ""},
        {"4000, 8000", "[4000, 8000]", {4000, 8000}, ""},
        {"8000 4000,2e3\n10000.0", "[8000, 4000, 2e3, 10000.0]", {2000, 4000, 8000, 10000}, ""},
        {"4000, 4000", "[4000, 4000]", {}, "size 2: 4000 is given twice"},
        {"4000 4 TB", "[4000, 4, \"TB\"]", {}, "size 3: expected a whole number from 1"},
        {"0", "[0]", {}, "size 1: expected a whole number from 1"},
        {"4'000", "", {}, "type digits only, with no separator between them: 4000"},
    };
    for (const Case& entry : cases) {
        const DiskSizesRead read = DiskSizesOf(entry.typed);
        EXPECT_EQ(read.text, entry.text) << entry.typed;
        EXPECT_EQ(read.sizes, entry.sizes) << entry.typed;
        EXPECT_THAT(read.refused.value_or(""), HasSubstr(entry.refused)) << entry.typed;
        // An empty piece is found in any message, so the line above proves nothing for accepted
        // lists; this one checks that they have no refusal.
        EXPECT_EQ(read.refused.has_value(), !entry.refused.empty()) << entry.typed;
    }
    std::string tooMany;
    // The sizes run from 1000 to 65000 without a repeat, so a size given twice cannot be the
    // reason for the refusal.
    for (int size = 1; size <= 65; ++size) tooMany += std::to_string(size * 1000) + " ";
    EXPECT_TRUE(DiskSizesOf(tooMany).refused.has_value());
}

TEST(FormPlan, NamesTheFieldByItsLabel) {
    // The row counts from 0 in the message but from 1 in the words shown to the user, so row 1
    // reads "row 2".
    EXPECT_EQ(MessageJson({1, "recording_percent", "expected ..."}), Json({{"row", 1},
                                                                           {"key", "recording_percent"},
                                                                           {"label", "Recording (%)"},
                                                                           {"what", "expected ..."},
                                                                           {"fix", "fix Recording (%) in row 2"}}));
    EXPECT_EQ(MessageJson({std::nullopt, "disk_gb", "x"})["fix"], "fix Disk size (GB)");
    // With no key there is no label to name, so the advice falls back to the recorder as a whole.
    EXPECT_EQ(MessageJson({std::nullopt, "", "x"})["fix"], "fix the recorder");
}

}  // namespace
}  // namespace mondrel
