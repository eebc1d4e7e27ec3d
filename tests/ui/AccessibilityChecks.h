#pragma once

#include "tests/ui/RunningProgram.h"

// The program's pickers, typing fields and results as a screen reader reads
// them from another process through Microsoft Active Accessibility.
void ValueControlsAreNamed(const RunningProgram& program);
// The program's surface tells of each value it shows anew.
void ValueChangesAreAnnounced();
