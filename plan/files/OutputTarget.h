#pragma once

#include <string>

namespace mondrel {

// What -o finds at its name, opened the way the shell's > opens it, so that
// the same user may write to the same things.
//
// A regular file of one name (or a name not yet taken) is to be replaced
// whole: `replacedPath` is the file itself, its symbolic links followed, so
// the links stay links. Everything else is written straight into
// `descriptor`, as > would: devices, FIFOs, pipes, standard output through
// /dev/stdout or /dev/fd/N, a file with more than one name (replacing it
// would part its names), and a file whose folder refuses a new one.
struct OutputTarget {
    int descriptor = -1;  // -1 when the file is to be replaced
    std::string replacedPath;
};

// Throws FileError with the system's reason where > would fail.
OutputTarget OpenOutputTarget(const std::string& path);

}  // namespace mondrel
