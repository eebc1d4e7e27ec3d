/*
 * Runs a table of names through InertText and then CsvField, and compares each result with the
 * exact field expected.
 */
#include <gtest/gtest.h>

#include "plan/write/CsvField.h"

namespace mondrel {
namespace {

struct NameCase {
    std::string_view name;
    std::string_view field;
};

// A name as its CSV field: inert for a spreadsheet, then quoted as RFC 4180 asks.
constexpr NameCase kNameCases[] = {
    {"", ""},
    {"Gate house", "Gate house"},
    {"=HYPERLINK(\"http://example.invalid\",\"x\")", "\"'=HYPERLINK(\"\"http://example.invalid\"\",\"\"x\"\")\""},
    {"=1+2", "'=1+2"},
    {"+1", "'+1"},
    {"-1 floor", "'-1 floor"},
    {"@SUM(A1)", "'@SUM(A1)"},
    {"\tcmd", "'\tcmd"},
    {"\rcmd", "\"'\rcmd\""},
    {"a=b", "a=b"},
    {" =1", " =1"},
    {"'quoted", "'quoted"},
    {"North, \"main\" gate", "\"North, \"\"main\"\" gate\""},
    {"Two\nlines", "\"Two\nlines\""},
    {"\u5165\u53e3", "\u5165\u53e3"},
};

TEST(CsvField, ANameThatASpreadsheetWouldRunGetsAnApostropheAndQuotesWhereNeeded) {
    // The apostrophe goes in before the quoting, so both can show: "\rcmd" gains one and is then
    // quoted for its carriage return, while "\tcmd" gains one and stays unquoted.
    for (const NameCase& c : kNameCases) EXPECT_EQ(CsvField(InertText(c.name)), c.field) << c.name;
}

}  // namespace
}  // namespace mondrel
