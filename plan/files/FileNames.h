#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace mondrel {

// The planner holds every file name in UTF-8, as its command line gives it
// (plan/command/Utf8Arguments.h). These hand such a name to the system whole:
// on Windows in UTF-16, as its ANSI code page holds only some of the
// characters people name files with; elsewhere as the bytes themselves.

// The path that a name stands for.
std::filesystem::path PathOf(const std::string& name);
// A path's name in UTF-8, for messages and for names made from it.
std::string NameOf(const std::filesystem::path& path);

// std::fopen(name, "rb").
std::FILE* OpenForReading(const std::string& name);

// mkstemp: the six X's that end `pattern` become what makes it the name of a
// new file, made and opened for reading and writing; returns its descriptor,
// or -1 with errno set when no such file can be made.
int MakeUniqueFile(std::string& pattern);

}  // namespace mondrel
