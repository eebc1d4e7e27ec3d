/*
 * Loads a whole input into one string: standard input for "-", switched to binary mode first, or a
 * named file that is closed even when reading throws. The size the file system reports is only a
 * first guess for the buffer; reading goes on until fread comes up short, and only then is an
 * error told from the end.
 */
#include "plan/files/InputFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "plan/files/FileError.h"
#include "plan/files/FileNames.h"
#include "plan/files/StandardStreams.h"

namespace mondrel {
namespace {

// Reads straight into the text, which grows in large steps: a plan of many
// megabytes is copied as little as possible.
std::string ReadAll(std::FILE* file, const std::string& name, std::size_t expectedSize) {
    constexpr std::size_t kLeastStep = 1 << 16;
    std::string content;
    std::size_t length = 0;
    do {
        // The extra byte leaves room to spare: 100000 bytes expected make a buffer of 100001, so
        // one fread falls short and ends the loop.
        content.resize(std::max({content.size() * 2, expectedSize + 1, kLeastStep}));
        length += std::fread(content.data() + length, 1, content.size() - length, file);
    } while (length == content.size());
    if (std::ferror(file)) throw FileError::FromErrno("cannot read", name);
    content.resize(length);
    return content;
}

}  // namespace

std::string ReadWholeFile(const std::string& path) {
    if (path == kStandardStream) {
        UseBinaryMode(stdin);
        return ReadAll(stdin, std::string(kStandardInputName), 0);
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(OpenForReading(path), &std::fclose);
    if (!file) throw FileError::FromErrno("cannot read", path);
    std::error_code unknownSize;
    const auto size = std::filesystem::file_size(PathOf(path), unknownSize);
    return ReadAll(file.get(), path, unknownSize ? 0 : static_cast<std::size_t>(size));
}

}  // namespace mondrel
