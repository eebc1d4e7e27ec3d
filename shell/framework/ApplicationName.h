#pragma once

#include <string>
#include <string_view>

// The name an application takes from its executable's path: the file name
// without its folders and without its extension (from the last point on).
inline std::wstring ApplicationNameFromPath(std::wstring_view path) {
    const std::size_t slash = path.find_last_of(L"\\/:");
    const std::wstring_view file = slash == std::wstring_view::npos ? path : path.substr(slash + 1);
    return std::wstring(file.substr(0, file.rfind(L'.')));
}
