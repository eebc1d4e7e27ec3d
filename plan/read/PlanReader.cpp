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
// A list of numbers (Numbers) is read inside the object that holds it.
enum class Level { Start, Plan, Recorders, Recorder, Disks, Channels, Channel, Numbers, Done };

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
        return std::move(draft_.plan);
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
    bool StartNumbers(const Field& list);
    bool OnNumber(const Scalar& value);
    bool FinishNumbers();
    bool FinishDisks();
    bool FinishChannel();
    std::optional<std::string_view> CameraKeyWithoutCamera() const;
    std::string CameraKeyMisplaced(std::string_view key) const;
    bool TakeTheWindowsBitRate();
    bool EstimateBitRate();
    bool FinishRecorder();
    bool WrongValue(std::string_view shown);

    bool FailAtNul() {
        error_ = PlanError{PositionOf(text_, firstNul_), "", "syntax error - unexpected '\\x00' (a NUL byte)"};
        return false;
    }

    bool Fail(std::string path, std::string what, std::string_view mend = {}) {
        error_ = PlanError{std::nullopt, std::move(path), std::move(what), mend};
        return false;
    }

    // An object of the plan: its keys, the state of its keys, its path in
    // messages and what they call it when a key is missing. Where its values
    // go, its keys say.
    struct ObjectLevel {
        Level level;
        Fields fields;
        ObjectState PlanBuilder::*keys;
        std::string (PlanBuilder::*path)() const;
        std::string_view called;
    };

    // The object being read; null between objects, in a list.
    const ObjectLevel* CurrentObject() const {
        static constexpr std::array<ObjectLevel, 4> kObjects = {{
            {Level::Plan, kPlanFields, &PlanBuilder::planKeys_, &PlanBuilder::PlanPath, "a plan"},
            {Level::Recorder, kRecorderFields, &PlanBuilder::recorderKeys_, &PlanBuilder::RecorderPath, "a recorder"},
            {Level::Disks, kDisksFields, &PlanBuilder::disksKeys_, &PlanBuilder::DisksPath, "\"disks\""},
            {Level::Channel, kChannelFields, &PlanBuilder::channelKeys_, &PlanBuilder::ChannelPath, "a channel"},
        }};
        const auto found = std::find_if(kObjects.begin(), kObjects.end(),
                                        [&](const ObjectLevel& object) { return object.level == level_; });
        return found == kObjects.end() ? nullptr : &*found;
    }
    // These three are asked only inside an object.
    Fields CurrentFields() const { return CurrentObject()->fields; }
    ObjectState& Object() { return this->*CurrentObject()->keys; }
    std::string ObjectPath() const { return (this->*CurrentObject()->path)(); }
    bool ChannelHas(std::size_t field) const { return channelKeys_.seen[field]; }
    std::optional<std::string> MissingKey();

    std::string PlanPath() const { return ""; }
    std::string RecorderPath() const { return "recorders[" + std::to_string(draft_.plan.recorders.size()) + "]"; }
    std::string DisksPath() const { return RecorderPath() + ".disks"; }
    std::string ChannelsPath() const { return RecorderPath() + ".channels"; }
    std::string ChannelPath() const {
        return ChannelsPath() + "[" + std::to_string(draft_.recorder.channels.size()) + "]";
    }
    std::string FieldPath(const Field& field) const {
        const std::string object = ObjectPath();
        return object.empty() ? std::string(field.key) : object + "." + std::string(field.key);
    }
    std::string NumberPath() const { return numbers_.path + "[" + std::to_string(numbers_.read.size()) + "]"; }

    std::string_view text_;
    std::size_t firstNul_;
    Level level_ = Level::Start;
    ObjectState planKeys_;
    ObjectState recorderKeys_;
    ObjectState disksKeys_;
    ObjectState channelKeys_;
    PlanDraft draft_;
    std::int64_t channelsInRecorder_ = 0;
    // The list of numbers being read: its field, its path, the numbers read
    // so far and where the reading goes on after it.
    struct NumberList {
        const Field* field = nullptr;
        std::string path;
        std::vector<std::int64_t> read;
        Level after = Level::Plan;
    } numbers_;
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
    case Level::Numbers:
        return Fail(NumberPath(), Mismatch(EntryOf(*numbers_.field), shown));
    default:
        break;
    }
    const Field& field = CurrentFields()[*Object().field];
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
        draft_.recorder = {};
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
        draft_.StartChannel();
        return true;
    default:
        return WrongValue("an object");
    }
}

