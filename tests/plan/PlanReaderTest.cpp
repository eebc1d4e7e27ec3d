/*
 * Gives ReadPlan JSON text and checks either the Plan it returns or the PlanError that takes its
 * place. PlanOf and ErrorOf unwrap the two outcomes, so a test states which one it wants by the
 * helper it calls. The first tests cover whole plans, defaults, camera estimates and numbers kept
 * as written. The parameterised suites then split the failures in three: text in a wide encoding
 * is refused without a place, broken JSON is reported by line and column, and sound JSON with a
 * wrong value is reported by path.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "plan/read/PlanReader.h"

namespace mondrel {
namespace {

using ::testing::HasSubstr;

// A plan that fails to read leaves a failure with its path and reason, and then std::get throws
// std::bad_variant_access, which ends the test there. Callers can therefore use the result without
// checking it.
Plan PlanOf(std::string_view json) {
    auto read = ReadPlan(json);
    if (const auto* error = std::get_if<PlanError>(&read)) ADD_FAILURE() << error->path << ": " << error->what;
    return std::get<Plan>(std::move(read));
}

// Unlike PlanOf this does not throw on the wrong outcome: a plan that reads after all is recorded
// as a failure and an empty PlanError comes back, so the caller's own expectations run on and may
// add failures of their own.
PlanError ErrorOf(std::string_view json) {
    auto read = ReadPlan(json);
    if (std::holds_alternative<Plan>(read)) {
        ADD_FAILURE() << "read as a plan: " << json;
        return {};
    }
    return std::get<PlanError>(std::move(read));
}

// Mixes channels that give a bit rate with one that gives a resolution and frame rate, and leaves
// out different keys, so values given and values filled in are checked side by side.
TEST(PlanReader, ReadsTheExample) {
    const Plan plan = PlanOf(R"({"recorders": [
      {"name": "Gate house", "disk_gb": 2000, "retention_days": 30,
       "channels": [
         {"name": "Entrance", "bit_rate_kbps": 2048, "audio": true},
         {"resolution": "CIF", "fps": 8},
         {"bit_rate_kbps": 1024, "audio": false, "count": 7}]}]})");
    // ASSERT rather than EXPECT, since the lines below index the list and must not run on an empty
    // one.
    ASSERT_EQ(plan.recorders.size(), 1u);
    const PlannedRecorder& recorder = plan.recorders[0];
    EXPECT_EQ(recorder.name, "Gate house");
    EXPECT_EQ(recorder.hddSize, 2000);
    EXPECT_EQ(recorder.retentionDays, 30.0);
    ASSERT_EQ(recorder.channels.size(), 3u);
    EXPECT_EQ(recorder.channels[0].name, "Entrance");
    EXPECT_EQ(recorder.channels[0].bitRate, 2048);
    EXPECT_EQ(recorder.channels[1].bitRate, 64);  // the first the window offers for CIF at 8 FPS
    EXPECT_TRUE(recorder.channels[1].audio);
    EXPECT_EQ(recorder.channels[1].name, std::nullopt);
    EXPECT_FALSE(recorder.channels[2].audio);
    // Seven channels alike stay one entry with a count; the list still has three entries, as
    // asserted above.
    EXPECT_EQ(recorder.channels[2].count, 7);
}

// Each recorder gives nothing but a bit rate, so everything else seen here is filled in.
TEST(PlanReader, FillsInTheWindowsDefaults) {
    const Plan plan =
        PlanOf(R"({"recorders": [{"channels": [{"bit_rate_kbps": 32}]}, {"channels": [{"bit_rate_kbps": 16384}]}]})");
    ASSERT_EQ(plan.recorders.size(), 2u);
    const PlannedRecorder& recorder = plan.recorders[0];
    // An absent name stays nullopt, and so does an absent retention, so that code using the plan
    // can tell "not given" from a value.
    EXPECT_EQ(recorder.name, std::nullopt);
    EXPECT_EQ(recorder.hddSize, 250);
    EXPECT_EQ(recorder.retentionDays, std::nullopt);
    EXPECT_TRUE(recorder.channels[0].audio);
    EXPECT_EQ(recorder.channels[0].count, 1);
    EXPECT_EQ(plan.recorders[1].channels[0].bitRate, 16384);
}

// The rate depends on both keys, so the reader can look it up only once it has the two: the last
// channel gives "fps" before "resolution" and still gets 80. CIF at 7 FPS gives 48, one frame
// below the 64 that ReadsTheExample expects at 8.
TEST(PlanReader, TakesTheFirstBitRateTheWindowOffersForResolutionAndFps) {
    const Plan plan = PlanOf(R"({"recorders": [{"channels": [
        {"resolution": "D1", "fps": 30}, {"resolution": "WHD1", "fps": 1}, {"resolution": "CIF", "fps": 7},
        {"fps": 3, "resolution": "WD1"}]}]})");
    std::vector<std::int32_t> bitRates;
    for (const PlannedChannel& channel : plan.recorders[0].channels) bitRates.push_back(channel.bitRate);
    EXPECT_EQ(bitRates, (std::vector<std::int32_t>{768, 32, 48, 80}));
}

TEST(PlanReader, EstimatesTheBitRateOfACameraFromItsSizeFpsCodecAndScene) {
    const Plan plan = PlanOf(R"({"recorders": [{"max_incoming_mbps": 61.9e0, "channels": [
        {"resolution": "4MP", "codec": "h265", "fps": 15, "scene": "medium", "count": 16},
        {"codec": "h264", "fps": 30, "resolution": "1080p"},
        {"resolution": "2688x1520", "codec": "h265", "fps": 20, "scene": "low"},
        {"bit_rate_kbps": 100000}]}]})");
    const PlannedRecorder& recorder = plan.recorders[0];
    EXPECT_EQ(recorder.maxIncomingMbps, 61.9);
    // The limit is kept twice, as a number and as the plan's own text, so 61.9e0 can be echoed
    // with its exponent.
    EXPECT_EQ(recorder.maxIncomingWritten, "61.9e0");
    ASSERT_EQ(recorder.channels.size(), 4u);
    const PlannedChannel& fourMp = recorder.channels[0];
    // The rate is that of one camera; the count of 16 is kept apart and not multiplied in.
    EXPECT_EQ(fourMp.bitRate, 3871);
    // Guards the dereferences below: camera is a pointer that is set for a camera's size and null
    // for a channel that gives its rate, as the last one does.
    ASSERT_NE(fourMp.camera, nullptr);
    EXPECT_EQ(fourMp.camera->resolution, "4MP");
    // The codec and the scene are held as indexes into kCodecs and kScenes, so comparing names
    // through the tables keeps the test independent of the order of their entries.
    EXPECT_EQ(kCodecs[fourMp.camera->codec].name, "h265");
    EXPECT_EQ(kScenes[fourMp.camera->scene].name, "medium");
    EXPECT_EQ(fourMp.camera->fps, 15);
    // Nothing of the channel before carries over: no scene given is a still one.
    EXPECT_EQ(recorder.channels[1].bitRate, 4355);
    EXPECT_EQ(kScenes[recorder.channels[1].camera->scene].name, "low");
    // 2688 x 1520 pixels at 20 FPS make 81,715,200 pixels a second, so 2860 Kbps is about 0.035
    // bits a pixel. The 1080p camera above, also at the low scene but with h264, has 62,208,000
    // pixels a second and 4355 Kbps, about 0.07 bits a pixel: twice as much.
    EXPECT_EQ(recorder.channels[2].bitRate, 2860);
    EXPECT_EQ(recorder.channels[2].camera->resolution, "2688x1520");
    // 100000 is the highest rate a plan may give; PlanValueErrors expects 100001 to be refused.
    EXPECT_EQ(recorder.channels[3].camera, nullptr);
}

// The "disk_gb" here is the largest a signed 32-bit number holds, and the single count of 100000
// uses up all that a recorder's channels may come to. PlanValueErrors expects one more of either
// to be refused.
TEST(PlanReader, AcceptsAnyPositiveRetentionAndUnicodeNames) {
    const Plan plan =
        PlanOf(R"({"recorders": [{"name": "Tor \u00d6st \"2\"", "retention_days": 0.5, "disk_gb": 2147483647,)"
               R"( "channels": [{"bit_rate_kbps": 64, "count": 100000}]}]})");
    EXPECT_EQ(plan.recorders[0].name, "Tor \xC3\x96st \"2\"");
    EXPECT_EQ(plan.recorders[0].retentionDays, 0.5);
    EXPECT_EQ(plan.recorders[0].hddSize, 2147483647);
    EXPECT_EQ(plan.recorders[0].channels[0].count, 100000);
}

// Each recorder leaves out something different: the first gives a RAID group and schedules, the
// second gives disks without a count, the third neither disks nor a schedule.
TEST(PlanReader, ReadsSchedulesAndDisksWithTheirDefaults) {
    const Plan plan = PlanOf(R"({"recorders": [
      {"disks": {"size_gb": 4000, "count": 8, "raid": "6"},
       "channels": [{"bit_rate_kbps": 4096, "hours_per_day": 12, "recording_percent": 3e1},
                    {"bit_rate_kbps": 64, "recording_percent": 0.5}]},
      {"disks": {"raid": "none", "size_gb": 7}, "channels": [{"bit_rate_kbps": 64, "hours_per_day": 24.0}]},
      {"channels": [{"bit_rate_kbps": 64}]}]})");
    ASSERT_EQ(plan.recorders.size(), 3u);
    const PlannedRecorder& raid6 = plan.recorders[0];
    EXPECT_EQ(raid6.hddSize, 4000);
    EXPECT_EQ(raid6.diskCount, 8);
    EXPECT_EQ(raid6.raid, RaidLevel::Raid6);
    EXPECT_TRUE(raid6.disksGiven);
    const PlannedChannel& scheduled = raid6.channels[0];
    // schedule is null when neither "hours_per_day" nor "recording_percent" is given, while
    // Schedule() can be called either way and then yields the defaults, as the last recorder of
    // this test shows. To learn whether the plan gave a schedule, ask the pointer.
    ASSERT_NE(scheduled.schedule, nullptr);
    EXPECT_EQ(scheduled.Schedule().hoursPerDay, 12.0);
    EXPECT_EQ(scheduled.Schedule().recordingPercent, 30.0);
    EXPECT_EQ(scheduled.Schedule().recordingPercentWritten, "3e1");  // echoed as the plan writes it
    EXPECT_EQ(raid6.channels[1].Schedule().hoursPerDay, 24.0);
    // One key is enough to make a schedule; the other takes its default together with the text
    // "24" for it, so the written form is there even when the plan did not write it.
    EXPECT_EQ(raid6.channels[1].Schedule().hoursPerDayWritten, "24");
    EXPECT_EQ(raid6.channels[1].Schedule().recordingPercent, 0.5);

    const PlannedRecorder& single = plan.recorders[1];
    EXPECT_EQ(single.hddSize, 7);
    EXPECT_EQ(single.diskCount, 1);
    EXPECT_EQ(single.raid, RaidLevel::None);
    // The value equals the default, yet the plan's own spelling wins over "24", and a schedule
    // that changes nothing still counts as given.
    EXPECT_EQ(single.channels[0].Schedule().hoursPerDayWritten, "24.0");
    EXPECT_NE(single.channels[0].schedule, nullptr);

    const PlannedRecorder& plain = plan.recorders[2];
    EXPECT_FALSE(plain.disksGiven);
    // One disk is assumed even without "disks", so the count cannot tell whether the plan gave
    // any; disksGiven can.
    EXPECT_EQ(plain.diskCount, 1);
    EXPECT_EQ(plain.channels[0].schedule, nullptr);
    EXPECT_EQ(plain.channels[0].Schedule().recordingPercentWritten, "100");
}

TEST(PlanReader, ReadsHotSparesTheWorkloadBaysAndTheSizesToBuyFrom) {
    const Plan plan = PlanOf(R"({"disk_sizes_gb": [8000, 4000, 1.2e4], "recorders": [
      {"bays": 12, "disks": {"size_gb": 4000, "count": 8, "raid": "6", "hot_spares": 2, "workload_tb_per_year": 550},
       "channels": [{"bit_rate_kbps": 4096}]},
      {"disks": {"size_gb": 4000}, "channels": [{"bit_rate_kbps": 64}]},
      {"channels": [{"bit_rate_kbps": 64}]}]})");
    // 1.2e4 counts as 12000, because a list entry follows the same rule for whole numbers as a
    // single value does.
    EXPECT_THAT(plan.DiskSizes(), ::testing::ElementsAre(4000, 8000, 12000));  // in ascending order
    const PlannedRecorder& spared = plan.recorders[0];
    EXPECT_EQ(spared.hotSpares, 2);
    EXPECT_EQ(spared.workload, 550);
    EXPECT_EQ(spared.bays, 12);
    // The first of these has "disks" with a size alone, the second no "disks" at all; the defaults
    // must not depend on which.
    for (const PlannedRecorder& plain : {plan.recorders[1], plan.recorders[2]}) {
        EXPECT_EQ(plain.hotSpares, 0);
        EXPECT_EQ(plain.workload, 180);
        // Bays have no default: a recorder that does not say how many it has stays nullopt.
        EXPECT_EQ(plain.bays, std::nullopt);
    }
    const Plan defaults = PlanOf(R"({"recorders": [{"channels": [{"bit_rate_kbps": 64}]}]})");
    // A plan without "disk_sizes_gb" still gets sizes from DiskSizes(): the built-in ones, in the
    // order of the constant.
    EXPECT_THAT(defaults.DiskSizes(), ::testing::ElementsAreArray(kDefaultDiskSizes));
}

// A message fits on a line of a terminal's width, give or take, and holds
// nothing a terminal would act on.
void ExpectOneShortLine(std::string_view what) {
    // The limit is in bytes, so a character such as … counts three times. On failure only the
    // first 300 bytes are printed, since the inputs that could break this run to millions.
    EXPECT_LT(what.size(), 300u) << what.substr(0, 300);
    // The cast matters where char is signed: without it each byte of a UTF-8 character, such as C3
    // 96, would be negative, compare below 0x20 and be taken for a control character.
    const auto control = std::find_if(what.begin(), what.end(),
                                      [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
    EXPECT_EQ(control, what.end()) << what.substr(0, 300);
}

// Texts far longer than any message may quote; kept for the whole run, as
// the cases point into them.
const std::string kMillionDigits = std::string(1000000, '9');
// Built from kMillionDigits, so it must come after it: such objects are initialised in the order
// they are defined. The digits start at column 35 and end at column 34 + 1000000 = 1000034, the
// column that the MillionDigits case expects.
const std::string kLongNumber = R"({"recorders": [{"retention_days": )" + kMillionDigits + "}]}";
// The text stops at the control character, with the string and the brackets still open. The
// opening quote is column 25, so the letters run to column 10000025 and \x01 is at 10000026, which
// is where the error must point.
const std::string kLongNameEndingInAControlCharacter =
    R"({"recorders": [{"name": ")" + std::string(10000000, 'a') + "\x01";

// A literal as a whole, NUL bytes included.
template <std::size_t N>
constexpr std::string_view Whole(const char (&text)[N]) {
    // N counts the terminator that the compiler adds, hence N - 1. Turning the literal into a view
    // through a plain pointer would end it at the first NUL, and the NulInAString case would give
    // the reader only the text up to the "a".
    return {text, N - 1};
}

// Python and JavaScript write an integral float as 64.0 or 6.4e1.
class IntegralNumbers : public ::testing::TestWithParam<const char*> {};

// One spelling goes into a disk size, a bit rate and a count at once, since each has its own
// limits; 64 lies within all three.
TEST_P(IntegralNumbers, StandForWholeNumbers) {
    const std::string written = GetParam();
    const Plan plan = PlanOf(R"({"recorders": [{"disk_gb": )" + written + ", " + R"("channels": [{"bit_rate_kbps": )" +
                             written + R"(, "count": )" + written + "}, " + R"({"resolution": "CIF", "fps": 8.0}]}]})");
    const PlannedRecorder& recorder = plan.recorders[0];
    EXPECT_EQ(recorder.hddSize, 64);
    EXPECT_EQ(recorder.channels[0].bitRate, 64);
    EXPECT_EQ(recorder.channels[0].count, 64);
    EXPECT_EQ(recorder.channels[1].bitRate, 64);  // the first the window offers for CIF at 8 FPS
}

// Whether a number is whole depends on its value and not on a point or exponent: 640e-1 and
// 6400000e-5 both come to 64. Spellings that leave a fraction, such as 6.45e1, are among the
// refusals in PlanValueErrors.
INSTANTIATE_TEST_SUITE_P(Written, IntegralNumbers,
                         ::testing::Values("64", "64.0", "64.000", "6.4e1", "640e-1", "0.064E+3", "6400000e-5"));

struct RetentionCase {
    const char* written;
    double days;
};

class RetentionTargets : public ::testing::TestWithParam<RetentionCase> {};

TEST_P(RetentionTargets, KeepTheirDigitsAsWritten) {
    const RetentionCase& c = GetParam();
    const Plan plan = PlanOf(R"({"recorders": [{"retention_days": )" + std::string(c.written) +
                             R"(, "channels": [{"bit_rate_kbps": 64}]}]})");
    // Digits are compared as text: 30.50 must not come back as 30.5, nor 1E+2 as 100. For
    // 18446744073709551615 the nearest double is one higher, so only the text still holds the
    // number the plan gave.
    EXPECT_EQ(plan.recorders[0].retentionWritten, c.written);
    EXPECT_EQ(plan.recorders[0].retentionDays, c.days);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Written, RetentionTargets, ::testing::Values(
    RetentionCase{"30", 30.0}, RetentionCase{"100000", 100000.0}, RetentionCase{"30.5", 30.5},
    RetentionCase{"0.5", 0.5}, RetentionCase{"1e5", 1e5}, RetentionCase{"1E+2", 100.0}, RetentionCase{"30.50", 30.5},
    RetentionCase{"18446744073709551615", 18446744073709551615.0},
    RetentionCase{"100000000000000000000000", 1e23}));
// clang-format on

// `ascii` as UTF-16 or UTF-32 would write it, each character `width` bytes.
std::string Widened(std::string_view ascii, std::size_t width, bool bigEndian) {
    std::string wide;
    for (const char c : ascii) {
        std::string unit(width, '\0');
        // Works for ASCII alone, where one byte holds the character and the rest of the unit is
        // zero: with width 2, '{' becomes 7B 00, or 00 7B when bigEndian.
        unit[bigEndian ? width - 1 : 0] = c;
        wide += unit;
    }
    return wide;
}

struct EncodingCase {
    // The lambda at the end of the instantiation makes this part of the test's name, and
    // GoogleTest accepts there only letters, digits and underscores, each name once in its suite.
    const char* name;
    // A std::string and not a pointer, because widened text is full of zero bytes and its length
    // must travel with it.
    std::string text;
    const char* what;
};

class WideEncodings : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(WideEncodings, AreRefusedAsAWhole) {
    const EncodingCase& c = GetParam();
    const PlanError error = ErrorOf(c.text);
    // No single place is to blame when all of the text is in the wrong encoding, so the error has
    // neither a position nor a path.
    EXPECT_EQ(error.position, std::nullopt);
    EXPECT_EQ(error.path, "");
    EXPECT_EQ(error.what, c.what);
}

// Holds just what the reader insists on: one recorder with one channel that gives its bit rate.
// ReadsAPlanWithTheUtf8Mark reads the same text as UTF-8, so in the cases below the encoding alone
// causes the refusal.
const std::string kSmallPlan = R"({"recorders": [{"channels": [{"bit_rate_kbps": 64}]}]})";
constexpr const char* kUtf16 = "the plan is not UTF-8 (it looks like UTF-16)";
// The UTF-32 little-endian mark FF FE 00 00 begins with the UTF-16 one, FF FE, so a reader that
// tried the shorter mark first would give the wrong message; Utf32LittleEndianWithMark catches
// that.
constexpr const char* kUtf32 = "the plan is not UTF-8 (it looks like UTF-32)";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, WideEncodings, ::testing::Values(
    EncodingCase{"Utf16LittleEndian", Widened(kSmallPlan, 2, false), kUtf16},
    EncodingCase{"Utf16BigEndian", Widened(kSmallPlan, 2, true), kUtf16},
    EncodingCase{"Utf16LittleEndianWithMark", "\xFF\xFE" + Widened(kSmallPlan, 2, false), kUtf16},
    EncodingCase{"Utf16BigEndianWithMark", "\xFE\xFF" + Widened(kSmallPlan, 2, true), kUtf16},
    EncodingCase{"Utf16OfOneCharacter", Widened("7", 2, false), kUtf16},
    EncodingCase{"Utf16LittleEndianLeadingSpace", Widened(" \n" + kSmallPlan, 2, false), kUtf16},
    EncodingCase{"Utf32LittleEndian", Widened(kSmallPlan, 4, false), kUtf32},
    EncodingCase{"Utf32BigEndian", Widened(kSmallPlan, 4, true), kUtf32},
    EncodingCase{"Utf32LittleEndianWithMark", std::string("\xFF\xFE\0\0", 4) + Widened(kSmallPlan, 4, false), kUtf32},
    EncodingCase{"Utf32BigEndianWithMark", std::string("\0\0\xFE\xFF", 4) + Widened(kSmallPlan, 4, true), kUtf32}),
    [](const auto& tested) { return std::string(tested.param.name); });
// clang-format on

TEST(PlanReader, ReadsAPlanWithTheUtf8Mark) {
    // The three bytes of the mark are dropped and not taken for the start of the JSON, which would
    // make the text a syntax error.
    EXPECT_EQ(PlanOf("\xEF\xBB\xBF" + kSmallPlan).recorders[0].channels[0].bitRate, 64);
}

struct SyntaxCase {
    const char* name;
    // A view, so that the texts of millions of characters are not copied and embedded NULs are
    // counted in the length. What it points to must outlive the tests, as literals and the
    // constants above do.
    std::string_view json;
    // Lines and columns count from 1, and columns count characters, not bytes. In
    // ColumnsCountCharacters 30 characters stand before the x, two of them an Ö of two bytes, and
    // the column is 31 where bytes would give 33. At the end of input the column is one past the
    // last character: the 15 characters of Unclosed give 16.
    std::size_t line;
    std::size_t column;
    const char* reason;
};

class PlanSyntaxErrors : public ::testing::TestWithParam<SyntaxCase> {};

// For a number that overflows, the column is that of its last character: 1e400 in NumberTooLarge
// starts at 35 and is reported at 39. A character that cannot start a value is reported where it
// stands, as the G of Gate in BareWord at column 14.
TEST_P(PlanSyntaxErrors, SayWhereTheTextStopsBeingJson) {
    const SyntaxCase& c = GetParam();
    const PlanError error = ErrorOf(c.json);
    // Stops here when there is no position, as the next two lines dereference it; the message is
    // printed to show which other error came instead.
    ASSERT_TRUE(error.position.has_value()) << error.what;
    EXPECT_EQ(error.position->line, c.line);
    EXPECT_EQ(error.position->column, c.column);
    // A text that is not JSON has no values to name, so the path stays empty and the position does
    // its work.
    EXPECT_EQ(error.path, "");
    EXPECT_THAT(error.what, HasSubstr(c.reason));
    // The JSON library opens its exception texts with a tag of this form, which must be gone from
    // what a user reads.
    EXPECT_THAT(error.what, ::testing::Not(HasSubstr("json.exception")));
    ExpectOneShortLine(error.what);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, PlanSyntaxErrors, ::testing::Values(
    SyntaxCase{"Empty", "", 1, 1, "unexpected end of input"},
    SyntaxCase{"Unclosed", "{\"recorders\": [", 1, 16, "unexpected end of input"},
    SyntaxCase{"MissingComma", "{\"recorders\": [\n  {\"channels\": [{\"bit_rate_kbps\": 64}]}\n  {}]}", 3, 3, "unexpected '{'"},
    SyntaxCase{"BareWord", "{\"recorders\": [\n\n    {\"name\": Gate}]}", 3, 14, "invalid literal"},
    SyntaxCase{"ColumnsCountCharacters", "{\"recorders\": [{\"name\": \"\xC3\x96\xC3\x96\", x", 1, 31, "invalid literal"},
    SyntaxCase{"TrailingText", "{\"recorders\": [{\"channels\": [{\"bit_rate_kbps\": 64}]}]} x", 1, 56, "expected end of input"},
    SyntaxCase{"BrokenUtf8", "{\"recorders\": [{\"name\": \"\xFF\"}]}", 1, 26, "ill-formed UTF-8 byte; last read: '\"\\xFF'"},
    SyntaxCase{"BrokenUtf8OutsideAString", "{\"recorders\": \xFF}", 1, 15, "invalid literal; last read: '\"recorders\": \\xFF'"},
    SyntaxCase{"ControlCharacterAfterAnAccent", "{\"recorders\": [{\"name\": \"\xC3\x96\x1B[31m\"}]}", 1, 27,
               "last read: '\"\xC3\x96\\x1B'"},
    SyntaxCase{"LongStringEndingInAControlCharacter", kLongNameEndingInAControlCharacter, 1, 10000026,
               "must be escaped to \\u0001; last read: '…aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\\x01'"},
    SyntaxCase{"MillionDigits", kLongNumber, 1, 1000034,
               "number overflow parsing '999999999999999999999999999999999999999999999999999999999999…'"},
    SyntaxCase{"HugeExponent", "{\"recorders\": [{\"channels\": [{\"bit_rate_kbps\": 1e999999}]}]}", 1, 55, "number overflow parsing '1e999999'"},
    SyntaxCase{"NulAfterThePlan", Whole("{\"recorders\": [{\"channels\": [{\"bit_rate_kbps\": 64}]}]}\0 x"), 1, 55,
               "syntax error - unexpected '\\x00' (a NUL byte)"},
    SyntaxCase{"NulInAString", Whole("{\"recorders\": [{\"name\": \"a\0b\"}]}"), 1, 27, "unexpected '\\x00' (a NUL byte)"},
    SyntaxCase{"NulOnALaterLine", Whole("{\"recorders\":\n  [\0]}"), 2, 4, "unexpected '\\x00' (a NUL byte)"},
    SyntaxCase{"Comment", "// plan\n{}", 1, 1, "invalid literal"},
    SyntaxCase{"NumberTooLarge", "{\"recorders\": [{\"retention_days\": 1e400}]}", 1, 39, "number overflow"}),
    [](const auto& tested) { return std::string(tested.param.name); });
// clang-format on

struct ValueCase {
    const char* name;
    // Owned, as Third builds its texts while the cases are being made and a view of such a
    // temporary would dangle.
    std::string json;
    // An unknown or repeated key is reported at the object that holds it, a value that is out of
    // range or of the wrong kind at the value: "diskgb" gives recorders[2], a "disk_gb" of 0 gives
    // recorders[2].disk_gb. It is empty for the plan itself.
    const char* path;
    const char* what;
};

class PlanValueErrors : public ::testing::TestWithParam<ValueCase> {};

// Some cases hold two faults, which pins the order of the checks: HddSizeAsLongText has no
// "channels" either, yet the bad size is what must be reported, so a missing key may be looked for
// only after the values have been read.
TEST_P(PlanValueErrors, SayWhichValueIsWrongAndWhy) {
    const ValueCase& c = GetParam();
    const PlanError error = ErrorOf(c.json);
    // The text parsed as JSON, so the error is found by path; a position here would mean that the
    // parser had objected instead.
    EXPECT_FALSE(error.position.has_value());
    EXPECT_EQ(error.path, c.path);
    // Compared whole, so a change to the wording, a limit or the list of known keys in the reader
    // has to be made in these cases as well.
    EXPECT_EQ(error.what, c.what);
    ExpectOneShortLine(error.what);
}

// A plan whose third recorder is `recorder`: the paths count the ones before.
std::string Third(std::string_view recorder) {
    // The channel lists before it hold one and two entries, so an index that ran on from one
    // recorder to the next would show as a wrong path. The text is inserted as it is and need not
    // be an object: "7" is one of the cases.
    return R"({"recorders": [{"channels": [{"bit_rate_kbps": 64}]}, )"
           R"({"channels": [{"bit_rate_kbps": 64}, {"bit_rate_kbps": 64}]}, )" +
           std::string(recorder) + "]}";
}

// "1, 2, ..., count": that many disk sizes, each once.
std::string DiskSizes(int count) {
    std::string list;
    // DiskSizes(3) gives "1, 2, 3"; no comma goes before the first. The sizes must differ, or a
    // repeat would be a fault of its own: with 65 of them the error is at index 64, the first past
    // the 64 allowed.
    for (int size = 1; size <= count; ++size) list += (size > 1 ? ", " : "") + std::to_string(size);
    return list;
}

// A macro because it is spliced between string literals, which the compiler joins into one; a
// constant could not be joined that way, and `what` is a plain pointer that would not own a string
// built at run time.
#define CAMERA_SIZES "720p, 1080p, 2MP, 3MP, 4MP, 5MP, 6MP, 8MP, 4K, 12MP, or WIDTHxHEIGHT (16 to 16384 each)"

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, PlanValueErrors, ::testing::Values(
    ValueCase{"BitRateTooHigh", Third(R"({"channels": [{"bit_rate_kbps": 64}, {"bit_rate_kbps": 100001}]})"),
              "recorders[2].channels[1].bit_rate_kbps", "expected a whole number from 32 to 100000, got 100001"},
    ValueCase{"BitRateTooLow", Third(R"({"channels": [{"bit_rate_kbps": 31}]})"),
              "recorders[2].channels[0].bit_rate_kbps", "expected a whole number from 32 to 100000, got 31"},
    ValueCase{"BitRateWithDecimals", Third(R"({"channels": [{"bit_rate_kbps": 64.5}]})"),
              "recorders[2].channels[0].bit_rate_kbps", "expected a whole number from 32 to 100000, got 64.5"},
    ValueCase{"BitRateWithDecimalsBeyondADouble", Third(R"({"channels": [{"bit_rate_kbps": 64.000000000000000001}]})"),
              "recorders[2].channels[0].bit_rate_kbps",
              "expected a whole number from 32 to 100000, got 64.000000000000000001"},
    ValueCase{"BitRateWithDecimalsAndExponent", Third(R"({"channels": [{"bit_rate_kbps": 6.45e1}]})"),
              "recorders[2].channels[0].bit_rate_kbps", "expected a whole number from 32 to 100000, got 6.45e1"},
    ValueCase{"BitRateBelowADouble", Third(R"({"channels": [{"bit_rate_kbps": 1e-999999}]})"),
              "recorders[2].channels[0].bit_rate_kbps", "expected a whole number from 32 to 100000, got 1e-999999"},
    ValueCase{"BitRateWholeButBeyond64Bits", Third(R"({"channels": [{"bit_rate_kbps": 1.5e300}]})"),
              "recorders[2].channels[0].bit_rate_kbps", "expected a whole number from 32 to 100000, got 1.5e300"},
    ValueCase{"BitRateWholeButNegative", Third(R"({"channels": [{"bit_rate_kbps": -6.4e1}]})"),
              "recorders[2].channels[0].bit_rate_kbps", "expected a whole number from 32 to 100000, got -6.4e1"},
    ValueCase{"CountZeroWithAHugeExponent", Third(R"({"channels": [{"bit_rate_kbps": 64, "count": 0e99999999999999999999}]})"),
              "recorders[2].channels[0].count", "expected a whole number from 1 to 100000, got 0e99999999999999999999"},
    ValueCase{"BitRateOfAMillionDigits", Third(R"({"channels": [{"bit_rate_kbps": 0.)" + std::string(1000000, '0') + "1}]}"),
              "recorders[2].channels[0].bit_rate_kbps",
              "expected a whole number from 32 to 100000, got 0.0000000000000000000000000000000000000000000000000000000000…"},
    ValueCase{"HddSizeAsLongText", Third(R"({"disk_gb": ")" + std::string(100, 'x') + R"("})"),
              "recorders[2].disk_gb",
              "expected a whole number from 1 to 2147483647, got \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…\""},
    ValueCase{"BitRateAsText", Third(R"({"channels": [{"bit_rate_kbps": "64"}]})"),
              "recorders[2].channels[0].bit_rate_kbps", "expected a whole number from 32 to 100000, got \"64\""},
    ValueCase{"BitRateBeyond64Bits", Third(R"({"channels": [{"bit_rate_kbps": 18446744073709551616}]})"),
              "recorders[2].channels[0].bit_rate_kbps",
              "expected a whole number from 32 to 100000, got 18446744073709551616"},
    ValueCase{"HddSizeZero", Third(R"({"disk_gb": 0, "channels": [{"bit_rate_kbps": 64}]})"),
              "recorders[2].disk_gb", "expected a whole number from 1 to 2147483647, got 0"},
    ValueCase{"HddSizeBeyond32Bits", Third(R"({"disk_gb": 2147483648, "channels": [{"bit_rate_kbps": 64}]})"),
              "recorders[2].disk_gb", "expected a whole number from 1 to 2147483647, got 2147483648"},
    ValueCase{"RetentionZero", Third(R"({"retention_days": 0, "channels": [{"bit_rate_kbps": 64}]})"),
              "recorders[2].retention_days", "expected a number above 0, got 0"},
    ValueCase{"RetentionNull", Third(R"({"retention_days": null, "channels": [{"bit_rate_kbps": 64}]})"),
              "recorders[2].retention_days", "expected a number above 0, got null"},
    ValueCase{"FpsBeyondTheWindows", Third(R"({"channels": [{"resolution": "D1", "fps": 31}]})"),
              "recorders[2].channels[0].fps", "expected a whole number from 1 to 30 with the window's resolution \"D1\", got 31"},
    ValueCase{"FpsBeyondACamerasWhereverItStands", Third(R"({"channels": [{"fps": 61, "resolution": "4MP", "codec": "h264"}]})"),
              "recorders[2].channels[0].fps", "expected a whole number from 1 to 60, got 61"},
    ValueCase{"ResolutionInLowerCase", Third(R"({"channels": [{"resolution": "cif", "fps": 8}]})"),
              "recorders[2].channels[0].resolution",
              "expected one of D1, HD1, CIF, WD1, WHD1, WCIF, or a camera's size: " CAMERA_SIZES ", got \"cif\"; did you mean \"CIF\"?"},
    ValueCase{"CameraSizeInLowerCase", Third(R"({"channels": [{"resolution": "4mp", "fps": 8, "codec": "h264"}]})"),
              "recorders[2].channels[0].resolution",
              "expected one of D1, HD1, CIF, WD1, WHD1, WCIF, or a camera's size: " CAMERA_SIZES ", got \"4mp\"; did you mean \"4MP\"?"},
    ValueCase{"ResolutionUnknown", Third(R"({"channels": [{"resolution": "2.5K", "fps": 8}]})"),
              "recorders[2].channels[0].resolution",
              "expected one of D1, HD1, CIF, WD1, WHD1, WCIF, or a camera's size: " CAMERA_SIZES ", got \"2.5K\""},
    ValueCase{"CameraSizeWithAnUpperCaseX", Third(R"({"channels": [{"resolution": "2688X1520", "fps": 8, "codec": "h264"}]})"),
              "recorders[2].channels[0].resolution",
              "expected one of D1, HD1, CIF, WD1, WHD1, WCIF, or a camera's size: " CAMERA_SIZES ", got \"2688X1520\""},
    ValueCase{"CameraSizeTooSmall", Third(R"({"channels": [{"resolution": "15x16", "fps": 8, "codec": "h264"}]})"),
              "recorders[2].channels[0].resolution",
              "expected one of D1, HD1, CIF, WD1, WHD1, WCIF, or a camera's size: " CAMERA_SIZES ", got \"15x16\""},
    // The camera's keys: each only with a camera's size, and the codec always with one.
    ValueCase{"CodecWithTheWindowsResolution", Third(R"({"channels": [{"resolution": "D1", "fps": 8, "codec": "h264"}]})"),
              "recorders[2].channels[0].codec",
              "\"codec\" goes only with a camera's size in \"resolution\" (such as \"4MP\"), not with the window's resolution \"D1\""},
    ValueCase{"CodecWithABitRate", Third(R"({"channels": [{"codec": "h265", "bit_rate_kbps": 64}]})"),
              "recorders[2].channels[0].codec",
              "\"codec\" goes only with a camera's size in \"resolution\" (such as \"4MP\"), not with \"bit_rate_kbps\""},
    ValueCase{"SceneWithABitRate", Third(R"({"channels": [{"bit_rate_kbps": 64, "scene": "low"}]})"),
              "recorders[2].channels[0].scene",
              "\"scene\" goes only with a camera's size in \"resolution\" (such as \"4MP\"), not with \"bit_rate_kbps\""},
    ValueCase{"SceneWithTheWindowsResolution", Third(R"({"channels": [{"scene": "high", "resolution": "CIF", "fps": 8}]})"),
              "recorders[2].channels[0].scene",
              "\"scene\" goes only with a camera's size in \"resolution\" (such as \"4MP\"), not with the window's resolution \"CIF\""},
    ValueCase{"CameraWithoutCodec", Third(R"({"channels": [{"resolution": "4MP", "fps": 15, "scene": "medium"}]})"),
              "recorders[2].channels[0]", "a camera's size in \"resolution\" needs \"codec\" beside it: one of \"h264\", \"h265\""},
    ValueCase{"CodecInCapitals", Third(R"({"channels": [{"resolution": "4MP", "fps": 15, "codec": "H.265"}]})"),
              "recorders[2].channels[0].codec", "expected one of \"h264\", \"h265\", got \"H.265\"; did you mean \"h265\"?"},
    ValueCase{"SceneUnknown", Third(R"({"channels": [{"resolution": "4MP", "fps": 15, "codec": "h264", "scene": "busy"}]})"),
              "recorders[2].channels[0].scene", "expected one of \"low\", \"medium\", \"high\", got \"busy\""},
    ValueCase{"CameraEstimateBeyondAPlansMost", Third(R"({"channels": [{"resolution": "12MP", "fps": 30, "codec": "h264", "scene": "high"}]})"),
              "recorders[2].channels[0]",
              "the camera's estimated bit rate, 100800 Kbps, is above 100000, the most a plan may give"},
    ValueCase{"MaxIncomingZero", Third(R"({"max_incoming_mbps": 0, "channels": [{"bit_rate_kbps": 64}]})"),
              "recorders[2].max_incoming_mbps", "expected a number above 0, got 0"},
    ValueCase{"AudioAsNumber", Third(R"({"channels": [{"bit_rate_kbps": 64, "audio": 1}]})"),
              "recorders[2].channels[0].audio", "expected true or false, got 1"},
    ValueCase{"NameAsNumber", Third(R"({"name": 7, "channels": [{"bit_rate_kbps": 64}]})"),
              "recorders[2].name", "expected a string, got 7"},
    ValueCase{"CountZero", Third(R"({"channels": [{"bit_rate_kbps": 64, "count": 0}]})"),
              "recorders[2].channels[0].count", "expected a whole number from 1 to 100000, got 0"},
    ValueCase{"TooManyChannels", Third(R"({"channels": [{"bit_rate_kbps": 64, "count": 99999}, {"bit_rate_kbps": 64, "count": 2}]})"),
              "recorders[2].channels[1]",
              "the recorder's channels come to more than 100000, the most a plan may give"},
    ValueCase{"UnknownKeyNearAKnownOne", Third(R"({"channels": [{"bitrate_kbps": 64}]})"),
              "recorders[2].channels[0]", "unknown key \"bitrate_kbps\"; did you mean \"bit_rate_kbps\"?"},
    ValueCase{"UnknownKeyWithoutItsUnderscore", Third(R"({"diskgb": 500, "channels": [{"bit_rate_kbps": 64}]})"),
              "recorders[2]", "unknown key \"diskgb\"; did you mean \"disk_gb\"?"},
    ValueCase{"UnknownKeyFarFromAll", Third(R"({"hdd": 500, "channels": [{"bit_rate_kbps": 64}]})"),
              "recorders[2]", "unknown key \"hdd\" (known keys: name, disk_gb, disks, bays, retention_days, max_incoming_mbps, channels)"},
    ValueCase{"UnknownKeyWithControlCharacters", Third(R"({"\u00d6\u001b[31m\u0085\"\\": 1})"), "recorders[2]",
              "unknown key \"\xC3\x96\\x1B[31m\\xC2\\x85\\\"\\\\\" (known keys: name, disk_gb, disks, bays, retention_days, max_incoming_mbps, channels)"},
    ValueCase{"UnknownKeyLong", Third(R"({")" + std::string(1000, 'k') + R"(": 1})"), "recorders[2]",
              "unknown key \"kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk…\" "
              "(known keys: name, disk_gb, disks, bays, retention_days, max_incoming_mbps, channels)"},
    ValueCase{"UnknownKeyInThePlan", R"({"recorder": []})", "", "unknown key \"recorder\"; did you mean \"recorders\"?"},
    ValueCase{"KeyTwice", Third(R"({"channels": [{"bit_rate_kbps": 64, "audio": true, "audio": false}]})"),
              "recorders[2].channels[0]", "\"audio\" is given twice"},
    ValueCase{"NoRecorders", R"({"recorders": []})", "recorders",
              "the list is empty: a plan needs a recorder at least"},
    ValueCase{"NoChannels", Third(R"({"channels": []})"), "recorders[2].channels",
              "the list is empty: a recorder needs a channel at least"},
    ValueCase{"RecorderWithoutChannels", Third(R"({"name": "x"})"), "recorders[2]", "a recorder needs \"channels\""},
    ValueCase{"PlanWithoutRecorders", "{}", "", "a plan needs \"recorders\""},
    ValueCase{"PlanNotAnObject", "[]", "", "expected an object with \"recorders\", got a list"},
    ValueCase{"RecordersNotAList", R"({"recorders": {}})", "recorders", "expected a list of recorders, got an object"},
    ValueCase{"RecorderNotAnObject", Third("7"), "recorders[2]", "expected an object for each recorder, got 7"},
    ValueCase{"ChannelNotAnObject", Third(R"({"channels": [[]]})"), "recorders[2].channels[0]",
              "expected an object for each channel, got a list"},
    ValueCase{"ChannelWithoutBitRate", Third(R"({"channels": [{"audio": false}]})"), "recorders[2].channels[0]",
              "a channel needs \"bit_rate_kbps\", or \"resolution\" and \"fps\""},
    ValueCase{"ResolutionWithoutFps", Third(R"({"channels": [{"resolution": "D1"}]})"), "recorders[2].channels[0]",
              "\"resolution\" needs \"fps\" beside it"},
    ValueCase{"FpsWithoutResolution", Third(R"({"channels": [{"fps": 8}]})"), "recorders[2].channels[0]",
              "\"fps\" needs \"resolution\" beside it"},
    ValueCase{"BitRateAndResolution", Third(R"({"channels": [{"bit_rate_kbps": 64, "resolution": "D1", "fps": 8}]})"),
              "recorders[2].channels[0]", "give either \"bit_rate_kbps\" or \"resolution\" and \"fps\", not both"},
    // Schedules and disks.
    ValueCase{"HoursPerDayZero", Third(R"({"channels": [{"bit_rate_kbps": 64, "hours_per_day": 0}]})"),
              "recorders[2].channels[0].hours_per_day", "expected a number above 0 and at most 24, got 0"},
    ValueCase{"HoursPerDayAboveADay", Third(R"({"channels": [{"bit_rate_kbps": 64, "hours_per_day": 24.5}]})"),
              "recorders[2].channels[0].hours_per_day", "expected a number above 0 and at most 24, got 24.5"},
    ValueCase{"HoursPerDayAsText", Third(R"({"channels": [{"bit_rate_kbps": 64, "hours_per_day": "12"}]})"),
              "recorders[2].channels[0].hours_per_day", "expected a number above 0 and at most 24, got \"12\""},
    ValueCase{"RecordingPercentNegative", Third(R"({"channels": [{"bit_rate_kbps": 64, "recording_percent": -30}]})"),
              "recorders[2].channels[0].recording_percent", "expected a number above 0 and at most 100, got -30"},
    ValueCase{"RecordingPercentAsAFraction", Third(R"({"channels": [{"bit_rate_kbps": 64, "recording_percent": 100.5}]})"),
              "recorders[2].channels[0].recording_percent", "expected a number above 0 and at most 100, got 100.5"},
    ValueCase{"DiskGbAndDisks", Third(R"({"disk_gb": 500, "disks": {"size_gb": 500}, "channels": [{"bit_rate_kbps": 64}]})"),
              "recorders[2]", "give either \"disk_gb\" or \"disks\", not both"},
    ValueCase{"DisksAsNumber", Third(R"({"disks": 4, "channels": [{"bit_rate_kbps": 64}]})"), "recorders[2].disks",
              "expected an object such as {\"size_gb\": 4000, \"count\": 8, \"raid\": \"6\"}, got 4"},
    ValueCase{"DisksAsList", Third(R"({"disks": [500, 500], "channels": [{"bit_rate_kbps": 64}]})"), "recorders[2].disks",
              "expected an object such as {\"size_gb\": 4000, \"count\": 8, \"raid\": \"6\"}, got a list"},
    ValueCase{"DisksWithoutSize", Third(R"({"disks": {"count": 4}, "channels": [{"bit_rate_kbps": 64}]})"),
              "recorders[2].disks", "\"disks\" needs \"size_gb\""},
    ValueCase{"DiskSizeZero", Third(R"({"disks": {"size_gb": 0}, "channels": [{"bit_rate_kbps": 64}]})"),
              "recorders[2].disks.size_gb", "expected a whole number from 1 to 2147483647, got 0"},
    ValueCase{"DiskCountBeyondTheMost", Third(R"({"disks": {"size_gb": 500, "count": 10001}, "channels": [{"bit_rate_kbps": 64}]})"),
              "recorders[2].disks.count", "expected a whole number from 1 to 10000, got 10001"},
    ValueCase{"DiskKeyUnknown", Third(R"({"disks": {"size_gb": 500, "level": "5"}, "channels": [{"bit_rate_kbps": 64}]})"),
              "recorders[2].disks", "unknown key \"level\" (known keys: size_gb, count, raid, hot_spares, workload_tb_per_year)"},
    ValueCase{"RaidUnknown", Third(R"({"disks": {"size_gb": 500, "raid": "50"}, "channels": [{"bit_rate_kbps": 64}]})"),
              "recorders[2].disks.raid", "expected one of \"none\", \"0\", \"1\", \"5\", \"6\", \"10\", got \"50\""},
    ValueCase{"RaidAsNumber", Third(R"({"disks": {"size_gb": 500, "raid": 5}, "channels": [{"bit_rate_kbps": 64}]})"),
              "recorders[2].disks.raid",
              "expected one of \"none\", \"0\", \"1\", \"5\", \"6\", \"10\", got 5; write it as a string, \"5\""},
    ValueCase{"Raid1OfOneDisk", Third(R"({"disks": {"size_gb": 500, "count": 1, "raid": "1"}, "channels": [{"bit_rate_kbps": 64}]})"),
              "recorders[2].disks.count", "RAID 1 needs 2 disks at least, got 1"},
    ValueCase{"Raid5OfTwoDisks", Third(R"({"disks": {"raid": "5", "size_gb": 500, "count": 2}, "channels": [{"bit_rate_kbps": 64}]})"),
              "recorders[2].disks.count", "RAID 5 needs 3 disks at least, got 2"},
    ValueCase{"Raid6OfThreeDisks", Third(R"({"disks": {"size_gb": 500, "count": 3, "raid": "6"}, "channels": [{"bit_rate_kbps": 64}]})"),
              "recorders[2].disks.count", "RAID 6 needs 4 disks at least, got 3"},
    ValueCase{"Raid10OfAnOddCount", Third(R"({"disks": {"size_gb": 500, "count": 5, "raid": "10"}, "channels": [{"bit_rate_kbps": 64}]})"),
              "recorders[2].disks.count", "RAID 10 needs an even number of disks, 4 at least, got 5"},
    ValueCase{"Raid10OfTwoDisks", Third(R"({"disks": {"size_gb": 500, "count": 2, "raid": "10"}, "channels": [{"bit_rate_kbps": 64}]})"),
              "recorders[2].disks.count", "RAID 10 needs an even number of disks, 4 at least, got 2"},
    ValueCase{"RaidWithoutCount", Third(R"({"disks": {"size_gb": 500, "raid": "5"}, "channels": [{"bit_rate_kbps": 64}]})"),
              "recorders[2].disks.count", "RAID 5 needs 3 disks at least; give \"count\""},
    // Hot spares, the workload, bays and the sizes to buy from.
    ValueCase{"HotSparesNegative", Third(R"({"disks": {"size_gb": 500, "hot_spares": -1}, "channels": [{"bit_rate_kbps": 64}]})"),
              "recorders[2].disks.hot_spares", "expected a whole number from 0 to 10000, got -1"},
    ValueCase{"HotSparesBeyondTheBaysARecorderMayHold",
              Third(R"({"disks": {"size_gb": 500, "count": 9000, "hot_spares": 1001}, "channels": [{"bit_rate_kbps": 64}]})"),
              "recorders[2].disks.hot_spares",
              "the disks and hot spares come to 10001, more than the 10000 a recorder may hold"},
    ValueCase{"WorkloadZero", Third(R"({"disks": {"size_gb": 500, "workload_tb_per_year": 0}, "channels": [{"bit_rate_kbps": 64}]})"),
              "recorders[2].disks.workload_tb_per_year", "expected a whole number from 1 to 100000, got 0"},
    ValueCase{"WorkloadWithDecimals", Third(R"({"disks": {"size_gb": 500, "workload_tb_per_year": 180.5}, "channels": [{"bit_rate_kbps": 64}]})"),
              "recorders[2].disks.workload_tb_per_year", "expected a whole number from 1 to 100000, got 180.5"},
    ValueCase{"BaysZero", Third(R"({"bays": 0, "channels": [{"bit_rate_kbps": 64}]})"),
              "recorders[2].bays", "expected a whole number from 1 to 10000, got 0"},
    ValueCase{"BaysAsText", Third(R"({"bays": "8", "channels": [{"bit_rate_kbps": 64}]})"),
              "recorders[2].bays", "expected a whole number from 1 to 10000, got \"8\""},
    ValueCase{"DiskSizesEmpty", R"({"disk_sizes_gb": [], "recorders": [{"channels": [{"bit_rate_kbps": 64}]}]})",
              "disk_sizes_gb", "the list is empty: give one number at least"},
    ValueCase{"DiskSizesAsANumber", R"({"recorders": [{"channels": [{"bit_rate_kbps": 64}]}], "disk_sizes_gb": 4000})",
              "disk_sizes_gb", "expected a list of whole numbers from 1 to 2147483647, got 4000"},
    ValueCase{"DiskSizeToBuyFromZero", R"({"disk_sizes_gb": [4000, 0], "recorders": [{"channels": [{"bit_rate_kbps": 64}]}]})",
              "disk_sizes_gb[1]", "expected a whole number from 1 to 2147483647, got 0"},
    ValueCase{"DiskSizeAsText", R"({"disk_sizes_gb": ["4000"], "recorders": [{"channels": [{"bit_rate_kbps": 64}]}]})",
              "disk_sizes_gb[0]", "expected a whole number from 1 to 2147483647, got \"4000\""},
    ValueCase{"DiskSizeAsAList", R"({"disk_sizes_gb": [[4000]], "recorders": [{"channels": [{"bit_rate_kbps": 64}]}]})",
              "disk_sizes_gb[0]", "expected a whole number from 1 to 2147483647, got a list"},
    ValueCase{"DiskSizeTwiceHoweverWritten", R"({"disk_sizes_gb": [4000, 2000, 4e3], "recorders": [{"channels": [{"bit_rate_kbps": 64}]}]})",
              "disk_sizes_gb[2]", "4000 is given twice"},
    ValueCase{"DiskSizesBeyondTheMost", R"({"disk_sizes_gb": [)" + DiskSizes(65) + R"(], "recorders": [{"channels": [{"bit_rate_kbps": 64}]}]})",
              "disk_sizes_gb[64]", "the list holds more than 64 numbers, the most it may"},
    // Only "recorders" is a list of the plan's objects.
    ValueCase{"PlanNameAsAList", R"({"name": [{"channels": [{"bit_rate_kbps": 64}]}], "recorders": []})",
              "name", "expected a string, got a list"}),
    [](const auto& tested) { return std::string(tested.param.name); });
// clang-format on

}  // namespace
}  // namespace mondrel
