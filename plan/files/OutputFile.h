#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "plan/files/StandardStreams.h"

namespace mondrel {

// Where the output goes: standard output for "-", or the file -o names.
// A regular file appears whole or not at all: the content is written to a new
// temporary file in the same folder, which replaces it only once complete;
// until Commit succeeds nothing is left behind, whatever fails, a signal that
// ends the program included. Anything else (a device, a FIFO, a pipe) is
// written straight into, as the shell's > would (see OutputTarget.h).
class OutputFile {
public:
    // Throws FileError where the output cannot be opened or made.
    explicit OutputFile(std::string path);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Throw FileError on failure.
    void Write(std::string_view bytes);
    void Commit();

private:
    int MakeTemporary(const std::string& replacedPath);
    void DiscardTemporary();
    [[noreturn]] void Fail();

    std::string path_;  // as the user gave it, for messages
    std::string replacedPath_;  // the file itself, its links followed
    std::string temporary_;  // empty unless a file is being replaced
    std::FILE* file_ = nullptr;  // null while standard output is written
    std::optional<StandardStream> standardOutput_;
};

}  // namespace mondrel
