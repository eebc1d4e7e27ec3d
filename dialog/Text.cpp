/*
 * Widens ASCII to UTF-16 character by character; numbers go through std::to_string first.
 */
#include "dialog/Text.h"

#include <string>

namespace mondrel {

Text ToText(std::string_view ascii) { return Text(ascii.begin(), ascii.end()); }

Text DecimalText(std::int64_t value) { return ToText(std::to_string(value)); }

}  // namespace mondrel
