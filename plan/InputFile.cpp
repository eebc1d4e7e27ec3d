/*
 * Reads a whole file, or standard input for the name kStandardStream, into one string of unchanged
 * bytes, and throws FileError when opening or reading fails.
 */
#include "InputFile.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "FileError.h"
#include "StandardStreams.h"

namespace mondrel {
namespace {

std::string ReadAll(std::FILE* file, const std::string& name, std::size_t expectedSize) {
    std::string content;
    content.reserve(expectedSize);  // one allocation, not a copy at every doubling
    std::array<char, 1 << 16> buffer{};
    std::size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), file)) > 0) content.append(buffer.data(), read);
    // fread returns 0 at the end and on an error alike; only ferror tells a complete file from one
    // cut short.
    if (std::ferror(file)) throw FileError::FromErrno("cannot read", name);
    return content;
}

}  // namespace

std::string ReadWholeFile(const std::string& path) {
    if (path == kStandardStream) {
        UseBinaryMode(stdin);
        return ReadAll(stdin, std::string(kStandardInputName), 0);
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) throw FileError::FromErrno("cannot read", path);
    std::error_code unknownSize;
    // The size is just a hint for the reservation: if it cannot be told, 0 is passed and the
    // content grows as it is read.
    const auto size = std::filesystem::file_size(path, unknownSize);
    return ReadAll(file.get(), path, unknownSize ? 0 : static_cast<std::size_t>(size));
}

}  // namespace mondrel
