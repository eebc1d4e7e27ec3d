#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace mondrel {

// A name as a terminal may show it: every control character (C0, DEL, C1)
// and every bidirectional control (embeddings, overrides, isolates, marks)
// becomes U+FFFD, so that a name can neither move the cursor, recolour the
// terminal nor reorder the text around it. Bytes that are not UTF-8 become
// U+FFFD too.
std::string TerminalText(std::string_view utf8);

// Whether a terminal shows the character as itself: neither a control
// character (C0, DEL, C1) nor one that changes the direction of the text
// after it (the Arabic letter mark, the directional marks, embeddings,
// overrides, isolates).
bool IsSafeInTerminal(char32_t point);

// The columns a terminal gives one character.
std::size_t ColumnsOf(char32_t point);

// The columns a terminal gives a text: two for East Asian wide and fullwidth
// characters, none for combining marks and zero-width characters, one for
// the rest. The text is taken as TerminalText gives it.
std::size_t DisplayWidth(std::string_view utf8);

}  // namespace mondrel