bool PlanBuilder::key(string_t& key) {
    const Fields fields = CurrentFields();
    const auto found = std::find_if(fields.begin(), fields.end(), [&](const Field& f) { return f.key == key; });
    if (found == fields.end()) return Fail(ObjectPath(), UnknownKey(key, fields));
    const auto field = static_cast<std::size_t>(found - fields.begin());
    ObjectState& object = Object();
    if (object.seen[field]) return Fail(ObjectPath(), Quoted(key) + " is given twice");
    object.seen.set(field);
    object.field = field;
    return true;
}

// "<the object> needs <the first required key it lacks>", if it lacks one.
std::optional<std::string> PlanBuilder::MissingKey() {
    const Fields fields = CurrentFields();
    const ObjectState& object = Object();
    const auto missing = std::find_if(fields.begin(), fields.end(), [&](const Field& field) {
        return field.presence == Presence::Required && !object.seen[field.place];
    });
    if (missing == fields.end()) return std::nullopt;
    return std::string(CurrentObject()->called) + " needs \"" + std::string(missing->key) + "\"";
}

bool PlanBuilder::end_object() {
    if (const auto missing = MissingKey()) return Fail(ObjectPath(), *missing);
    switch (level_) {
    case Level::Channel:
        return FinishChannel();
    case Level::Disks:
        return FinishDisks();
    case Level::Recorder:
        return FinishRecorder();
    default:
        level_ = Level::Done;
        return true;
    }
}

bool PlanBuilder::start_array(std::size_t) {
    if (level_ == Level::Plan && planKeys_.field == kRecordersKey) {
        level_ = Level::Recorders;
        return true;
    }
    if (level_ == Level::Recorder && recorderKeys_.field == kChannelsKey) {
        level_ = Level::Channels;
        return true;
    }
    if (const ObjectLevel* object = CurrentObject()) {
        const Field& field = object->fields[*Object().field];
        if (field.expected == Expected::WholeNumberList) return StartNumbers(field);
    }
    return WrongValue("a list");
}

bool PlanBuilder::end_array() {
    if (level_ == Level::Numbers) return FinishNumbers();
    if (level_ == Level::Recorders) {
        if (draft_.plan.recorders.empty())
            return Fail("recorders", "the list is empty: a plan needs a recorder at least");
        level_ = Level::Plan;
        return true;
    }
    if (draft_.recorder.channels.empty())
        return Fail(ChannelsPath(), "the list is empty: a recorder needs a channel at least");
    level_ = Level::Recorder;
    return true;
}

bool PlanBuilder::OnScalar(const Scalar& value) {
    if (level_ == Level::Numbers) return OnNumber(value);
    const ObjectLevel* object = CurrentObject();
    if (object == nullptr) return WrongValue(Shown(value));
    const Field& field = object->fields[*(this->*object->keys).field];
    if (!Fits(field, value)) return Fail(FieldPath(field), Mismatch(field, Shown(value), &value));
    field.store(draft_, value);
    return true;
}

bool PlanBuilder::StartNumbers(const Field& list) {
    numbers_.field = &list;
    numbers_.path = FieldPath(list);
    numbers_.read.clear();
    numbers_.after = level_;
    level_ = Level::Numbers;
    return true;
}

// Each number in its range, each once, and no more of them than the list holds.
bool PlanBuilder::OnNumber(const Scalar& value) {
    const Field& list = *numbers_.field;
    if (std::ssize(numbers_.read) >= list.mostEntries) {
        return Fail(NumberPath(),
                    "the list holds more than " + std::to_string(list.mostEntries) + " numbers, the most it may");
    }
    const Field entry = EntryOf(list);
    if (!Fits(entry, value)) return Fail(NumberPath(), Mismatch(entry, Shown(value), &value));
    const std::int64_t number = *WholeNumberOf(value);
    if (std::find(numbers_.read.begin(), numbers_.read.end(), number) != numbers_.read.end())
        return Fail(NumberPath(), std::to_string(number) + " is given twice");
    numbers_.read.push_back(number);
    list.store(draft_, value);
    return true;
}

bool PlanBuilder::FinishNumbers() {
    if (numbers_.read.empty()) return Fail(numbers_.path, "the list is empty: give one number at least");
    level_ = numbers_.after;
    return true;
}

