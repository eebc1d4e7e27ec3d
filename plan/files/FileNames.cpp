#include "plan/files/FileNames.h"

#include <string_view>

#ifdef _WIN32
#include <cerrno>
#include <random>

#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#else
#include <cstdlib>
#endif

namespace mondrel {

std::filesystem::path PathOf(const std::string& name) {
    // Marked as UTF-8, the name is turned into UTF-16 on Windows; elsewhere
    // the path keeps its bytes.
    return std::filesystem::path(std::u8string_view(reinterpret_cast<const char8_t*>(name.data()), name.size()));
}

std::string NameOf(const std::filesystem::path& path) {
    const std::u8string name = path.u8string();
    return std::string(name.begin(), name.end());
}

#ifdef _WIN32

std::FILE* OpenForReading(const std::string& name) { return ::_wfopen(PathOf(name).c_str(), L"rb"); }

namespace {

// Windows does not tell capitals apart in names.
constexpr std::string_view kUniqueLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kUniqueLength = 6;
// Six of them make over two thousand million names: when a hundred in a row
// are taken, something other than chance is at work.
constexpr int kMostTries = 100;

}  // namespace

int MakeUniqueFile(std::string& pattern) {
    std::random_device random;
    std::uniform_int_distribution<std::size_t> letter(0, kUniqueLetters.size() - 1);
    for (int tries = 0; tries < kMostTries; ++tries) {
        for (std::size_t i = pattern.size() - kUniqueLength; i < pattern.size(); ++i) {
            pattern[i] = kUniqueLetters[letter(random)];
        }
        int descriptor = -1;
        const errno_t error = ::_wsopen_s(&descriptor, PathOf(pattern).c_str(),
                                          _O_RDWR | _O_CREAT | _O_EXCL | _O_BINARY, _SH_DENYNO, _S_IREAD | _S_IWRITE);
        if (error == 0) return descriptor;
        errno = error;
        if (error != EEXIST) return -1;
    }
    return -1;
}

#else

std::FILE* OpenForReading(const std::string& name) { return std::fopen(name.c_str(), "rb"); }

int MakeUniqueFile(std::string& pattern) { return ::mkstemp(pattern.data()); }

#endif

}  // namespace mondrel
