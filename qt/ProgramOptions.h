#pragma once

#include <iosfwd>
#include <optional>

namespace mondrel::qtshell {

// The Linux program's command line, read before any window system is
// needed: -h/--help and -v/--version are answered on the output; the
// standard options of every Qt program (-style, -stylesheet, -platform,
// -reverse and the rest) are left for QApplication; anything else is
// refused on the error output with status 2. Returns the exit status when
// the program ends there, or nothing when its window should open.
std::optional<int> ReadProgramOptions(int argc, const char* const* argv, std::ostream& out, std::ostream& error);

}  // namespace mondrel::qtshell
