/*
 * Reads a plan from JSON while the parser runs, checking each value as it arrives. ReadPlan feeds
 * the text to a PlanBuilder, whose callbacks use level_ to know which object or list is open and
 * the field tables to know what it may hold. Accepted values collect in channel_ and recorder_,
 * which move into the recorder's list and the plan when their objects close. A callback that finds
 * a fault records it in error_ and returns false, which ends the parse; Result then gives that
 * error instead of the plan.
 */
#include "PlanReader.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <limits>
#include <nlohmann/json.hpp>
#include <span>

#include "ClosestMatch.h"

namespace mondrel {
namespace {

using Json = nlohmann::json;

// What a field's value must be.
enum class Expected { Text, WholeNumber, PositiveNumber, Boolean, ResolutionName, List };

// One row of a key table. Both limits are inclusive and are looked at only for WholeNumber; the
// other kinds leave them at 0.
struct Field {
    std::string_view key;
    Expected expected;
    std::int64_t lowest = 0;  // for whole numbers
    std::int64_t highest = 0;
};

// The keys of each kind of object; the enums name their places in the tables.
enum PlanKey { kRecordersKey };
constexpr std::array kPlanFields = {Field{"recorders", Expected::List}};

// The order must match the rows of kRecorderFields: key() stores a row's index, and
// StoreRecorderField switches on it by these names.
enum RecorderKey { kRecorderNameKey, kHddSizeKey, kRetentionKey, kChannelsKey };
constexpr std::array kRecorderFields = {
    Field{"name", Expected::Text},
    Field{"disk_gb", Expected::WholeNumber, kLowestHddSize, std::numeric_limits<std::int32_t>::max()},
    Field{"retention_days", Expected::PositiveNumber},
    Field{"channels", Expected::List},
};

// A new channel key needs a name here and a row below at the same place, and a case in
// StoreChannelField, whose default drops the value silently.
enum ChannelKey { kChannelNameKey, kBitRateKey, kResolutionKey, kFpsKey, kAudioKey, kCountKey };
constexpr std::array kChannelFields = {
    Field{"name", Expected::Text},
    Field{"bit_rate_kbps", Expected::WholeNumber, kMinBitRate, kMaxBitRate},
    Field{"resolution", Expected::ResolutionName},
    Field{"fps", Expected::WholeNumber, kLowestFps, kLowestFps + kFpsCount - 1},
    Field{"audio", Expected::Boolean},
    Field{"count", Expected::WholeNumber, 1, kMostChannelsPerRecorder},
};

// Must be no less than the rows of the longest table, now six: it sizes the `seen` bits and the
// array that UnknownKey fills without a bounds check.
constexpr std::size_t kMostFields = 8;

// How far into a plan the reader is: the value it reads next belongs here.
enum class Level { Start, Plan, Recorders, Recorder, Channels, Channel, Done };

// A number written with a point or an exponent, with its text as written.
struct Decimal {
    double value;
    // A view of the parser's own string, so a Decimal is good only during the callback that
    // delivers it.
    std::string_view text;
};

// A value that is neither an object nor a list, as the parser delivers it.
using Scalar = std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, Decimal, std::string*>;

// A text as an error message quotes it: JSON-escaped, long ones cut short.
std::string Quoted(std::string_view text) {
    constexpr std::size_t kLongestQuoted = 40;
    // The limit counts bytes, so the cut below can split a multi-byte character. The `replace`
    // handler then writes U+FFFD where dump would by default throw.
    if (text.size() <= kLongestQuoted) return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    return Json(text.substr(0, kLongestQuoted)).dump(-1, ' ', false, Json::error_handler_t::replace) + "...";
}

std::string Shown(const Scalar& value) {
    struct {
        std::string operator()(std::nullptr_t) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        std::string operator()(std::uint64_t u) const { return std::to_string(u); }
        std::string operator()(const Decimal& d) const { return std::string(d.text); }
        std::string operator()(const std::string* s) const { return Quoted(*s); }
    } show;
    return std::visit(show, value);
}

std::string ResolutionList() {
    std::string list;
    for (const std::string_view name : kResolutionNames) list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}

std::string Describe(const Field& field) {
    switch (field.expected) {
    case Expected::Text:
        return "a string";
    case Expected::WholeNumber:
        return "a whole number from " + std::to_string(field.lowest) + " to " + std::to_string(field.highest);
    case Expected::PositiveNumber:
        return "a number above 0";
    case Expected::Boolean:
        return "true or false";
    case Expected::ResolutionName:
        return "one of " + ResolutionList();
    case Expected::List:
        return "a list of " + std::string(field.key);
    }
    return {};
}

std::string KeyList(std::span<const Field> fields) {
    std::string list;
    for (const Field& field : fields) list += (list.empty() ? "" : ", ") + std::string(field.key);
    return list;
}

std::string UnknownKey(std::string_view key, std::span<const Field> fields) {
    std::array<std::string_view, kMostFields> keys{};
    std::transform(fields.begin(), fields.end(), keys.begin(), [](const Field& field) { return field.key; });
    // Only the filled part is searched; the rest of the array holds empty views, which are not
    // keys.
    const auto close = ClosestMatch(key, std::span(keys).first(fields.size()));
    const std::string what = "unknown key " + Quoted(key);
    if (close) return what + "; did you mean \"" + std::string(*close) + "\"?";
    return what + " (known keys: " + KeyList(fields) + ")";
}

// nlohmann's message without its own prefix and position: the reader gives
// the position in the plan's own terms.
std::string SyntaxReason(std::string message) {
    if (message.starts_with('[')) message.erase(0, message.find("] ") + 2);
    if (message.starts_with("parse error at line ")) message.erase(0, message.find(": ") + 2);
    return message;
}

// The parser delivers non-negative integers as unsigned. Those beyond the signed range are
// clamped, not wrapped to a negative: 18446744073709551615 becomes 9223372036854775807 and still
// fails an upper limit below that. A Decimal gives nothing, so 2.0 is not accepted as a whole
// number.
std::optional<std::int64_t> WholeNumberOf(const Scalar& value) {
    if (const auto* i = std::get_if<std::int64_t>(&value)) return *i;
    if (const auto* u = std::get_if<std::uint64_t>(&value)) {
        return static_cast<std::int64_t>(std::min<std::uint64_t>(*u, std::numeric_limits<std::int64_t>::max()));
    }
    return std::nullopt;
}

// Takes both spellings of a number, so a field that uses it accepts 30 as well as 30.5.
std::optional<double> NumberOf(const Scalar& value) {
    if (const auto* d = std::get_if<Decimal>(&value)) return d->value;
    if (const auto whole = WholeNumberOf(value)) return static_cast<double>(*whole);
    return std::nullopt;
}

std::optional<int> ResolutionIndexOf(std::string_view name) {
    const auto found = std::find(kResolutionNames.begin(), kResolutionNames.end(), name);
    if (found == kResolutionNames.end()) return std::nullopt;
    return static_cast<int>(found - kResolutionNames.begin());
}

// The SAX events of the parser, turned into a plan as they come: nothing but
// the plan itself is kept, and the first thing wrong stops the reading.
class PlanBuilder final : public nlohmann::json_sax<Json> {
public:
    // Keeps a view for working out error positions, so the text must outlive the builder.
    explicit PlanBuilder(std::string_view text) : text_(text) {}

