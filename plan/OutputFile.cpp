#include "OutputFile.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "FileError.h"
#include "InputFile.h"
#include "StandardStreams.h"

namespace mondrel {
namespace {

// "folder/.name.XXXXXX" beside the file: mkstemp replaces the X's.
std::string TemporaryPattern(const std::string& path) {
    const std::filesystem::path target(path);
    std::string name = target.filename().string();
    name.insert(0, 1, '.');
    name.append(".XXXXXX");
    return (target.parent_path() / name).string();
}

// mkstemp makes a file only its owner may read. The output gets the
// permissions of the file it replaces, or those a new file would get.
void GiveUsualPermissions([[maybe_unused]] int descriptor, [[maybe_unused]] const std::string& path) {
#ifndef _WIN32
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0) {
        ::fchmod(descriptor, existing.st_mode & 07777);
        return;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(descriptor, 0666 & ~mask);
#endif
}

// The content reaches the disk before the name points to it.
int SyncToDisk(std::FILE* file) {
#ifdef _WIN32
    return ::_commit(::_fileno(file));
#else
    return ::fsync(::fileno(file));
#endif
}

}  // namespace

OutputFile::OutputFile(std::string path) : path_(std::move(path)) {
    if (path_ == kStandardStream) {
        UseBinaryMode(stdout);
        file_ = stdout;
        return;
    }
    std::string pattern = TemporaryPattern(path_);
    const int descriptor = ::mkstemp(pattern.data());
    if (descriptor < 0) throw FileError::FromErrno("cannot write", path_);
    temporary_ = pattern;
    GiveUsualPermissions(descriptor, path_);
    file_ = ::fdopen(descriptor, "wb");
    if (file_ == nullptr) {
        // The destructor does not run for an object that was never made.
        const int error = errno;
        ::close(descriptor);
        std::remove(temporary_.c_str());
        errno = error;
        Fail();
    }
}

OutputFile::~OutputFile() {
    if (file_ != nullptr && file_ != stdout) std::fclose(file_);
    if (!temporary_.empty()) std::remove(temporary_.c_str());
}

void OutputFile::Fail() {
    throw FileError::FromErrno("cannot write", temporary_.empty() ? std::string(kStandardOutputName) : path_);
}

void OutputFile::Write(std::string_view bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) Fail();
}

void OutputFile::Commit() {
    if (std::fflush(file_) != 0) Fail();
    if (file_ == stdout) return;
    if (SyncToDisk(file_) != 0) Fail();
    if (std::fclose(std::exchange(file_, nullptr)) != 0) Fail();
    std::error_code error;
    std::filesystem::rename(temporary_, path_, error);
    if (error) throw FileError("cannot write " + path_ + ": " + error.message());
    temporary_.clear();
}

}  // namespace mondrel
