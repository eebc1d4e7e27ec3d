#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "plan/read/PlanFormat.h"

namespace mondrel {

// The planner page's form as data: the fields of a recorder and of a channel
// row in the form's order, each with its key in the form, the plan's field it
// writes (whose label, kind, range, names and default it shows) and the rows
// it shows in. The page draws its form from this table (FormFieldsJson), and
// FormPlan.h writes a recorder's plan from the texts typed into it, so that a
// label, a range or a name is written once, in the plan format's rows.

// What a field is typed or picked as.
enum class Input {
    Text,  // a name
    Number,  // digits as JSON writes a number
    DiskSize,  // a number of GB, or of TB with its unit
    Size,  // a camera's size as width × height
    Choice,  // one of the field's names
    Check,  // on or off
    NumberList,  // whole numbers apart by spaces or commas
};

// In which channel rows a field shows: a row records either at a bit rate
// or as a camera of a resolution and FPS, and a camera of a size (not one
// of the window's resolutions) also has a codec and a scene.
enum class ShownIn { EveryRow, BitRateRows, CameraRows, CameraSizeRows, OtherSizeRows };

struct FormField {
    std::string_view key;  // in the form
    const Field* plan;  // the plan's field it writes; null for "records"
    Input input;
    ShownIn shown = ShownIn::EveryRow;
    // A field seldom changed, shown once its recorder's or row's "More
    // fields" is pressed.
    bool seldom = false;
};

// The form's keys that are not the plan's own.
inline constexpr std::string_view kRecordsKey = "records";  // "bit_rate" or "camera"
inline constexpr std::string_view kRecordsBitRate = "bit_rate";
inline constexpr std::string_view kRecordsCamera = "camera";
inline constexpr std::string_view kRecordsLabel = "Records by";
inline constexpr std::string_view kDiskCountFormKey = "disk_count";
inline constexpr std::string_view kRaidFormKey = "raid";
inline constexpr std::string_view kSizeKey = "size";  // the W×H of a camera of another size
inline constexpr std::string_view kSizeLabel = "Size (W×H)";
inline constexpr std::string_view kOtherSize = "other";  // the resolution picked for a size typed
// "true" where an opened plan gave "disks", which the recorder then keeps.
inline constexpr std::string_view kDisksGivenKey = "disks";

// The plan's own fields, before its recorders.
inline constexpr std::array kPlanForm = {
    FormField{"name", &kPlanFields[kPlanNameKey], Input::Text},
    FormField{"disk_sizes_gb", &kPlanFields[kDiskSizesKey], Input::NumberList},
};

inline constexpr std::array kRecorderForm = {
    FormField{"name", &kRecorderFields[kRecorderNameKey], Input::Text},
    FormField{"retention_days", &kRecorderFields[kRetentionKey], Input::Number},
    FormField{"disk_gb", &kRecorderFields[kHddSizeKey], Input::DiskSize},
    FormField{kDiskCountFormKey, &kDisksFields[kDiskCountKey], Input::Number},
    FormField{kRaidFormKey, &kDisksFields[kRaidKey], Input::Choice},
    FormField{"hot_spares", &kDisksFields[kHotSparesKey], Input::Number, ShownIn::EveryRow, true},
    FormField{"workload_tb_per_year", &kDisksFields[kWorkloadKey], Input::Number, ShownIn::EveryRow, true},
    FormField{"bays", &kRecorderFields[kBaysKey], Input::Number, ShownIn::EveryRow, true},
    FormField{"max_incoming_mbps", &kRecorderFields[kMaxIncomingKey], Input::Number, ShownIn::EveryRow, true},
};

inline constexpr std::array kChannelForm = {
    FormField{"name", &kChannelFields[kChannelNameKey], Input::Text},
    FormField{"count", &kChannelFields[kCountKey], Input::Number},
    FormField{kRecordsKey, nullptr, Input::Choice},
    FormField{"bit_rate_kbps", &kChannelFields[kBitRateKey], Input::Number, ShownIn::BitRateRows},
    FormField{"resolution", &kChannelFields[kResolutionKey], Input::Choice, ShownIn::CameraRows},
    FormField{kSizeKey, &kChannelFields[kResolutionKey], Input::Size, ShownIn::OtherSizeRows},
    FormField{"fps", &kChannelFields[kFpsKey], Input::Number, ShownIn::CameraRows},
    FormField{"codec", &kChannelFields[kCodecKey], Input::Choice, ShownIn::CameraSizeRows},
    FormField{"scene", &kChannelFields[kSceneKey], Input::Choice, ShownIn::CameraSizeRows},
    FormField{"recording_percent", &kChannelFields[kRecordingPercentKey], Input::Number, ShownIn::EveryRow, true},
    FormField{"hours_per_day", &kChannelFields[kHoursPerDayKey], Input::Number, ShownIn::EveryRow, true},
    FormField{"audio", &kChannelFields[kAudioKey], Input::Check, ShownIn::EveryRow, true},
};

// A row as a new recorder has it, and what a row takes when it is switched
// to a camera: a camera sold today, at a frame rate recorders are often set
// to, so that a row picked has figures at once.
struct StartTexts {
    std::string_view key;
    std::string_view text;
};
inline constexpr std::array kNewRow = {StartTexts{kRecordsKey, kRecordsBitRate}, StartTexts{"bit_rate_kbps", "2048"}};
inline constexpr std::array kCameraStart = {StartTexts{"resolution", "1080p"}, StartTexts{"fps", "15"},
                                            StartTexts{"codec", "h264"}};

std::string_view LabelOf(const FormField& field);

// The form's field of `key` among `fields`, or null.
const FormField* FormFieldNamed(std::span<const FormField> fields, std::string_view key);

// Whether a field of the form writes a key of the recorder's "disks".
bool IsDisksField(const FormField& field);

// The FPS a channel of one of the window's resolutions takes at most; a
// camera's size takes up to the plan's own highest.
int HighestWindowFps();

// The form for the page:
//   {"plan": [<field>...], "recorder": [<field>...], "channel": [<field>...],
//    "newRow": {key: text}, "cameraStart": {key: text}}
// a field: {"key", "label", "input", "shown", "seldom", "default", "hint", "names"}
// with "input" and "shown" the enumerators' names in lower case ("number",
// "cameraRows"), "default" what leaving it empty means (a placeholder),
// "hint" what it takes where its label does not say it (a camera's FPS
// "1–60", with "hintWindow" and "highestWindow" for a row of the window's
// resolutions; the units of a disk size; how a list's numbers are apart),
// and "names" the names a picker
// lists, each
// {"value", "shown", "group"} (group: for resolutions, "camera", "window" or
// "other"; a camera's size also with its "size", "2560x1440").
std::string FormFieldsJson();

}  // namespace mondrel
