#pragma once

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace mondrel {

// A file the planner cannot read or write; the message ends with the
// system's reason.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    // "<doing> <name>: <the reason errno gives>"
    static FileError FromErrno(const std::string& doing, const std::string& name) {
        return FileError(doing + " " + name + ": " + std::strerror(errno));
    }
};

}  // namespace mondrel
