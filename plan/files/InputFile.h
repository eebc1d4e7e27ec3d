#pragma once

#include <string>

namespace mondrel {

// The name that stands for standard input or output on the command line.
inline constexpr std::string_view kStandardStream = "-";

// The whole content of the file at `path`, or of standard input for "-".
// Throws FileError when it cannot be read.
std::string ReadWholeFile(const std::string& path);

}  // namespace mondrel
