#include "web/WrittenFields.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace mondrel {
namespace {

using Json = nlohmann::json;

// Builds the plan's tree as the parser reads it, with every scalar as text.
// The parser's integers are the digits they were read from: JSON writes an
// integer only one way.
class FieldsBuilder final : public nlohmann::json_sax<Json> {
public:
    Json Result() { return std::move(root_); }

    bool null() override { return Place(nullptr); }
    bool boolean(bool value) override { return Place(value ? "true" : "false"); }
    bool number_integer(number_integer_t value) override { return Place(std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Place(std::to_string(value)); }
    bool number_float(number_float_t, const string_t& text) override { return Place(text); }
    bool string(string_t& value) override { return Place(value); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool key(string_t& key) override {
        key_ = key;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // The new value's place: the root, the end of the open list, or the open
    // object's key. Objects and lists hold their values where they stay while
    // they are open.
    Json& Slot() {
        if (open_.empty()) return root_;
        Json& top = *open_.back();
        if (top.is_array()) {
            top.push_back(nullptr);
            return top.back();
        }
        return top[key_];
    }
    bool Place(Json value) {
        Slot() = std::move(value);
        return true;
    }
    bool Open(Json container) {
        Json& slot = Slot();
        slot = std::move(container);
        open_.push_back(&slot);
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    Json root_;
    std::vector<Json*> open_;
    std::string key_;
};

}  // namespace

std::string WrittenFields(std::string_view plan) {
    FieldsBuilder builder;
    Json::sax_parse(plan.begin(), plan.end(), &builder);
    return builder.Result().dump();
}

}  // namespace mondrel
