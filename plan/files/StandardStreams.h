#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace mondrel {

inline constexpr std::string_view kStandardInputName = "(standard input)";
inline constexpr std::string_view kStandardOutputName = "(standard output)";

// Bytes pass through unchanged: on Windows a stream in text mode would turn
// every line end into CR LF, and CSV's CR LF into CR CR LF.
void UseBinaryMode(std::FILE* stream);

// Standard output or standard error, for the planner's UTF-8 text. A file or
// a pipe takes the bytes as they are. A Windows console shows bytes in its
// own code page (437, 850, 936, ...), so it is handed the text in UTF-16,
// and every name shows as written.
class StandardStream {
public:
    explicit StandardStream(std::FILE* stream);

    // The text may end inside a character, which the next text completes.
    // False when the stream did not take it.
    bool Write(std::string_view text);
    // Hands on everything written so far; false when the stream did not take it.
    bool Flush();

private:
    std::FILE* stream_;
#ifdef _WIN32
    void* console_ = nullptr;  // none unless the stream is a console
    std::string unfinished_;  // a character's first bytes, held until its last comes
#endif
};

}  // namespace mondrel
