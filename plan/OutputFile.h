#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace mondrel {

// Where the output goes: standard output for "-", or a file that appears
// whole or not at all. The file's content is written to a new temporary file
// in the same folder, which replaces it only once complete; until Commit
// succeeds nothing is left behind, whatever fails.
class OutputFile {
public:
    // Throws FileError when the temporary file cannot be made.
    explicit OutputFile(std::string path);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Throw FileError on failure.
    void Write(std::string_view bytes);
    void Commit();

private:
    void Fail();

    std::string path_;
    std::string temporary_;  // empty for standard output
    std::FILE* file_ = nullptr;
};

}  // namespace mondrel