    // Call once, after the parse, because it moves the outcome out. The error is looked at first,
    // as plan_ may be half filled when there is one.
    std::variant<Plan, PlanError> Result() {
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

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) override {
        // The parser counts the offending character as read.
        error_ = PlanError{PositionOf(text_, position > 0 ? position - 1 : 0), "", SyntaxReason(error.what())};
        return false;
    }

private:
    // The fields of the object being read, and which of them were seen.
    struct ObjectState {
        // Serves twice: key() uses it to refuse repeated keys, and the checks at the end of an
        // object use it to find missing or conflicting ones.
        std::bitset<kMostFields> seen;
        std::optional<std::size_t> field;  // the one whose value comes next
    };

    bool OnScalar(const Scalar& value);
    bool StoreRecorderField(std::size_t field, const Scalar& value);
    bool StoreChannelField(std::size_t field, const Scalar& value);
    bool FinishChannel();
    bool FinishRecorder();
    bool WrongValue(std::string_view shown);

    // Gives a path in the plan instead of a text position. It returns false so that a callback can
    // pass the result straight on and thereby stop the parser.
    bool Fail(std::string path, std::string what) {
        error_ = PlanError{std::nullopt, std::move(path), std::move(what)};
        return false;
    }

    std::span<const Field> Fields() const {
        if (level_ == Level::Recorder) return kRecorderFields;
        if (level_ == Level::Channel) return kChannelFields;
        return kPlanFields;
    }
    // Has to choose by the same levels as Fields(), since the index kept here is used in the table
    // given there.
    ObjectState& Object() {
        return level_ == Level::Recorder ? recorderKeys_ : level_ == Level::Channel ? channelKeys_ : planKeys_;
    }
    bool ChannelHas(std::size_t field) const { return channelKeys_.seen[field]; }

