#pragma once

#include <string>
#include <vector>

namespace mondrel {

// The command line in UTF-8, made once where the program starts on Windows.
// Windows hands main() its arguments in the ANSI code page, which holds only
// some of the characters people name files with, and turns the others into
// '?'; wmain() is handed them whole, in UTF-16.
class Utf8Arguments {
public:
    Utf8Arguments(int argc, const wchar_t* const* argv);
    Utf8Arguments(const Utf8Arguments&) = delete;
    Utf8Arguments& operator=(const Utf8Arguments&) = delete;

    int Count() const { return static_cast<int>(texts_.size()); }
    // argv as main() would take it, ending with a null pointer.
    const char* const* Values() const { return pointers_.data(); }

private:
    std::vector<std::string> texts_;
    std::vector<const char*> pointers_;
};

}  // namespace mondrel
