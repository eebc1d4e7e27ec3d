#include "plan/read/PlanReader.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <nlohmann/json.hpp>

#include "plan/read/PlanFormat.h"
#include "plan/text/QuotedText.h"
#include "plan/text/TextEncoding.h"

namespace mondrel {
namespace {

using Json = nlohmann::json;

// How far into a plan the reader is: the value it reads next belongs here.
enum class Level { Start, Plan, Recorders, Recorder, Disks, Channels, Channel, Done };

// Where nlohmann's message quotes the text it read, and which part of a long
// one tells more: the end of a token, where the reading stopped, or the start
// of a number too large for a double.
struct TokenQuote {
    std::string_view before;
    KeptPart kept;
};
constexpr std::array kTokenQuotes = {TokenQuote{"last read: '", KeptPart::End},
                                     TokenQuote{"number overflow parsing '", KeptPart::Start}};

// The bytes of the parser's last token, which ends at `end`. The parser's own
// text of it shows each control character as <U+XXXX>, 8 characters for a
// byte; empty if `shown` is not the text before `end`.
std::string_view TokenBytes(std::string_view text, std::size_t end, std::string_view shown) {
    std::size_t start = std::min(end, text.size());
    std::size_t length = 0;
    while (length < shown.size() && start > 0) {
        --start;
        length += static_cast<unsigned char>(text[start]) < 0x20 ? 8 : 1;
    }
    if (length != shown.size()) return {};
    return text.substr(start, std::min(end, text.size()) - start);
}

// nlohmann's message without its own prefix and position, as the reader gives
// the position in the plan's own terms, and with the token it quotes shown as
// every message shows the plan's text: bounded, and escaped where it is not
// printable UTF-8.
std::string SyntaxReason(std::string message, std::string_view token, std::string_view tokenBytes) {
    if (message.starts_with('[')) message.erase(0, message.find("] ") + 2);
    if (message.starts_with("parse error at line ")) message.erase(0, message.find(": ") + 2);
    for (const TokenQuote& quote : kTokenQuotes) {
        const std::size_t at = message.find(std::string(quote.before) + std::string(token) + "'");
        if (at == std::string::npos) continue;
        const std::string shown = Printable(tokenBytes.empty() ? token : tokenBytes, quote.kept);
        return message.replace(at + quote.before.size(), token.size(), shown);
    }
    return message;
}

// The SAX events of the parser, turned into a plan as they come: nothing but
// the plan itself is kept, and the first thing wrong stops the reading.
class PlanBuilder final : public nlohmann::json_sax<Json> {
public:
    explicit PlanBuilder(std::string_view text) : text_(text), firstNul_(text.find('\0')) {}

    std::variant<Plan, PlanError> Result() {
        // The parser takes a NUL byte for the end of the text, so it reads
        // nothing after one and finds no fault there.
        if (!error_ && firstNul_ != std::string_view::npos) FailAtNul();
        if (error_) return std::move(*error_);
        return std::move(plan_);
    }

    bool null() override { return OnScalar(nullptr); }
    bool boolean(bool value) override { return OnScalar(value); }
    bool number_integer(number_integer_t value) override { return OnScalar(std::int64_t{value}); }
    bool number_unsigned(number_unsigned_t value) override { return OnScalar(std::uint64_t{value}); }
    bool number_float(number_float_t value, const string_t& text) override { return OnScalar(Decimal{value, text}); }
    bool string(string_t& value) override { return OnScalar(&value); }
    bool binary(binary_t&) override { return Fail("", "binary data is not JSON"); }  // only binary formats have it

    bool start_object(std::size_t) override;
    bool key(string_t& key) override;
    bool end_object() override;
    bool start_array(std::size_t) override;
    bool end_array() override;

    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& error) override {
        // The parser counts the offending character as read, and the end of the text as one more.
        const std::size_t offset = position > 0 ? position - 1 : 0;
        if (offset >= firstNul_) return FailAtNul();
        error_ = PlanError{PositionOf(text_, offset), "",
                           SyntaxReason(error.what(), token, TokenBytes(text_, position, token))};
        return false;
    }

private:
    // The fields of the object being read, and which of them were seen.
    struct ObjectState {
        std::bitset<kMostFields> seen;
        std::optional<std::size_t> field;  // the one whose value comes next
    };

