#pragma once

#include <cstdint>

#include "dialog/Text.h"

namespace mondrel {

// The two ways the dialog reads a number from a control's text.

// How "Calculate" reads a bit rate or the HDD size: a text of decimal digits,
// optionally after a minus sign, gives its value. Anything else -- an empty
// text, a value beyond the signed 32-bit range, stray characters -- gives 0.
std::int32_t ReadIntFromText(TextView text);

// The signed 32-bit number a text begins with, read the way the C library's
// wcstol reads base 10: leading white space skipped, one optional sign, then
// as many ASCII digits as follow; 0 where no digit stands there. A value
// beyond the 32-bit range saturates at the nearer limit.
std::int32_t LeadingInteger(TextView text);

}  // namespace mondrel
