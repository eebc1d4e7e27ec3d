/*
 * Turns the text typed in the planner's form into a recorder of a plan, and a recorder of a plan
 * back into the form. RecorderPlanOf walks the plan's own key tables, so keys come out in the
 * tables' order, and passes each typed text through ValueWritten, which gives either JSON or a
 * message. A Writing carries the first such message through the whole recorder. Where the plan's
 * reader refuses the written text instead, MessageOf leads the path in its error back to a form
 * field. FormOf goes the other way, and RecorderPlanOf must be able to write again what it fills
 * in.
 */
#include "web/FormPlan.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>
#include <variant>

#include "core/DiskArray.h"
#include "plan/read/PlanFormat.h"
#include "web/FormFields.h"

namespace mondrel {
namespace {

using Json = nlohmann::json;

// Strips spaces and tabs only, not line breaks. Blank text has to return early, since substr
// throws when it starts at npos.
std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

// A field's text in a form's values; empty where nothing is typed.
std::string Typed(const Json& values, std::string_view key) {
    // A null or a number under the key counts as nothing typed, just as a missing key does.
    const auto found = values.find(key);
    return found != values.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Returns a reference into `entry`, so the result lives no longer than `entry` does. The static
// empty object stands in where there is no "values" object, so that callers can look keys up
// without a check.
const Json& ValuesOf(const Json& entry) {
    static const Json kNone = Json::object();
    const auto found = entry.find("values");
    return found != entry.end() && found->is_object() ? *found : kNone;
}

const Json& RowsOf(const Json& form) {
    static const Json kNone = Json::array();
    const auto found = form.find("rows");
    return found != form.end() && found->is_array() ? *found : kNone;
}

// Whether `text` is a number as JSON writes it.
bool IsJsonNumber(std::string_view text) {
    // The lambdas below share this position: `digits` moves it past a run of digits and tells
    // whether there was one, while `next` only looks.
    std::size_t at = 0;
    const auto digits = [&] {
        const std::size_t from = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
        return at > from;
    };
    const auto next = [&](std::string_view any) {
        return at < text.size() && any.find(text[at]) != std::string_view::npos;
    };
    if (next("-")) ++at;
    // A leading zero stands alone, as JSON demands: for "012" the position stops after the 0, and
    // the comparison with the size at the end refuses the rest.
    if (next("0"))
        ++at;
    else if (!digits())
        return false;
    // The comma steps over the point before digits are asked for, so "1." fails here while "1.5"
    // goes on.
    if (next(".") && (++at, !digits())) return false;
    if (next("eE")) {
        ++at;
        if (next("+-")) ++at;
        if (!digits()) return false;
    }
    return at == text.size();
}

// A number as JSON writes it, of a value a double holds; nullopt otherwise.
std::optional<std::string> JsonNumber(const std::string& text) {
    if (!IsJsonNumber(text)) return std::nullopt;
    // At most 18 characters without a point or exponent are far inside a double's range, so strtod
    // is spared. Longer or fractional text is tried below, where "1e999" becomes infinite and is
    // refused.
    if (text.find_first_of(".eE") == std::string::npos && text.size() < 19) return text;
    if (!std::isfinite(std::strtod(text.c_str(), nullptr))) return std::nullopt;
    // The text goes on as typed and not as the parsed double, so no digit is rounded away.
    return text;
}

// Why digits typed as people write them on paper are not a number of the
// plan, with the number in digits only; empty where that is not the fault.
std::string SeparatorFault(const std::string& text) {
    // One to three digits, then groups of exactly three: "12 000.5" matches and is suggested as
    // "12000.5", while "1,50" does not match.
    static const std::regex kThousands(R"(\d{1,3}([,' _]\d{3})+(\.\d+)?)");
    static const std::regex kDecimalComma(R"(\d+,\d+)");
    // Tried before the decimal comma because "1,500" fits both patterns; in this order it is taken
    // as 1500 and not as 1.500.
    if (std::regex_match(text, kThousands)) {
        std::string digits = text;
        std::erase_if(digits, [](char c) { return c == ',' || c == '\'' || c == ' ' || c == '_'; });
        return "type digits only, with no separator between them: " + digits;
    }
    if (std::regex_match(text, kDecimalComma)) {
        std::string decimal = text;
        std::replace(decimal.begin(), decimal.end(), ',', '.');
        return "type a decimal point, not a comma: " + decimal;
    }
    return {};
}

// A plain decimal times 1000, exactly: "1.5" gives "1500".
std::string Thousandfold(const std::string& decimal) {
    // Works on the digits and not on a double, which could not hold most decimal fractions
    // exactly. "1.2345" splits into "1" and "2345"; three digits move over to give "1234", and the
    // "5" left makes "1234.5".
    const std::size_t point = decimal.find('.');
    std::string whole = decimal.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : decimal.substr(point + 1);
    // Pads to three digits but never cuts: "5" becomes "500", and "2345" stays whole.
    fraction.resize(std::max<std::size_t>(fraction.size(), 3), '0');
    whole += fraction.substr(0, 3);
    fraction.erase(0, 3);
    // Drops leading zeros but keeps the last digit: "0.5" has become "0500" and gives "500", while
    // "0" has become "0000" and gives "0".
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    return fraction.empty() ? whole : whole + "." + fraction;
}

// A value as the plan writes it, or the form's message about it.
struct Written {
    // Finished JSON, with quotes where the value is text, that goes into the plan unchanged. It is
    // empty beside a fault, and also without one when a list holds no number.
    std::string json;
    std::string fault;
};

// A JSON number passes as it is, and digits with separators get the form's own message.
Written NumberWritten(const std::string& typed) {
    const std::string text = Trimmed(typed);
    if (const auto number = JsonNumber(text)) return {*number, ""};
    if (std::string fault = SeparatorFault(text); !fault.empty()) return {"", std::move(fault)};
    // Anything else goes to the reader as text, which it says is not a number.
    return {Json(typed).dump(), ""};
}

// A bare number passes unchanged, as gigabytes. With a unit, "500 GB" gives 500 and "1.5t" gives
// 1500; text that fits neither goes to NumberWritten, so that "4,000" still gets the message about
// separators.
Written DiskSizeWritten(const std::string& typed) {
    if (const auto number = JsonNumber(Trimmed(typed))) return {*number, ""};
    static const std::regex kWithUnit(R"(\s*(\d+(\.\d+)?)\s*([GgTt])[Bb]?\s*)");
    std::smatch unit;
    if (std::regex_match(typed, unit, kWithUnit)) {
        const std::string number = unit[1].str();
        return {unit[3].str() == "T" || unit[3].str() == "t" ? Thousandfold(number) : number, ""};
    }
    return NumberWritten(typed);
}

// Brings the ways of typing a size to one: "2688 * 1520" is written as "2688x1520". Text of
// another shape goes on as typed, for the reader to judge.
Written SizeWritten(const std::string& typed) {
    // The signs are alternatives and not a bracket class because × takes more than one byte in
    // UTF-8, and a class would match single bytes.
    static const std::regex kSize(R"(\s*(\d+)\s*(?:x|X|\*|×)\s*(\d+)\s*)");
    std::smatch size;
    if (std::regex_match(typed, size, kSize)) return {Json(size[1].str() + "x" + size[2].str()).dump(), ""};
    return {Json(typed).dump(), ""};
}

// A list of numbers typed apart by spaces or commas, each number as
// NumberWritten takes it; nothing where no number is typed.
Written NumberListWritten(const std::string& typed) {
    std::string list;
    std::size_t at = 0;
    // Skips whole runs of separators, so doubled or trailing commas add no entry. "4000,, 8000"
    // gives "[4000, 8000]".
    while ((at = typed.find_first_not_of(" \t\r\n,", at)) != std::string::npos) {
        const std::size_t end = std::min(typed.find_first_of(" \t\r\n,", at), typed.size());
        Written number = NumberWritten(typed.substr(at, end - at));
        // The first faulty number ends the list, and its message stands for the whole. A comma
        // already separates here, so only marks such as the one in 4'000 can still lead to the
        // separator message.
        if (!number.fault.empty()) return number;
        list += (list.empty() ? "[" : ", ") + number.json;
        at = end;
    }
    // No number gives empty text and not "[]", which is how DiskSizesOf tells an empty field from
    // a list.
    return {list.empty() ? list : list + "]", ""};
}

Written ValueWritten(const FormField& field, const std::string& typed) {
    switch (field.input) {
    case Input::Number:
        return NumberWritten(typed);
    case Input::DiskSize:
        return DiskSizeWritten(typed);
    case Input::Size:
        return SizeWritten(typed);
    case Input::Check:
        // Any text other than "false" counts as checked. An empty one does not get here from
        // Writing::Add, which leaves the key out.
        return {typed == "false" ? "false" : "true", ""};
    case Input::NumberList:
        return NumberListWritten(typed);
    case Input::Text:
    case Input::Choice:
        break;
    }
    return {Json(typed).dump(), ""};
}

// Whether a row of the form shows a field.
class RowKind {
public:
    // Only the camera choice makes a camera row; any other text, or none, makes a bit rate row.
    explicit RowKind(const Json& values)
        : camera_(Typed(values, kRecordsKey) == kRecordsCamera),
          resolution_(Typed(values, "resolution")),
          other_(resolution_ == kOtherSize) {}

    // Also decides what is written: Writing::Row passes over fields that are not shown, so text
    // left in a field from before the row changed its kind does not reach the plan.
    bool Shows(const FormField& field) const {
        switch (field.shown) {
        case ShownIn::EveryRow:
            return true;
        case ShownIn::BitRateRows:
            return !camera_;
        case ShownIn::CameraRows:
            return camera_;
        case ShownIn::CameraSizeRows:
            return camera_ && (other_ || IsCameraSize(resolution_));
        case ShownIn::OtherSizeRows:
            return camera_ && other_;
        }
        return false;
    }
    bool WindowResolution() const { return camera_ && ResolutionIndexOf(resolution_).has_value(); }
    bool OtherSize() const { return camera_ && other_; }

private:
    // The order of these members matters: other_ is initialised from resolution_, so resolution_
    // must be declared before it.
    bool camera_;
    std::string resolution_;
    bool other_;
};

// The fields a row needs a value in, as the row records: a bit rate, or a
// camera's FPS, and the size of a camera of another size.
std::optional<std::string> MissingIn(const Json& values, const RowKind& kind, std::string_view* key) {
    // Stops at the first field in the form's order that is shown, needed and blank, spaces
    // counting as blank. `key` is set only when a message is returned.
    for (const FormField& field : kChannelForm) {
        // Testing the row kind first also keeps field.plan from being read for fields shown in
        // every row, as a form field may have no plan key.
        const bool needed = field.shown != ShownIn::EveryRow && field.plan->presence != Presence::Defaulted;
        if (!needed || !kind.Shows(field) || !Trimmed(Typed(values, field.key)).empty()) continue;
        *key = field.key;
        if (field.input == Input::Size) return "give a camera's size, such as 2688x1520";
        // Resolutions of the window table have their own highest FPS, so the range is built from
        // that limit and not from the plan key's general description.
        if (kind.WindowResolution()) {
            return "give a whole number from " + std::to_string(kLowestFps) + " to " +
                   std::to_string(HighestWindowFps());
        }
        return "give " + Describe(*field.plan);
    }
    return std::nullopt;
}

// Members of a JSON object written in the order they are added.
class Members {
public:
    // `json` is put in unquoted and unchecked, so it must already be valid JSON. Building text
    // keeps the order of the calls and each number's digits as typed; a Json object would sort the
    // keys. A key added twice would appear twice.
    void Add(std::string_view key, const std::string& json) {
        text_ += text_.empty() ? "" : ", ";
        text_ += Json(key).dump() + ": " + json;
    }
    std::string Object() const { return "{" + text_ + "}"; }

private:
    std::string text_;
};

// One Writing serves a whole recorder. The first message stays and later ones are dropped, but
// writing goes on, so the text comes out without the refused values.
struct Writing {
    std::optional<FormMessage> refused;

    // The value of `field` typed in `values`, added to `members` under the
    // plan's key, unless nothing is typed.
    void Add(Members& members, const Json& values, const FormField& field, std::optional<std::size_t> row) {
        const std::string typed = Typed(values, field.key);
        // Only wholly empty text leaves the key out; blanks are passed on to be written.
        if (typed.empty()) return;
        Written written = ValueWritten(field, typed);
        if (!written.fault.empty()) {
            if (!refused) refused = FormMessage{row, field.key, std::move(written.fault)};
            return;
        }
        members.Add(field.plan->key, written.json);
    }

    // Looks for missing values before writing any, so within one row a missing value is reported
    // ahead of a wrongly typed one. A message from an earlier row still wins.
    std::string Row(const Json& values, std::size_t row) {
        const RowKind kind(values);
        std::string_view missing;
        if (const auto what = MissingIn(values, kind, &missing); what && !refused) {
            refused = FormMessage{row, missing, *what};
        }
        Members members;
        // In the plan's order of keys; a camera of another size writes its
        // size as its resolution.
        for (const Field& planField : kChannelFields) {
            for (const FormField& field : kChannelForm) {
                // Compares addresses, not key names: a form field belongs to the very table entry
                // its `plan` points to.
                if (field.plan != &planField || !kind.Shows(field)) continue;
                // Here the resolution's text is only the marker for another size. The size field
                // has the same plan entry and supplies the value, so writing both would give the
                // key twice.
                if (field.key == "resolution" && kind.OtherSize()) continue;
                Add(members, values, field, row);
            }
        }
        return members.Object();
    }

    // Writes the size first, then the other disks' fields in the form's order. Unlike elsewhere,
    // an empty size is refused here, since "disks" cannot do without one.
    std::string Disks(const Json& values) {
        Members disks;
        // "disk_gb" must exist in the recorder's form, as the result is not checked. It is not
        // written with Add, which would use the field's own plan key and not the size key of
        // "disks".
        const FormField& size = *FormFieldNamed(kRecorderForm, "disk_gb");
        const std::string typed = Typed(values, size.key);
        if (typed.empty()) {
            if (!refused) refused = FormMessage{std::nullopt, size.key, "give " + Describe(kDisksFields[kDiskSizeKey])};
        } else if (Written written = ValueWritten(size, typed); !written.fault.empty()) {
            if (!refused) refused = FormMessage{std::nullopt, size.key, std::move(written.fault)};
        } else {
            disks.Add(kDisksFields[kDiskSizeKey].key, written.json);
        }
        for (const FormField& field : kRecorderForm) {
            if (IsDisksField(field)) Add(disks, values, field, std::nullopt);
        }
        // A RAID level of several disks, with no count typed: the count is
        // what is missing, not the level.
        const auto level = RaidLevelNamed(Typed(values, kRaidFormKey));
        // Asks whether the level would accept a single disk; if not, the message goes to the empty
        // count field. This comes last, so a message about a typed value is kept instead.
        if (level && Typed(values, kDiskCountFormKey).empty() && !AllowsDiskCount(*level, 1) && !refused) {
            refused = FormMessage{std::nullopt, kDiskCountFormKey, DisksTheLevelNeeds(RuleOf(*level))};
        }
        return disks.Object();
    }
};

// Whether the recorder is given "disks": an opened plan gave them, or a key
// of theirs is typed.
bool UsesDisks(const Json& values) {
    // FormOf sets this mark, so a plan that gave "disks" with nothing but a size is written back
    // with "disks" and not with the recorder's own size key.
    return Typed(values, kDisksGivenKey) == "true" ||
           std::any_of(kRecorderForm.begin(), kRecorderForm.end(), [&](const FormField& field) {
               return IsDisksField(field) && !Typed(values, field.key).empty();
           });
}

// "channels[2].fps" as the row and the key after it; nullopt for another path.
std::optional<std::size_t> RowOf(std::string_view path, std::string_view* rest) {
    // Expects a path as the reader writes it, with digits and a closing bracket, and does not
    // check for them. `rest` is set only when a row is found.
    constexpr std::string_view kChannels = "channels[";
    if (!path.starts_with(kChannels)) return std::nullopt;
    const std::size_t close = path.find(']');
    std::size_t row = 0;
    for (const char digit : path.substr(kChannels.size(), close - kChannels.size())) {
        // Builds the index digit by digit: for "channels[12]" it is 1, then 1 * 10 + 2 = 12.
        // Afterwards close + 2 steps over "]." and is held to the path's length, so a path ending
        // at the bracket leaves `rest` empty.
        row = row * 10 + static_cast<std::size_t>(digit - '0');
    }
    *rest = path.substr(std::min(path.size(), close + 2));
    return row;
}

// The size field is passed over because it shares its plan key with "resolution"; MessageOf
// chooses between the two itself. An empty result means no field, and the message is then about
// the row or the recorder as a whole.
std::string_view FormKeyOf(std::span<const FormField> fields, std::string_view planKey) {
    for (const FormField& field : fields) {
        if (field.plan != nullptr && field.plan->key == planKey && field.input != Input::Size) return field.key;
    }
    return {};
}

}  // namespace

// The row decides which table the key is looked up in. "row" stays counted from 0 for the script,
// while "fix" counts from 1 for people. Without a known key the text becomes "fix row 2" or "fix
// the recorder".
Json MessageJson(const FormMessage& message) {
    const FormField* field = FormFieldNamed(
        message.row ? std::span<const FormField>(kChannelForm) : std::span<const FormField>(kRecorderForm),
        message.key);
    const std::string row = message.row ? "row " + std::to_string(*message.row + 1) : "";
    std::string fix = "fix ";
    if (field)
        fix += std::string(LabelOf(*field)) + (row.empty() ? "" : " in " + row);
    else
        fix += row.empty() ? "the recorder" : row;
    return {{"row", message.row ? Json(*message.row) : Json()},
            {"key", field ? Json(field->key) : Json()},
            {"label", field ? Json(LabelOf(*field)) : Json()},
            {"what", message.what},
            {"fix", fix}};
}

// The text is returned even when `refused` is set, so callers must look at `refused` before they
// use it as a plan.
RecorderPlan RecorderPlanOf(const Json& form, std::string_view rowSeparator) {
    const Json& values = ValuesOf(form);
    Writing writing;
    Members members;
    for (const Field& planField : kRecorderFields) {
        if (planField.expected == Expected::Object) {
            if (UsesDisks(values)) members.Add(planField.key, writing.Disks(values));
        } else if (planField.expected == Expected::List) {
            std::string rows;
            std::size_t row = 0;
            for (const Json& entry : RowsOf(form)) {
                if (row != 0) rows += ',';
                // The separator goes before each row, the first included, and the comma before the
                // separator, so a line break in it puts every channel on its own line.
                rows += rowSeparator;
                rows += writing.Row(ValuesOf(entry), row);
                ++row;
            }
            // The one size field feeds either the recorder's own size key or the one inside
            // "disks". When "disks" is written the recorder's key is left out, or the size would
            // be given twice.
            members.Add(planField.key, "[" + rows + "]");
        } else if (&planField != &kRecorderFields[kHddSizeKey] || !UsesDisks(values)) {
            for (const FormField& field : kRecorderForm) {
                if (field.plan == &planField) writing.Add(members, values, field, std::nullopt);
            }
        }
    }
    return {members.Object(), std::move(writing.refused)};
}

// For "recorders[0].channels[2].fps" the prefix and the dot are cut off, RowOf gives row 2 and
// leaves "fps", and the form key is looked up from that. The index is fixed at 0 because the plan
// that was read held this recorder alone.
FormMessage MessageOf(const PlanError& error, const Json& form) {
    constexpr std::string_view kRecorder = "recorders[0]";
    std::string_view path = error.path;
    path.remove_prefix(std::min(path.size(), path.starts_with(kRecorder) ? kRecorder.size() : 0));
    if (path.starts_with('.')) path.remove_prefix(1);
    std::string_view rest;
    if (const auto row = RowOf(path, &rest)) {
        // The error is about the channel as a whole, so its `mend` names the key to point at, if
        // the form has a field for it.
        if (rest.empty()) return {row, FormKeyOf(kChannelForm, error.mend), error.what};
        const Json& rows = RowsOf(form);
        const bool other = *row < rows.size() && Typed(ValuesOf(rows[*row]), "resolution") == kOtherSize;
        // The page shows this row's size in a field of its own, so the message goes there and not
        // to the choice of resolution.
        if (rest == kChannelFields[kResolutionKey].key && other) return {row, kSizeKey, error.what};
        return {row, FormKeyOf(kChannelForm, rest), error.what};
    }
    // The disks' own keys are the recorder's fields in the form; "disks" as
    // a whole is its size.
    constexpr std::string_view kDisks = "disks";
    if (path == kDisks) path = kDisksFields[kDiskSizeKey].key;
    // Cuts "disks" and the dot after it. The length test keeps a bare "disks" from being cut
    // beyond its end.
    if (path.starts_with(kDisks) && path.size() > kDisks.size()) path.remove_prefix(kDisks.size() + 1);
    if (path == kDisksFields[kDiskSizeKey].key) return {std::nullopt, "disk_gb", error.what};
    for (const FormField& field : kRecorderForm) {
        if (IsDisksField(field) && field.plan->key == path) return {std::nullopt, field.key, error.what};
    }
    return {std::nullopt, FormKeyOf(kRecorderForm, path), error.what};
}

// ReadPlan takes whole plans only, so the list is wrapped in a small one and the reader's own
// rules decide. A list the reader refuses still comes back as text, without sizes; one the form
// refuses comes back without text.
DiskSizesRead DiskSizesOf(std::string_view typed) {
    Written list = NumberListWritten(std::string(typed));
    if (!list.fault.empty()) return {"", {}, std::move(list.fault)};
    if (list.json.empty()) return {};
    // The list read as a plan's, beside a recorder that any plan may have.
    constexpr std::string_view kAnyRecorder = R"("recorders": [{"channels": [{"bit_rate_kbps": 1024}]}])";
    const auto& field = kPlanFields[kDiskSizesKey];
    auto read = ReadPlan("{" + Json(field.key).dump() + ": " + list.json + ", " + std::string(kAnyRecorder) + "}");
    if (auto* plan = std::get_if<Plan>(&read)) return {std::move(list.json), std::move(plan->diskSizes), std::nullopt};
    const PlanError& error = std::get<PlanError>(read);
    // "disk_sizes_gb[1]" is the list's second size.
    std::string_view entry = error.path;
    // Leaves "[1]" of "disk_sizes_gb[1]". strtoull then reads from after the bracket up to the
    // closing one, and index 1 is shown as "size 2".
    entry.remove_prefix(std::min(entry.size(), field.key.size()));
    std::string what = error.what;
    if (entry.starts_with('[')) {
        const unsigned long long index = std::strtoull(std::string(entry.substr(1)).c_str(), nullptr, 10);
        what = "size " + std::to_string(index + 1) + ": " + what;
    }
    return {std::move(list.json), {}, std::move(what)};
}

// Expects every value as text, the way it was written in the file; recorder values that are not
// strings are left out.
Json FormOf(const Json& written) {
    Json values = Json::object();
    const auto disks = written.find(kRecorderFields[kDisksKey].key);
    const bool disksGiven = disks != written.end() && disks->is_object();
    if (disksGiven) {
        values[std::string(kDisksGivenKey)] = "true";
        values["disk_gb"] = disks->value(kDisksFields[kDiskSizeKey].key, "");
    }
    for (const FormField& field : kRecorderForm) {
        static const Json kNoDisks = Json::object();
        // Fields of "disks" are looked up in that object, or in an empty one where the plan has
        // none, and the others in the recorder itself. Each field of the recorder's form must have
        // a plan key, as the pointer is not checked.
        const Json& object = !IsDisksField(field) ? written : disksGiven ? *disks : kNoDisks;
        if (const auto found = object.find(field.plan->key); found != object.end() && found->is_string()) {
            values[std::string(field.key)] = *found;
        }
    }
    Json rows = Json::array();
    for (const Json& channel : written.value(kRecorderFields[kChannelsKey].key, Json::array())) {
        Json row = Json::object();
        // Copies the plan's keys unchanged, so a channel's form fields must use the same names as
        // the plan.
        for (const auto& [key, text] : channel.items()) row[key] = text;
        // A channel with no bit rate is taken as a camera; the plan has no key for this choice, so
        // it is derived here.
        const bool camera = !channel.contains(kChannelFields[kBitRateKey].key);
        row[std::string(kRecordsKey)] = camera ? kRecordsCamera : kRecordsBitRate;
        const std::string resolution = channel.value(kChannelFields[kResolutionKey].key, "");
        const bool listed = ResolutionIndexOf(resolution) ||
                            std::any_of(kCameraSizes.begin(), kCameraSizes.end(),
                                        [&](const CameraSize& size) { return size.name == resolution; });
        // A camera resolution in neither list cannot be chosen on the page, so its text moves to
        // the size field and the choice becomes the marker. Writing::Row undoes this.
        if (camera && !listed) {
            row["resolution"] = kOtherSize;
            row[std::string(kSizeKey)] = resolution;
        }
        rows.push_back({{"values", std::move(row)}});
    }
    return {{"values", std::move(values)}, {"rows", std::move(rows)}};
}

}  // namespace mondrel
