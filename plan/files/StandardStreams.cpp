#include "plan/files/StandardStreams.h"

#ifdef _WIN32
#include <windows.h>

#include <algorithm>

#include <fcntl.h>
#include <io.h>
#endif

namespace mondrel {

void UseBinaryMode([[maybe_unused]] std::FILE* stream) {
#ifdef _WIN32
    _setmode(_fileno(stream), _O_BINARY);
#endif
}

#ifdef _WIN32

namespace {

// Older consoles refuse a single write of much more than 64 KB.
constexpr std::size_t kMostUnitsPerWrite = 8192;

HANDLE ConsoleOf(std::FILE* stream) {
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(stream)));
    DWORD mode = 0;
    return ::GetConsoleMode(handle, &mode) ? handle : nullptr;
}

// How long the text's beginning is that ends with a whole character: what
// follows is the start of one that the next text completes.
std::size_t WholeCharacters(std::string_view text) {
    for (std::size_t back = 1; back <= std::min<std::size_t>(text.size(), 3); ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if ((byte & 0xC0) == 0x80) continue;
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? text.size() - back : text.size();
    }
    return text.size();
}

// Bytes that are not UTF-8 become U+FFFD.
std::wstring Utf16(std::string_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    std::wstring wide(static_cast<std::size_t>(::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0)),
                      L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

bool WriteToConsole(HANDLE console, std::wstring_view text) {
    while (!text.empty()) {
        std::size_t count = std::min(text.size(), kMostUnitsPerWrite);
        // A character of two UTF-16 units goes in one write.
        if (count < text.size() && IS_HIGH_SURROGATE(text[count - 1])) --count;
        DWORD written = 0;
        if (!::WriteConsoleW(console, text.data(), static_cast<DWORD>(count), &written, nullptr) || written == 0) {
            return false;
        }
        text.remove_prefix(written);
    }
    return true;
}

}  // namespace

StandardStream::StandardStream(std::FILE* stream) : stream_(stream), console_(ConsoleOf(stream)) {}

#else

StandardStream::StandardStream(std::FILE* stream) : stream_(stream) {}

#endif

bool StandardStream::Write(std::string_view text) {
#ifdef _WIN32
    if (console_ != nullptr) {
        unfinished_.append(text);
        const std::size_t whole = WholeCharacters(unfinished_);
        const bool written = WriteToConsole(console_, Utf16(std::string_view(unfinished_).substr(0, whole)));
        unfinished_.erase(0, whole);
        return written;
    }
#endif
    return std::fwrite(text.data(), 1, text.size(), stream_) == text.size();
}

bool StandardStream::Flush() {
#ifdef _WIN32
    if (console_ != nullptr) {
        // A character that never got its last bytes shows as U+FFFD.
        const bool written = WriteToConsole(console_, Utf16(unfinished_));
        unfinished_.clear();
        return written;
    }
#endif
    return std::fflush(stream_) == 0;
}

}  // namespace mondrel
