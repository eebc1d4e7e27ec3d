#include "plan/files/OutputFile.h"

#include <cerrno>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "plan/files/FileError.h"
#include "plan/files/FileNames.h"
#include "plan/files/InputFile.h"
#include "plan/files/OutputTarget.h"
#include "plan/files/SignalCleanup.h"
#include "plan/files/StandardStreams.h"

namespace mondrel {
namespace {

// The longest name a folder may hold (NAME_MAX on Linux; NTFS allows as many characters).
constexpr std::size_t kLongestName = 255;
constexpr std::string_view kUniqueEnd = ".XXXXXX";

bool IsUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// "folder/.name.XXXXXX" beside the file: mkstemp replaces the X's. The
// temporary name is as long as the system allows, the target's own name cut
// short between two characters where needed; the X's keep it unique.
std::string TemporaryPattern(const std::string& path) {
    const std::filesystem::path target = PathOf(path);
    std::string name = NameOf(target.filename());
    name.insert(0, 1, '.');
    std::size_t kept = kLongestName - kUniqueEnd.size();
    if (name.size() > kept) {
        while (kept > 1 && IsUtf8Continuation(name[kept])) --kept;
        name.resize(kept);
    }
    name.append(kUniqueEnd);
    return NameOf(target.parent_path() / PathOf(name));
}

// mkstemp makes a file only its owner may read. The output gets the owner,
// group and permissions of the file it replaces, as far as this user may give
// them, or the permissions a new file would get.
void TakeOverOwnerAndPermissions([[maybe_unused]] int descriptor, [[maybe_unused]] const std::string& path) {
#ifndef _WIN32
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0) {
        // Before the permissions: a change of owner drops the set-user-ID bit.
        // Only root may give a file away; anyone else keeps their own.
        if (::fchown(descriptor, existing.st_uid, existing.st_gid) != 0 && errno == EPERM &&
            ::fchown(descriptor, static_cast<uid_t>(-1), existing.st_gid) != 0) {
            // The group is not one of this user's either: the file becomes theirs alone.
        }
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
        standardOutput_.emplace(stdout);
        return;
    }
    const OutputTarget target = OpenOutputTarget(path_);
    const int descriptor = target.descriptor >= 0 ? target.descriptor : MakeTemporary(target.replacedPath);
    file_ = ::fdopen(descriptor, "wb");
    if (file_ == nullptr) {
        // The destructor does not run for an object that was never made.
        const int error = errno;
        ::close(descriptor);
        DiscardTemporary();
        errno = error;
        Fail();
    }
}

OutputFile::~OutputFile() {
    if (file_ != nullptr) std::fclose(file_);
    DiscardTemporary();
}

int OutputFile::MakeTemporary(const std::string& replacedPath) {
    replacedPath_ = replacedPath;
    std::string pattern = TemporaryPattern(replacedPath_);
    const SignalsHeld held;
    const int descriptor = MakeUniqueFile(pattern);
    if (descriptor < 0) Fail();
    temporary_ = std::move(pattern);
    RemoveOnSignal(temporary_);
    TakeOverOwnerAndPermissions(descriptor, replacedPath_);
    return descriptor;
}

void OutputFile::DiscardTemporary() {
    if (temporary_.empty()) return;
    const SignalsHeld held;
    std::error_code ignored;
    std::filesystem::remove(PathOf(temporary_), ignored);
    ForgetRemoveOnSignal();
    temporary_.clear();
}

void OutputFile::Fail() {
    throw FileError::FromErrno("cannot write", path_ == kStandardStream ? std::string(kStandardOutputName) : path_);
}

void OutputFile::Write(std::string_view bytes) {
    const bool written = standardOutput_ ? standardOutput_->Write(bytes)
                                         : std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
    if (!written) Fail();
}

void OutputFile::Commit() {
    if (standardOutput_) {
        if (!standardOutput_->Flush()) Fail();
        return;
    }
    if (std::fflush(file_) != 0) Fail();
    if (!temporary_.empty() && SyncToDisk(file_) != 0) Fail();
    if (std::fclose(std::exchange(file_, nullptr)) != 0) Fail();
    if (temporary_.empty()) return;
    const SignalsHeld held;
    std::error_code error;
    std::filesystem::rename(PathOf(temporary_), PathOf(replacedPath_), error);
    if (error) throw FileError("cannot write " + path_ + ": " + error.message());
    ForgetRemoveOnSignal();
    temporary_.clear();
}

}  // namespace mondrel
