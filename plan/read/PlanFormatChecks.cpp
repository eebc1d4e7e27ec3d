// The format's tables (PlanFormat.h), checked as they are compiled: a table
// that breaks a rule does not build. Each check holds for every row of a
// table.
#include "plan/read/PlanFormat.h"

#include <algorithm>

namespace mondrel {
namespace {

// Row i is the row of the enum's enumerator i, so that the reader's names for
// the places are the places of the keys they name.
constexpr bool InEnumOrder(Fields fields) {
    for (std::size_t place = 0; place < fields.size(); ++place) {
        if (fields[place].place != place) return false;
    }
    return true;
}

// No key stands twice in an object, where the second could never be read.
constexpr bool KeysDiffer(Fields fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        for (std::size_t j = i + 1; j < fields.size(); ++j) {
            if (fields[i].key == fields[j].key) return false;
        }
    }
    return true;
}

constexpr bool HoldsObjects(const Field& field) {
    return field.expected == Expected::Object || field.expected == Expected::List;
}

// An object or a list has keys of its own, where its values go, and no store
// of its own; a scalar has no keys. (That every scalar has a store, a test
// shows: GCC with -fsanitize=undefined cannot compare a function's address
// with null as it compiles.)
constexpr bool ObjectsHaveKeys(Fields fields) {
    return std::all_of(fields.begin(), fields.end(), [](const Field& field) {
        return HoldsObjects(field) ? field.store == nullptr && !field.keys.empty() : field.keys.empty();
    });
}

// The help says once what the value must be.
constexpr bool HelpNamesTheValueOnce(Fields fields) {
    return std::all_of(fields.begin(), fields.end(), [](const Field& field) {
        const std::size_t at = field.help.find("{}");
        return at != std::string_view::npos && field.help.find("{}", at + 2) == std::string_view::npos;
    });
}

// A list of numbers' default: one number at least, as many as the list may
// hold, each one it takes, in ascending order and so each once.
constexpr bool DefaultListFits(const Field& field) {
    const auto list = field.byDefaultList;
    if (list.empty() || std::ssize(list) > field.mostEntries) return false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] < field.lowest || list[i] > field.highest || (i > 0 && list[i] <= list[i - 1])) return false;
    }
    return field.byDefault == 0;
}

// A default is a value the field takes, and only a scalar that is not a
// text, or a list of numbers, has one.
constexpr bool DefaultFits(const Field& field) {
    if (field.presence != Presence::Defaulted) return field.byDefault == 0 && field.byDefaultList.empty();
    if (field.expected == Expected::WholeNumberList) return DefaultListFits(field);
    if (!field.byDefaultList.empty()) return false;
    const std::int64_t value = field.byDefault;
    switch (field.expected) {
    case Expected::WholeNumber:
        return value >= field.lowest && value <= field.highest;
    case Expected::PositiveNumber:
        return value > 0;
    case Expected::PositiveNumberUpTo:
        return value > 0 && value <= field.highest;
    case Expected::Boolean:
        return value == 0 || value == 1;
    case Expected::ResolutionName:
        return value >= 0 && value < std::ssize(kResolutionNames);
    case Expected::CodecName:
        return value >= 0 && value < std::ssize(kCodecs);
    case Expected::SceneName:
        return value >= 0 && value < std::ssize(kScenes);
    case Expected::RaidName:
        return value >= 0 && value < std::ssize(kRaidRules);
    case Expected::Text:
    case Expected::Object:
    case Expected::List:
    case Expected::WholeNumberList:
        break;
    }
    return false;
}

constexpr bool DefaultsFit(Fields fields) { return std::all_of(fields.begin(), fields.end(), DefaultFits); }

constexpr bool WellFormed(Fields fields) {
    return KeysDiffer(fields) && ObjectsHaveKeys(fields) && HelpNamesTheValueOnce(fields) && DefaultsFit(fields);
}

static_assert(kPlanFields.size() == kPlanKeyCount, "kPlanFields has a row for each PlanKey");
static_assert(kRecorderFields.size() == kRecorderKeyCount, "kRecorderFields has a row for each RecorderKey");
static_assert(kDisksFields.size() == kDisksKeyCount, "kDisksFields has a row for each DisksKey");
static_assert(kChannelFields.size() == kChannelKeyCount, "kChannelFields has a row for each ChannelKey");
static_assert(InEnumOrder(kPlanFields), "row i of kPlanFields is PlanKey i");
static_assert(InEnumOrder(kRecorderFields), "row i of kRecorderFields is RecorderKey i");
static_assert(InEnumOrder(kDisksFields), "row i of kDisksFields is DisksKey i");
static_assert(InEnumOrder(kChannelFields), "row i of kChannelFields is ChannelKey i");
static_assert(kMostFields >= kPlanFields.size() && kMostFields >= kRecorderFields.size() &&
                  kMostFields >= kDisksFields.size() && kMostFields >= kChannelFields.size(),
              "the reader's set of seen keys holds every key of any object");
static_assert(WellFormed(kPlanFields) && WellFormed(kRecorderFields) && WellFormed(kDisksFields) &&
                  WellFormed(kChannelFields),
              "every table: keys differ, objects and lists have keys, help names the value once, defaults fit");

}  // namespace
}  // namespace mondrel