bool PlanBuilder::FinishDisks() {
    PlannedRecorder& recorder = draft_.recorder;
    if (!AllowsDiskCount(recorder.raid, recorder.diskCount)) {
        const std::string needs = DisksTheLevelNeeds(RuleOf(recorder.raid));
        if (!disksKeys_.seen[kDiskCountKey]) return Fail(DisksPath() + ".count", needs + "; give \"count\"");
        return Fail(DisksPath() + ".count", needs + ", got " + std::to_string(recorder.diskCount));
    }
    if (recorder.diskCount + recorder.hotSpares > kMostDisks) {
        return Fail(DisksPath() + "." + std::string(kDisksFields[kHotSparesKey].key),
                    "the disks and hot spares come to " + std::to_string(recorder.diskCount + recorder.hotSpares) +
                        ", more than the " + std::to_string(kMostDisks) + " a recorder may hold");
    }
    recorder.disksGiven = true;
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
    }
    if (const auto wrong = CameraKeyWithoutCamera())
        return Fail(ChannelPath() + "." + std::string(*wrong), CameraKeyMisplaced(*wrong));
    if (!byBitRate && !(IsCameraSize(draft_.resolution) ? EstimateBitRate() : TakeTheWindowsBitRate())) return false;
    channelsInRecorder_ += draft_.channel.count;
    if (channelsInRecorder_ > kMostChannelsPerRecorder) {
        return Fail(ChannelPath(),
                    "the recorder's channels come to more than " + std::to_string(kMostChannelsPerRecorder) +
                        ", the most a plan may give",
                    kChannelFields[kCountKey].key);
    }
    if (draft_.schedule)
        draft_.channel.schedule = std::make_shared<const RecordingSchedule>(std::move(*draft_.schedule));
    draft_.recorder.channels.push_back(std::move(draft_.channel));
    level_ = Level::Channels;
    return true;
}

// A key that only a camera's size takes, given on a channel without one.
std::optional<std::string_view> PlanBuilder::CameraKeyWithoutCamera() const {
    if (ChannelHas(kResolutionKey) && IsCameraSize(draft_.resolution)) return std::nullopt;
    for (const std::size_t key : {kCodecKey, kSceneKey}) {
        if (ChannelHas(key)) return kChannelFields[key].key;
    }
    return std::nullopt;
}

std::string PlanBuilder::CameraKeyMisplaced(std::string_view key) const {
    const std::string goes = Quoted(key) + " goes only with a camera's size in \"resolution\" (such as \"4MP\")";
    if (ChannelHas(kBitRateKey)) return goes + ", not with \"bit_rate_kbps\"";
    return goes + ", not with the window's resolution " + Quoted(draft_.resolution);
}

// The first bit rate the window offers for a resolution and FPS of its own;
// every row of the tables has one.
bool PlanBuilder::TakeTheWindowsBitRate() {
    constexpr int kHighestWindowFps = kLowestFps + kFpsCount - 1;
    if (draft_.fps > kHighestWindowFps) {
        return Fail(ChannelPath() + ".fps", "expected a whole number from " + std::to_string(kLowestFps) + " to " +
                                                std::to_string(kHighestWindowFps) + " with the window's resolution " +
                                                Quoted(draft_.resolution) + ", got " + std::to_string(draft_.fps));
    }
    draft_.channel.bitRate = BitRateChoices(*ResolutionIndexOf(draft_.resolution), draft_.fps - kLowestFps).front();
    return true;
}

// The bit rate estimated for the camera: from here on the channel is one of
// that bit rate.
bool PlanBuilder::EstimateBitRate() {
    if (!ChannelHas(kCodecKey)) {
        return Fail(ChannelPath(), "a camera's size in \"resolution\" needs \"codec\" beside it: " +
                                       std::string(Describe(kChannelFields[kCodecKey])));
    }
    const std::int64_t estimate =
        EstimatedBitRate(*CameraSizeNamed(draft_.resolution), draft_.fps, draft_.scene, draft_.codec);
    if (estimate > kMostPlanBitRate) {
        return Fail(ChannelPath(),
                    "the camera's estimated bit rate, " + std::to_string(estimate) + " Kbps, is above " +
                        std::to_string(kMostPlanBitRate) + ", the most a plan may give",
                    kChannelFields[kFpsKey].key);
    }
    draft_.channel.bitRate = static_cast<std::int32_t>(estimate);
    draft_.channel.camera =
        std::make_shared<const PlannedCamera>(PlannedCamera{draft_.resolution, draft_.codec, draft_.scene, draft_.fps});
    return true;
}

bool PlanBuilder::FinishRecorder() {
    if (recorderKeys_.seen[kHddSizeKey] && recorderKeys_.seen[kDisksKey])
        return Fail(RecorderPath(), "give either \"disk_gb\" or \"disks\", not both");
    draft_.plan.recorders.push_back(std::move(draft_.recorder));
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

std::string Located(std::string_view file, const PlanError& error) {
    std::string where(file);
    if (error.position) {
        where.append(":").append(std::to_string(error.position->line));
        where.append(":").append(std::to_string(error.position->column));
    }
    if (!error.path.empty()) where.append(": ").append(error.path);
    return where.append(": ").append(error.what);
}

}  // namespace mondrel
