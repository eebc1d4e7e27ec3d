#include "plan/files/OutputTarget.h"

#include "plan/files/FileError.h"

#ifndef _WIN32
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/magic.h>
#include <sys/vfs.h>
#endif
#endif

namespace mondrel {

#ifdef _WIN32

// Windows has no devices, FIFOs or links among the names a user gives here.
OutputTarget OpenOutputTarget(const std::string& path) { return {-1, path}; }

#else

namespace {

// The kernel gives up on a longer chain of links with ELOOP as well.
constexpr int kMostLinksFollowed = 40;

struct FollowedName {
    std::string path;
    bool throughProc = false;  // /dev/stdout, /dev/fd/N: a file already open, not a name
};

// Links in /proc name open files, whatever their text says.
bool IsInProc([[maybe_unused]] const std::filesystem::path& link) {
#ifdef __linux__
    const std::filesystem::path folder = link.has_parent_path() ? link.parent_path() : ".";
    struct statfs fileSystem {};
    return ::statfs(folder.c_str(), &fileSystem) == 0 && fileSystem.f_type == PROC_SUPER_MAGIC;
#else
    return false;
#endif
}

// The name a path finally stands for, its symbolic links followed one by one
// as open() follows them, so that a link's target is replaced in its own folder.
FollowedName FollowLinks(const std::string& path) {
    FollowedName followed{path};
    for (int hop = 0; hop < kMostLinksFollowed; ++hop) {
        struct stat info {};
        if (::lstat(followed.path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return followed;
        const std::filesystem::path link(followed.path);
        followed.throughProc = followed.throughProc || IsInProc(link);
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(link, error);
        if (error) return followed;
        followed.path = (target.is_absolute() ? target : link.parent_path() / target).string();
    }
    errno = ELOOP;
    throw FileError::FromErrno("cannot write", path);
}

bool IsSameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Whether the folder lets this user put a new file in place of `file`, as a
// rename needs; where it does not, > may still write into the file itself.
bool FolderTakesNewFile(const std::string& path, const struct stat& file) {
    const std::filesystem::path name(path);
    const std::string folder = name.has_parent_path() ? name.parent_path().string() : ".";
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) return false;
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return false;
    // In a sticky folder such as /tmp only the file's or the folder's owner may replace it.
    const uid_t user = ::geteuid();
    const bool sticky = (info.st_mode & S_ISVTX) != 0;
    return !sticky || user == 0 || file.st_uid == user || info.st_uid == user;
}

// A regular file of one name, found again by its name, in a folder that takes
// a new file: it can be replaced whole without anyone else noticing but its readers.
bool IsReplaceable(const FollowedName& name, const struct stat& opened) {
    if (!S_ISREG(opened.st_mode) || opened.st_nlink != 1 || name.throughProc) return false;
    struct stat named {};
    return ::stat(name.path.c_str(), &named) == 0 && IsSameFile(named, opened) && FolderTakesNewFile(name.path, opened);
}

[[noreturn]] void FailClosing(int descriptor, const std::string& path) {
    const int reason = errno;
    ::close(descriptor);
    errno = reason;
    throw FileError::FromErrno("cannot write", path);
}

}  // namespace

OutputTarget OpenOutputTarget(const std::string& path) {
    FollowedName name = FollowLinks(path);
    // Neither made nor emptied yet: a plan that fails later leaves it as it was.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno != ENOENT) throw FileError::FromErrno("cannot write", path);
        return {-1, std::move(name.path)};  // a new file, or the missing target of a link
    }
    struct stat opened {};
    if (::fstat(descriptor, &opened) != 0) FailClosing(descriptor, path);
    if (IsReplaceable(name, opened)) {
        ::close(descriptor);
        return {-1, std::move(name.path)};
    }
    // What > does with O_TRUNC; devices, FIFOs and pipes have nothing to empty.
    if (S_ISREG(opened.st_mode) && ::ftruncate(descriptor, 0) != 0) FailClosing(descriptor, path);
    return {descriptor, {}};
}

#endif

}  // namespace mondrel
