#pragma once

#include <string>
#include <string_view>

namespace mondrel {

// Text from the plan as HTML or SVG shows it: as text, whatever it holds.
// `&`, `<`, `>`, `"` and `'` become character references, so the text can
// stand in an element or in a quoted attribute alike; the characters that
// TerminalText replaces (controls, bidirectional controls) and Unicode's
// noncharacters, which HTML does not allow in a document, become U+FFFD.
std::string HtmlText(std::string_view utf8);

}  // namespace mondrel
