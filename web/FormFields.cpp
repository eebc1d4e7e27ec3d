/*
 * Turns the form's constant tables into the JSON text the page draws its form from. FormFieldsJson
 * passes each table to FieldsJson, which asks small helpers for a field's label, input, default,
 * hint and names. Most of these come from the plan's row that the field points to. The "records"
 * field has no such row, so a helper must test for it before it reads through the pointer. Nothing
 * here changes shared state, so calls may come in any order.
 */
#include "web/FormFields.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/CameraEstimate.h"
#include "core/DiskArray.h"
#include "core/Presets.h"

namespace mondrel {
namespace {

using Json = nlohmann::json;

// Every field the page shows has a label: the plan's row gives it.
constexpr bool Labelled(std::span<const FormField> fields) {
    // The key is tested first because "records" has a null plan, and || then skips the read
    // through it.
    return std::all_of(fields.begin(), fields.end(),
                       [](const FormField& field) { return field.key == kRecordsKey || !field.plan->label.empty(); });
}
static_assert(Labelled(kPlanForm) && Labelled(kRecorderForm) && Labelled(kChannelForm),
              "every field of the form has its label");

// The page receives these words, so a changed one must change there too. Without a default case,
// compilers can warn of an enumerator left out.
std::string_view InputName(Input input) {
    switch (input) {
    case Input::Text:
        return "text";
    case Input::Number:
        return "number";
    case Input::DiskSize:
        return "diskSize";
    case Input::Size:
        return "size";
    case Input::Choice:
        return "choice";
    case Input::Check:
        return "check";
    case Input::NumberList:
        return "numberList";
    }
    return {};
}

std::string_view ShownName(ShownIn shown) {
    switch (shown) {
    case ShownIn::EveryRow:
        return "everyRow";
    case ShownIn::BitRateRows:
        return "bitRateRows";
    case ShownIn::CameraRows:
        return "cameraRows";
    case ShownIn::CameraSizeRows:
        return "cameraSizeRows";
    case ShownIn::OtherSizeRows:
        return "otherSizeRows";
    }
    return {};
}

Json Name(std::string_view value, std::string_view shown, std::string_view group = "") {
    return {{"value", value}, {"shown", shown}, {"group", group}};
}

// What a picker lists: the plan's names, the codecs as people write them,
// and for a resolution the cameras' sizes, the window's resolutions and a
// size of one's own.
Json NamesOf(const FormField& field) {
    Json names = Json::array();
    // This test must stay first: the branches after it read field.plan, which is null for
    // "records".
    if (field.key == kRecordsKey) {
        names.push_back(Name(kRecordsBitRate, "Bit rate"));
        names.push_back(Name(kRecordsCamera, "Camera"));
    } else if (field.plan->expected == Expected::ResolutionName) {
        // A camera's size with its pixels, which a size of one's own starts from.
        for (const CameraSize& size : kCameraSizes) {
            // A camera's size alone carries "size", written as 2560x1440, the same form the size
            // field's hint shows.
            Json name = Name(size.name, size.name, "camera");
            name["size"] = std::to_string(size.pixels.width) + "x" + std::to_string(size.pixels.height);
            names.push_back(std::move(name));
        }
        for (const std::string_view name : kResolutionNames) names.push_back(Name(name, name, "window"));
        names.push_back(Name(kOtherSize, "Other size (W×H)", "other"));
    } else if (field.plan->expected == Expected::CodecName) {
        // The value is the codec's name in the plan, while the picker shows its other spelling.
        for (const CodecRule& codec : kCodecs) names.push_back(Name(codec.name, codec.shown));
    } else {
        for (const std::string_view name : ChoicesOf(field.plan->expected)) names.push_back(Name(name, name));
    }
    return names;
}

std::string Range(std::int64_t lowest, std::int64_t highest) {
    return std::to_string(lowest) + "–" + std::to_string(highest);
}

// What a field takes, said beside it where its label does not say it: the
// units a disk size takes, how a size is written, the frames per second a
// camera records. Other ranges are said where a value is refused.
std::string HintOf(const FormField& field) {
    // The kind of input decides before the plan's row does, since "size" and "resolution" share
    // one row and only "size" wants this hint.
    if (field.input == Input::DiskSize) return "GB, or TB with its unit: 4 TB";
    if (field.input == Input::Size) return "such as 2688x1520";
    if (field.input == Input::NumberList) return "apart by spaces or commas";
    // Rows are compared by address, so the null plan of "records" is simply unequal and is not
    // read.
    if (field.plan == &kChannelFields[kFpsKey]) return Range(field.plan->lowest, field.plan->highest);
    return "";
}

std::string DefaultOf(const FormField& field) {
    // Leaving the field empty has a stated meaning only where the plan's row has a default;
    // otherwise the placeholder is empty.
    if (field.plan == nullptr || field.plan->presence != Presence::Defaulted) return "";
    if (field.input == Input::NumberList) {
        std::string list;
        for (const std::int32_t number : field.plan->byDefaultList)
            list += (list.empty() ? "" : ", ") + std::to_string(number);
        return list;
    }
    std::string text = DefaultText(*field.plan);
    // Quotes in the default's text are dropped, so that a name such as "h264" would show as h264.
    text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
    return text;
}

Json FieldsJson(std::span<const FormField> fields) {
    Json list = Json::array();
    for (const FormField& field : fields) {
        // Each inner pair starts with a string, which makes the JSON library build an object here.
        // "names" is an empty array, not null, for a field that is no picker, so the page can go
        // through it without a test.
        Json described = {{"key", field.key},
                          {"label", LabelOf(field)},
                          {"input", InputName(field.input)},
                          {"shown", ShownName(field.shown)},
                          {"seldom", field.seldom},
                          {"default", DefaultOf(field)},
                          {"hint", HintOf(field)},
                          {"names", field.input == Input::Choice ? NamesOf(field) : Json::array()}};
        // The FPS field's own hint gives the plan's range, which is wider than a row of a window's
        // resolution takes. These two extra keys carry the narrower range.
        if (field.plan == &kChannelFields[kFpsKey]) {
            described["hintWindow"] = Range(kLowestFps, HighestWindowFps());
            described["highestWindow"] = HighestWindowFps();
        }
        list.push_back(std::move(described));
    }
    return list;
}

template <std::size_t N>
Json TextsJson(const std::array<StartTexts, N>& texts) {
    Json object = Json::object();
    // A key given twice in a table would keep its last text.
    for (const auto& [key, text] : texts) object[std::string(key)] = text;
    return object;
}

}  // namespace

std::string_view LabelOf(const FormField& field) {
    if (field.key == kRecordsKey) return kRecordsLabel;
    // "size" writes the plan's resolution row, so without its own label it would show the label of
    // the resolution picker.
    if (field.key == kSizeKey) return kSizeLabel;
    return field.plan->label;
}

const FormField* FormFieldNamed(std::span<const FormField> fields, std::string_view key) {
    // The pointer leads into the caller's table and lasts as long as that does. The first match
    // wins, so keys must differ within one table.
    const auto found = std::find_if(fields.begin(), fields.end(), [&](const FormField& f) { return f.key == key; });
    return found == fields.end() ? nullptr : &*found;
}

bool IsDisksField(const FormField& field) {
    // The address of the row is compared, not its key, so a field of another table with an equal
    // key does not count. "records", with its null plan, gives false.
    return std::any_of(kDisksFields.begin(), kDisksFields.end(), [&](const Field& row) { return &row == field.plan; });
}

// The rates are consecutive from the lowest, hence the less one: 30 rates from 1 would end at 30.
int HighestWindowFps() { return kLowestFps + kFpsCount - 1; }

std::string FormFieldsJson() {
    // The library sorts an object's keys, so the fields go in arrays, which keep the form's order.
    // Characters such as × and – are written as UTF-8, not escaped.
    return Json{{"plan", FieldsJson(kPlanForm)},
                {"recorder", FieldsJson(kRecorderForm)},
                {"channel", FieldsJson(kChannelForm)},
                {"newRow", TextsJson(kNewRow)},
                {"cameraStart", TextsJson(kCameraStart)}}
        .dump();
}

}  // namespace mondrel