    bool OnScalar(const Scalar& value);
    bool StorePlanField(std::size_t field, const Scalar& value);
    bool StoreRecorderField(std::size_t field, const Scalar& value);
    bool StoreDisksField(std::size_t field, const Scalar& value);
    bool StoreChannelField(std::size_t field, const Scalar& value);
    bool FinishDisks();
    bool FinishChannel();
    bool FinishRecorder();
    bool WrongValue(std::string_view shown);

    bool FailAtNul() {
        error_ = PlanError{PositionOf(text_, firstNul_), "", "syntax error - unexpected '\\x00' (a NUL byte)"};
        return false;
    }

    bool Fail(std::string path, std::string what) {
        error_ = PlanError{std::nullopt, std::move(path), std::move(what)};
        return false;
    }

    // An object of the plan: its keys, the state of its keys, its path in
    // messages and where its values go.
    struct ObjectLevel {
        Level level;
        std::span<const Field> fields;
        ObjectState PlanBuilder::*keys;
        std::string (PlanBuilder::*path)() const;
        bool (PlanBuilder::*store)(std::size_t field, const Scalar& value);
    };

    // The object being read; null between objects, in a list.
    const ObjectLevel* CurrentObject() const {
        static constexpr std::array<ObjectLevel, 4> kObjects = {{
            {Level::Plan, kPlanFields, &PlanBuilder::planKeys_, &PlanBuilder::PlanPath, &PlanBuilder::StorePlanField},
            {Level::Recorder, kRecorderFields, &PlanBuilder::recorderKeys_, &PlanBuilder::RecorderPath,
             &PlanBuilder::StoreRecorderField},
            {Level::Disks, kDisksFields, &PlanBuilder::disksKeys_, &PlanBuilder::DisksPath,
             &PlanBuilder::StoreDisksField},
            {Level::Channel, kChannelFields, &PlanBuilder::channelKeys_, &PlanBuilder::ChannelPath,
             &PlanBuilder::StoreChannelField},
        }};
        const auto found = std::find_if(kObjects.begin(), kObjects.end(),
                                        [&](const ObjectLevel& object) { return object.level == level_; });
        return found == kObjects.end() ? nullptr : &*found;
    }
    // These three are asked only inside an object.
    std::span<const Field> Fields() const { return CurrentObject()->fields; }
    ObjectState& Object() { return this->*CurrentObject()->keys; }
    std::string ObjectPath() const { return (this->*CurrentObject()->path)(); }
    bool ChannelHas(std::size_t field) const { return channelKeys_.seen[field]; }
    RecordingSchedule& Schedule() {
        if (!schedule_) schedule_.emplace();
        return *schedule_;
    }

    std::string PlanPath() const { return ""; }
    std::string RecorderPath() const { return "recorders[" + std::to_string(plan_.recorders.size()) + "]"; }
    std::string DisksPath() const { return RecorderPath() + ".disks"; }
    std::string ChannelsPath() const { return RecorderPath() + ".channels"; }
    std::string ChannelPath() const { return ChannelsPath() + "[" + std::to_string(recorder_.channels.size()) + "]"; }
    std::string FieldPath(const Field& field) const {
        const std::string object = ObjectPath();
        return object.empty() ? std::string(field.key) : object + "." + std::string(field.key);
    }

