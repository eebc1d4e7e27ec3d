#pragma once

#include <string>

namespace mondrel {

// The text of a result with exactly two decimals, the way every result label
// shows it: the value's decimal expansion is taken to 17 significant digits,
// then rounded at the second decimal with halves going away from zero
// (28.125 shows as "28.13", 9.996 as "10.00"). A negative value carries a
// leading minus sign, even when it rounds to "-0.00".
//
// Only finite values have such a text; anything else gives "".
std::string FormatFixed2(float value);
// The same for a value kept in double precision, such as a sum of results.
std::string FormatFixed2(double value);

}  // namespace mondrel
