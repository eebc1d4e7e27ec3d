// mondrel-plan-format-page CONFIGURED-PAGE OUTPUT: writes the man page with
// the plan's keys, which --help lists too, made from the reader's tables. The
// page as CMake configured it holds the line kKeysGoHere where the keys go;
// the build runs this before it compresses the page (cmake/ManPage.cmake).
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "plan/read/PlanFormat.h"

namespace {

using namespace mondrel;

constexpr std::string_view kKeysGoHere = R"(.\" The plan's keys, made from the reader's tables, come here.)";

// Text as roff shows it: a backslash is an escape and a hyphen may be a minus
// sign, and a line that starts with a dot or an apostrophe is a request.
std::string Roff(std::string_view text) {
    std::string roff;
    if (text.starts_with('.') || text.starts_with('\'')) roff = "\\&";
    for (const char c : text) {
        switch (c) {
        case '\\':
            roff += "\\e";
            break;
        case '-':
            roff += "\\-";
            break;
        default:
            roff += c;
        }
    }
    return roff;
}

// Each key a tagged paragraph, the keys of the objects it holds indented
// below it.
std::string KeysInRoff() {
    std::string roff;
    int depth = 0;
    for (const KeyHelp& entry : PlanKeysHelp()) {
        for (; depth < entry.depth; ++depth) roff += ".RS\n";
        for (; depth > entry.depth; --depth) roff += ".RE\n";
        roff += ".TP\n.B " + Roff(entry.key) + "\n" + Roff(entry.text) + "\n";
    }
    for (; depth > 0; --depth) roff += ".RE\n";
    return roff;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: mondrel-plan-format-page CONFIGURED-PAGE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    std::ostringstream page;
    int found = 0;
    for (std::string line; std::getline(in, line);) {
        if (line == kKeysGoHere) {
            page << KeysInRoff();
            ++found;
        } else {
            page << line << '\n';
        }
    }
    if (!in.eof()) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    if (found != 1) {
        std::cerr << argv[1] << ": the line \"" << kKeysGoHere << "\" stands there " << found << " times, not once\n";
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << page.str();
    out.close();
    if (!out) {
        std::cerr << argv[2] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