    std::string_view text_;
    std::size_t firstNul_;
    Level level_ = Level::Start;
    ObjectState planKeys_;
    ObjectState recorderKeys_;
    ObjectState disksKeys_;
    ObjectState channelKeys_;
    Plan plan_;
    PlannedRecorder recorder_;
    PlannedChannel channel_;
    std::optional<RecordingSchedule> schedule_;  // the channel's, once it gives one
    std::int64_t channelsInRecorder_ = 0;
    int resolutionIndex_ = 0;
    int fps_ = 0;
    std::optional<PlanError> error_;
};

// A value where an object or a list was expected, or the other way round.
bool PlanBuilder::WrongValue(std::string_view shown) {
    const std::string got = ", got " + std::string(shown);
    switch (level_) {
    case Level::Start:
        return Fail("", "expected an object with \"recorders\"" + got);
    case Level::Recorders:
        return Fail(RecorderPath(), "expected an object for each recorder" + got);
    case Level::Channels:
        return Fail(ChannelPath(), "expected an object for each channel" + got);
    default:
        break;
    }
    const Field& field = Fields()[*Object().field];
    return Fail(FieldPath(field), Mismatch(field, shown));
}

bool PlanBuilder::start_object(std::size_t) {
    switch (level_) {
    case Level::Start:
        level_ = Level::Plan;
        return true;
    case Level::Recorders:
        level_ = Level::Recorder;
        recorderKeys_ = {};
        recorder_ = {};
        channelsInRecorder_ = 0;
        return true;
    case Level::Recorder:
        if (recorderKeys_.field != kDisksKey) return WrongValue("an object");
        level_ = Level::Disks;
        disksKeys_ = {};
        return true;
    case Level::Channels:
        level_ = Level::Channel;
        channelKeys_ = {};
        channel_ = {};
        schedule_.reset();
        return true;
    default:
        return WrongValue("an object");
    }
}

bool PlanBuilder::key(string_t& key) {
    const std::span<const Field> fields = Fields();
    const auto found = std::find_if(fields.begin(), fields.end(), [&](const Field& f) { return f.key == key; });
    if (found == fields.end()) return Fail(ObjectPath(), UnknownKey(key, fields));
    const auto field = static_cast<std::size_t>(found - fields.begin());
    ObjectState& object = Object();
    if (object.seen[field]) return Fail(ObjectPath(), Quoted(key) + " is given twice");
    object.seen.set(field);
    object.field = field;
    return true;
}

bool PlanBuilder::end_object() {
    switch (level_) {
    case Level::Channel:
        return FinishChannel();
    case Level::Disks:
        return FinishDisks();
    case Level::Recorder:
        return FinishRecorder();
    default:
        if (!planKeys_.seen[kRecordersKey]) return Fail("", "a plan needs \"recorders\"");
        level_ = Level::Done;
        return true;
    }
}

bool PlanBuilder::start_array(std::size_t) {
    if (level_ == Level::Plan) {
        level_ = Level::Recorders;
        return true;
    }
    if (level_ == Level::Recorder && recorderKeys_.field == kChannelsKey) {
        level_ = Level::Channels;
        return true;
    }
    return WrongValue("a list");
}

bool PlanBuilder::end_array() {
    if (level_ == Level::Recorders) {
        if (plan_.recorders.empty()) return Fail("recorders", "the list is empty: a plan needs a recorder at least");
        level_ = Level::Plan;
        return true;
    }
    if (recorder_.channels.empty())
        return Fail(ChannelsPath(), "the list is empty: a recorder needs a channel at least");
    level_ = Level::Recorder;
    return true;
}

bool PlanBuilder::OnScalar(const Scalar& value) {
    const ObjectLevel* object = CurrentObject();
    if (object == nullptr) return WrongValue(Shown(value));
    const std::size_t field = *(this->*object->keys).field;
    const Field& rule = object->fields[field];
    if (!Fits(rule, value)) return Fail(FieldPath(rule), Mismatch(rule, Shown(value), &value));
    return (this->*object->store)(field, value);
}

bool PlanBuilder::StorePlanField(std::size_t field, const Scalar& value) {
    if (field == kPlanNameKey) plan_.name = *std::get<std::string*>(value);
    return true;
}

bool PlanBuilder::StoreRecorderField(std::size_t field, const Scalar& value) {
    switch (field) {
    case kRecorderNameKey:
        recorder_.name = *std::get<std::string*>(value);
        break;
    case kHddSizeKey:
        recorder_.hddSize = static_cast<std::int32_t>(*WholeNumberOf(value));
        break;
    case kRetentionKey:
        recorder_.retentionDays = NumberOf(value);
        recorder_.retentionWritten = *WrittenNumberOf(value);
        break;
    default:
        break;
    }
    return true;
}

bool PlanBuilder::StoreDisksField(std::size_t field, const Scalar& value) {
    switch (field) {
    case kDiskSizeKey:
        recorder_.hddSize = static_cast<std::int32_t>(*WholeNumberOf(value));
        break;
    case kDiskCountKey:
        recorder_.diskCount = static_cast<std::int32_t>(*WholeNumberOf(value));
        break;
    case kRaidKey:
        recorder_.raid = *RaidLevelNamed(*std::get<std::string*>(value));
        break;
    default:
        break;
    }
    return true;
}

bool PlanBuilder::StoreChannelField(std::size_t field, const Scalar& value) {
    switch (field) {
    case kChannelNameKey:
        channel_.name = *std::get<std::string*>(value);
        break;
    case kBitRateKey:
        channel_.bitRate = static_cast<std::int32_t>(*WholeNumberOf(value));
        break;
    case kResolutionKey:
        resolutionIndex_ = *ResolutionIndexOf(*std::get<std::string*>(value));
        break;
    case kFpsKey:
        fps_ = static_cast<int>(*WholeNumberOf(value));
        break;
    case kAudioKey:
        channel_.audio = std::get<bool>(value);
        break;
    case kCountKey:
        channel_.count = static_cast<std::int32_t>(*WholeNumberOf(value));
        break;
    case kHoursPerDayKey:
        Schedule().hoursPerDay = *NumberOf(value);
        Schedule().hoursPerDayWritten = *WrittenNumberOf(value);
        break;
    case kRecordingPercentKey:
        Schedule().recordingPercent = *NumberOf(value);
        Schedule().recordingPercentWritten = *WrittenNumberOf(value);
        break;
    default:
        break;
    }
    return true;
}

// What a RAID level asks of the number of disks, as a message says it.
std::string DisksTheLevelNeeds(const RaidRule& rule) {
    const std::string level = "RAID " + std::string(rule.name);
    const std::string fewest = std::to_string(rule.fewestDisks);
    if (rule.diskStep == 2) return level + " needs an even number of disks, " + fewest + " at least";
    return level + " needs " + fewest + " disks at least";
}

bool PlanBuilder::FinishDisks() {
    if (!disksKeys_.seen[kDiskSizeKey]) return Fail(DisksPath(), "\"disks\" needs \"size_gb\"");
    if (!AllowsDiskCount(recorder_.raid, recorder_.diskCount)) {
        const std::string needs = DisksTheLevelNeeds(RuleOf(recorder_.raid));
        if (!disksKeys_.seen[kDiskCountKey]) return Fail(DisksPath() + ".count", needs + "; give \"count\"");
        return Fail(DisksPath() + ".count", needs + ", got " + std::to_string(recorder_.diskCount));
    }
    recorder_.disksGiven = true;
    level_ = Level::Recorder;
    return true;
}

bool PlanBuilder::FinishChannel() {
    const bool byBitRate = ChannelHas(kBitRateKey);
    const bool byResolution = ChannelHas(kResolutionKey);
    const bool byFps = ChannelHas(kFpsKey);
    if (byBitRate && (byResolution || byFps)) {
        return Fail(ChannelPath(), "give either \"bit_rate_kbps\" or \"resolution\" and \"fps\", not both");
    }
    if (!byBitRate) {
        if (!byResolution && !byFps)
            return Fail(ChannelPath(), "a channel needs \"bit_rate_kbps\", or \"resolution\" and \"fps\"");
        if (!byFps) return Fail(ChannelPath(), "\"resolution\" needs \"fps\" beside it");
        if (!byResolution) return Fail(ChannelPath(), "\"fps\" needs \"resolution\" beside it");
        // The first bit rate the window offers for them; every row of the tables has one.
        channel_.bitRate = BitRateChoices(resolutionIndex_, fps_ - kLowestFps).front();
    }
    channelsInRecorder_ += channel_.count;
    if (channelsInRecorder_ > kMostChannelsPerRecorder) {
        return Fail(ChannelPath(), "the recorder's channels come to more than " +
                                       std::to_string(kMostChannelsPerRecorder) + ", the most a plan may give");
    }
    if (schedule_) channel_.schedule = std::make_shared<const RecordingSchedule>(std::move(*schedule_));
    recorder_.channels.push_back(std::move(channel_));
    level_ = Level::Channels;
    return true;
}

bool PlanBuilder::FinishRecorder() {
    if (!recorderKeys_.seen[kChannelsKey]) return Fail(RecorderPath(), "a recorder needs \"channels\"");
    if (recorderKeys_.seen[kHddSizeKey] && recorderKeys_.seen[kDisksKey])
        return Fail(RecorderPath(), "give either \"disk_gb\" or \"disks\", not both");
    plan_.recorders.push_back(std::move(recorder_));
    level_ = Level::Recorders;
    return true;
}

}  // namespace

std::variant<Plan, PlanError> ReadPlan(std::string_view json) {
    if (const auto encoding = WideUnicodeEncodingOf(json))
        return PlanError{std::nullopt, "", "the plan is not UTF-8 (it looks like " + std::string(*encoding) + ")"};
    PlanBuilder builder(json);
    Json::sax_parse(json.begin(), json.end(), &builder);
    return builder.Result();
}

}  // namespace mondrel
