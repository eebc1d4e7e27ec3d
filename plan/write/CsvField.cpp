/*
 * Readies a text for a CSV cell in two independent steps; InertText goes first, so that its
 * apostrophe lands inside the quotes CsvField may add.
 */
#include "plan/write/CsvField.h"

namespace mondrel {

std::string InertText(std::string_view text) {
    constexpr std::string_view kFormulaStarts = "=+-@\t\r";
    if (text.empty() || kFormulaStarts.find(text.front()) == std::string_view::npos) return std::string(text);
    std::string inert(1, '\'');
    inert += text;
    return inert;
}

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        // The text a"b comes out as "a""b".
        if (c == '"') quoted += '"';
    }
    return quoted + "\"";
}

}  // namespace mondrel
