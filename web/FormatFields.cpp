/*
 * Describes the plan format's key tables as JSON, from which the page builds its form.
 * FormatFields passes four tables through Described, which turns each row into an object and keeps
 * the tables' order.
 */
#include "web/FormatFields.h"

#include <nlohmann/json.hpp>

#include "plan/read/PlanFormat.h"

namespace mondrel {
namespace {

using Json = nlohmann::json;

std::string_view KindOf(Expected expected) {
    switch (expected) {
    case Expected::Text:
        return "text";
    case Expected::WholeNumber:
        return "whole";
    case Expected::PositiveNumber:
    case Expected::PositiveNumberUpTo:
        return "number";
    case Expected::Boolean:
        return "boolean";
    case Expected::Object:
        return "object";
    case Expected::List:
        return "list";
    case Expected::WholeNumberList:
        return "numbers";
    // Every remaining kind takes one of a set of names, which Described lists beside it. A new
    // kind that is not a name needs its own case above.
    default:
        return "name";
    }
}

Json Described(Fields fields) {
    Json list = Json::array();
    for (const Field& field : fields) {
        // Starts as an array so that a key without names gives [] and not null.
        Json names = Json::array();
        for (const std::string_view name : ChoicesOf(field.expected)) names.push_back(name);
        // The default's text is asked for only where the key has one; required and plainly
        // optional keys give an empty string.
        list.push_back({{"key", field.key},
                        {"kind", KindOf(field.expected)},
                        {"lowest", field.lowest},
                        {"highest", field.highest},
                        {"default", field.presence == Presence::Defaulted ? DefaultText(field) : ""},
                        {"names", std::move(names)},
                        {"open", OpenNames(field.expected)},
                        {"most", field.mostEntries}});
    }
    return list;
}

}  // namespace

std::string FormatFields() {
    return Json{{"plan", Described(kPlanFields)},
                {"recorder", Described(kRecorderFields)},
                {"disks", Described(kDisksFields)},
                {"channel", Described(kChannelFields)}}
        .dump();
}

}  // namespace mondrel
