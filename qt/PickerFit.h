#pragma once

#include "DialogUnits.h"

namespace mondrel::qtshell {

// The tallest a closed picker may be in a window of these base units so that
// no picker reaches into another: the least distance from the top of a
// picker to the top of one below it that shares some of its columns.
int TallestClosedPicker(DialogBaseUnits units);

}  // namespace mondrel::qtshell
