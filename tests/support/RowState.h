#pragma once

#include <string>

#include "tests/support/MemorySurface.h"

namespace mondrel::testing {

// The three states a channel row can show.
enum class RowState { InUseOn, InUseOff, OutOfUse, Inconsistent };

// Which state the row's controls show, or Inconsistent when they agree with none.
RowState RowStateOf(const MemorySurface& surface, int channel);

std::string ToString(RowState state);

}  // namespace mondrel::testing
