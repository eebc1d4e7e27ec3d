#pragma once

#include <cstdio>
#include <string_view>

namespace mondrel {

inline constexpr std::string_view kStandardInputName = "(standard input)";
inline constexpr std::string_view kStandardOutputName = "(standard output)";

// Bytes pass through unchanged: on Windows a stream in text mode would turn
// every line end into CR LF, and CSV's CR LF into CR CR LF.
void UseBinaryMode(std::FILE* stream);

}  // namespace mondrel
