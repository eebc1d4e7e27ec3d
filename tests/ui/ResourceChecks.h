#pragma once

#include <string>

#include "tests/ui/Checks.h"

extern Checks check;

// Reads the executable's resources back: the dialog template against the
// layout table, the icon group, the manifest and the version record.
void CheckResources(const std::wstring& executable);