    // The open recorder is not in the plan yet, so the number of finished ones is its index from
    // 0. With two recorders finished and one channel entry stored in the third, ChannelPath gives
    // "recorders[2].channels[1]".
    std::string RecorderPath() const { return "recorders[" + std::to_string(plan_.recorders.size()) + "]"; }
    std::string ChannelsPath() const { return RecorderPath() + ".channels"; }
    std::string ChannelPath() const { return ChannelsPath() + "[" + std::to_string(recorder_.channels.size()) + "]"; }
    std::string ObjectPath() const {
        if (level_ == Level::Recorder) return RecorderPath();
        if (level_ == Level::Channel) return ChannelPath();
        return "";
    }
    std::string FieldPath(const Field& field) const {
        const std::string object = ObjectPath();
        return object.empty() ? std::string(field.key) : object + "." + std::string(field.key);
    }

    std::string_view text_;
    Level level_ = Level::Start;
    ObjectState planKeys_;
    ObjectState recorderKeys_;
    ObjectState channelKeys_;
    Plan plan_;
    PlannedRecorder recorder_;
    PlannedChannel channel_;
    // The sum of the counts, not the number of entries: entries with counts 3 and 2 make 5.
    std::int64_t channelsInRecorder_ = 0;
    // This and fps_ are not cleared between channels and may hold an earlier channel's values.
    // FinishChannel therefore reads them only when both keys were seen in the current one.
    int resolutionIndex_ = 0;
    int fps_ = 0;
    std::optional<PlanError> error_;
};

// Outside an object no key is pending, so the first three cases name the element that was
// expected. The rest of the function relies on a key having been read, and describes the rule of
// that key's field.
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
    return Fail(FieldPath(field), "expected " + Describe(field) + got);
}

bool PlanBuilder::start_object(std::size_t) {
    switch (level_) {
    case Level::Start:
        level_ = Level::Plan;
        return true;
    case Level::Recorders:
        level_ = Level::Recorder;
        // The same members serve every recorder. Without this reset, keys and the channel sum
        // would carry over, and recorder_ has been moved from once a recorder is finished.
        recorderKeys_ = {};
        recorder_ = {};
        channelsInRecorder_ = 0;
        return true;
    case Level::Channels:
        level_ = Level::Channel;
        channelKeys_ = {};
        channel_ = {};
        return true;
    // No field takes an object as its value, so one that opens inside a plan, recorder or channel
    // is refused.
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
    // A repeated key fails here, before its second value is read, so the later value cannot
    // quietly win over the first.
    if (object.seen[field]) return Fail(ObjectPath(), Quoted(key) + " is given twice");
    object.seen.set(field);
    object.field = field;
    return true;
}

bool PlanBuilder::end_object() {
    switch (level_) {
    // Neither call changes level_ until its checks have passed, because the error paths are built
    // from the level still open.
    case Level::Channel:
        return FinishChannel();
    case Level::Recorder:
        return FinishRecorder();
    default:
        if (!planKeys_.seen[kRecordersKey]) return Fail("", "a plan needs \"recorders\"");
        level_ = Level::Done;
        return true;
    }
}

bool PlanBuilder::start_array(std::size_t) {
    // No look at the key is needed here, since "recorders" is the only one a plan has. A recorder
    // also has keys that take no list, so below the pending key must be "channels".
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

// Goes back to the level of the enclosing object, so that keys after the list are still read as
// its own.
bool PlanBuilder::end_array() {
    if (level_ == Level::Recorders) {
        if (plan_.recorders.empty()) return Fail("recorders", "the list is empty: a plan needs a recorder at least");
        level_ = Level::Plan;
        return true;
    }
    // Entries are stored as their objects close, so an empty vector here means that the list had
    // none.
    if (recorder_.channels.empty())
        return Fail(ChannelsPath(), "the list is empty: a recorder needs a channel at least");
    level_ = Level::Recorder;
    return true;
}

bool PlanBuilder::OnScalar(const Scalar& value) {
    // Directly in a list or at the start there is no pending key, and reading the field would use
    // an empty or outdated one.
    const bool inObject = level_ == Level::Plan || level_ == Level::Recorder || level_ == Level::Channel;
    if (!inObject) return WrongValue(Shown(value));
    const std::size_t field = *Object().field;
    const Field& rule = Fields()[field];

    bool fits = false;
    switch (rule.expected) {
    case Expected::Text:
        fits = std::holds_alternative<std::string*>(value);
        break;
    case Expected::WholeNumber: {
        const auto whole = WholeNumberOf(value);
        fits = whole && *whole >= rule.lowest && *whole <= rule.highest;
        break;
    }
    case Expected::PositiveNumber: {
        const auto number = NumberOf(value);
        fits = number && *number > 0.0;
        break;
    }
    case Expected::Boolean:
        fits = std::holds_alternative<bool>(value);
        break;
    case Expected::ResolutionName:
        // An unknown name gets its own message, with the closest known name as a hint. A value
        // that is no string falls through to the general message.
        if (const auto* name = std::get_if<std::string*>(&value); name && !ResolutionIndexOf(**name)) {
            const auto close = ClosestMatch(**name, kResolutionNames);
            const std::string hint = close ? "; did you mean \"" + std::string(*close) + "\"?" : "";
            return Fail(FieldPath(rule), "expected " + Describe(rule) + ", got " + Shown(value) + hint);
        }
        fits = std::holds_alternative<std::string*>(value);
        break;
    // No scalar fits a list. As the plan's only field is a list, nothing at plan level gets past
    // the check below, and the choice there needs just two cases.
    case Expected::List:
        break;
    }
    if (!fits) return WrongValue(Shown(value));
    return level_ == Level::Recorder ? StoreRecorderField(field, value) : StoreChannelField(field, value);
}

// Relies on OnScalar having checked the value against the table: the variant then holds the
// expected type, and disk_gb is within the 32-bit range it is narrowed to.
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
        // The name was found once during the check, so this second search cannot come back empty.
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
    default:
        break;
    }
    return true;
}

// A channel gives its bit rate in one of two ways: directly, or through a resolution and frame
// rate looked up together. Any mixture or half of a pair is refused. The keys can come in any
// order, so this can be decided only when the object closes.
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
    // Comes after the last check, because ChannelPath counts the stored channels: storing it
    // earlier would make an error name the next entry.
    recorder_.channels.push_back(std::move(channel_));
    level_ = Level::Channels;
    return true;
}

// Having seen the key is enough, as end_array has already refused an empty list. The other keys
// are optional, and without them recorder_ keeps its initial values.
bool PlanBuilder::FinishRecorder() {
    if (!recorderKeys_.seen[kChannelsKey]) return Fail(RecorderPath(), "a recorder needs \"channels\"");
    plan_.recorders.push_back(std::move(recorder_));
    level_ = Level::Recorders;
    return true;
}

}  // namespace

// The result of sax_parse need not be looked at: a false return leaves an error in the builder,
// and Result reports it.
std::variant<Plan, PlanError> ReadPlan(std::string_view json) {
    PlanBuilder builder(json);
    Json::sax_parse(json.begin(), json.end(), &builder);
    return builder.Result();
}

}  // namespace mondrel
