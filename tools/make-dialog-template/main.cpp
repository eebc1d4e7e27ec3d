// Writes the calculator window's dialog template from the window's layout, or
// checks that a file holds what it would write.
//
//   make-dialog-template FILE           write FILE (left untouched when it already holds the template)
//   make-dialog-template --check FILE   exit 1 unless FILE holds the template
//
// Exit status: 0 done, 1 the file differs, 2 a wrong command line, a file that
// cannot be read or written, or a layout no script can carry.

#include <algorithm>
#include <cstddef>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "tools/make-dialog-template/DialogTemplateScript.h"

namespace {

constexpr std::string_view kRegenerate = "cmake --build --preset debug --target regenerate_dialog_template";

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The line, counted from 1, where the two texts first differ.
std::size_t FirstDifferingLine(std::string_view a, std::string_view b) {
    const auto differs = std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first;
    return static_cast<std::size_t>(std::count(a.begin(), differs, '\n')) + 1;
}

int Check(const std::string& path, const std::string& script) {
    const std::optional<std::string> found = ReadFile(path);
    if (!found) {
        std::cerr << "cannot read " << path << "; " << kRegenerate << " writes it\n";
        return 2;
    }
    if (*found == script) return 0;
    std::cerr << path << " is not what the window's layout gives (from line " << FirstDifferingLine(script, *found)
              << " on): run " << kRegenerate << "\n";
    return 1;
}

int Write(const std::string& path, const std::string& script) {
    if (ReadFile(path) == script) return 0;
    std::ofstream file(path, std::ios::binary);
    file << script;
    file.close();
    if (!file) {
        std::cerr << "cannot write " << path << "\n";
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool check = argc == 3 && std::string_view(argv[1]) == "--check";
    if (argc != 2 + (check ? 1 : 0)) {
        std::cerr << "usage: make-dialog-template [--check] FILE\n";
        return 2;
    }
    try {
        const std::string script = mondrel::DialogTemplateScript();
        const std::string path = argv[argc - 1];
        return check ? Check(path, script) : Write(path, script);
    } catch (const std::exception& error) {
        std::cerr << "make-dialog-template: " << error.what() << "\n";
        return 2;
    }
}
