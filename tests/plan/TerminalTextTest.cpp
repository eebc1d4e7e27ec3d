/*
 * Runs two functions over tables of cases: DisplayWidth, which counts the terminal columns of a
 * UTF-8 text, and TerminalText, which puts U+FFFD in place of what could disturb a terminal. The
 * two tables and tests are independent. A failing row does not stop its loop, and its description
 * names it in the output.
 */
#include <gtest/gtest.h>

#include "plan/text/TerminalText.h"

namespace mondrel {
namespace {

struct WidthCase {
    const char* what;
    std::string_view text;
    std::size_t columns;
};

// Columns are neither bytes nor code points: "Ünïcode" has 9 bytes and 7 columns, and e, U+0301,
// t, e, U+0301 are five code points in 3 columns.
constexpr WidthCase kWidthCases[] = {
    {"nothing", "", 0},
    {"ASCII", "Gate house 2", 12},
    {"Latin letters of two bytes", "Ünïcode", 7},
    {"CJK ideographs take two columns each", "\u5165\u53e3\u30ab\u30e1\u30e9", 10},
    {"Hangul syllables", "\uc815\ubb38", 4},
    {"fullwidth Latin", "\uff21\uff22", 4},
    {"an ideographic space", "\u3000", 2},
    {"a combining acute accent joins the letter before it", "e\u0301te\u0301", 3},
    {"an enclosing mark", "1\u20e3", 1},
    {"zero width space and joiner", "a\u200bb\u200dc", 3},
    {"Hangul jamo that join a syllable", "\u1100\u1161\u11a8", 2},
    {"an emoji takes two columns", "\U0001F600", 2},
    {"a character of plane 2", "\U00020000", 2},
    {"the replacement character", "\ufffd", 1},
    {"the soft hyphen shows", "a\u00adb", 3},
};

TEST(DisplayWidth, CountsTheColumnsATerminalGives) {
    for (const WidthCase& c : kWidthCases) EXPECT_EQ(DisplayWidth(c.text), c.columns) << c.what;
}

struct SafeCase {
    const char* what;
    std::string_view name;
    std::string_view shown;
};

// A character that decodes gives one U+FFFD however many bytes it has, as the three bytes of
// U+202E do; bytes that do not decode give one each, so E5 85 gives two. The literal after "a\xff"
// is split off because b is a hex digit and would join the escape.
constexpr SafeCase kSafeCases[] = {
    {"plain text stays", "Gate house", "Gate house"},
    {"CJK stays", "\u5165\u53e3", "\u5165\u53e3"},
    {"a combining mark stays", "e\u0301", "e\u0301"},
    {"a line break", "Two\nlines", "Two\ufffdlines"},
    {"a tab", "a\tb", "a\ufffdb"},
    {"an escape that would recolour the terminal", "\x1b[31mred", "\ufffd[31mred"},
    {"DEL", "a\x7f", "a\ufffd"},
    {"a C1 control (CSI)", "a\u009b31m", "a\ufffd31m"},
    {"a right-to-left override", "abc\u202Egpj.exe", "abc\ufffdgpj.exe"},
    {"embeddings and pop", "\u202A\u202B\u202C\u202D", "\ufffd\ufffd\ufffd\ufffd"},
    {"isolates", "\u2066\u2067\u2068\u2069", "\ufffd\ufffd\ufffd\ufffd"},
    {"direction marks", "\u200E\u200F\u061C", "\ufffd\ufffd\ufffd"},
    {"a byte that is not UTF-8",
     "a\xff"
     "b",
     "a\ufffdb"},
    {"a sequence cut short", "a\xe5\x85", "a\ufffd\ufffd"},
    {"an overlong encoding", "\xc0\xaf", "\ufffd\ufffd"},
    {"an encoded surrogate", "\xed\xa0\x80", "\ufffd\ufffd\ufffd"},
};

TEST(TerminalText, ReplacesControlsAndDirectionChangesWithTheReplacementCharacter) {
    for (const SafeCase& c : kSafeCases) EXPECT_EQ(TerminalText(c.name), c.shown) << c.what;
}

}  // namespace
}  // namespace mondrel
