/*
 * Records which files, folders and registry keys exist at one moment, as a map from path to a
 * short state text. Snapshot fills the map through AddFolder, which calls itself for subfolders,
 * and AddSoftwareKeys. ChangesSince is called on the later record and compares the two maps path
 * by path.
 */
#include "tests/ui/WrittenFiles.h"

namespace {

std::wstring Describe(const WIN32_FIND_DATAW& file) {
    return std::to_wstring(file.nFileSizeLow) + L"@" + std::to_wstring(file.ftLastWriteTime.dwLowDateTime) + L":" +
           std::to_wstring(file.ftLastWriteTime.dwHighDateTime);
}

}  // namespace

WrittenFiles WrittenFiles::Snapshot(const std::wstring& executable) {
    WrittenFiles snapshot;
    wchar_t profile[MAX_PATH] = {};
    if (GetEnvironmentVariableW(L"USERPROFILE", profile, MAX_PATH) > 0) snapshot.AddFolder(profile, 8);
    snapshot.AddFolder(executable.substr(0, executable.find_last_of(L"\\/")), 1);
    snapshot.AddSoftwareKeys();
    return snapshot;
}

std::string WrittenFiles::ChangesSince(const WrittenFiles& before) const {
    std::string changes;
    const auto note = [&](const std::wstring& path) { changes += std::string(path.begin(), path.end()) + "\n"; };
    for (const auto& [path, state] : m_entries) {
        const auto old = before.m_entries.find(path);
        if (old == before.m_entries.end() || old->second != state) note(path);
    }
    for (const auto& [path, state] : before.m_entries) {
        // Paths in both maps were compared above, so this pass looks only for missing ones and no
        // path is noted twice.
        if (m_entries.find(path) == m_entries.end()) note(path);
    }
    return changes;
}

// A depth of 1 lists the folder and its direct subfolders; folders found at depth 0 are recorded
// but not entered.
void WrittenFiles::AddFolder(const std::wstring& folder, int depth) {
    WIN32_FIND_DATAW file{};
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &file);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::wstring name = file.cFileName;
        if (name == L"." || name == L"..") continue;
        const std::wstring path = folder + L"\\" + name;
        if (file.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            // The fixed state means a folder is noted when it appears or goes, not when its time
            // changes.
            m_entries[path] = L"folder";
            if (depth > 0) AddFolder(path, depth - 1);
        } else {
            m_entries[path] = Describe(file);
        }
    } while (FindNextFileW(search, &file));
    FindClose(search);
}

void WrittenFiles::AddSoftwareKeys() {
    HKEY software = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software", 0, KEY_READ, &software) != ERROR_SUCCESS) return;
    wchar_t name[256];
    for (DWORD i = 0;; ++i) {
        // The call overwrites length with the name's length, so the buffer's full size is set
        // again each round.
        DWORD length = static_cast<DWORD>(std::size(name));
        if (RegEnumKeyExW(software, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        m_entries[L"HKCU\\Software\\" + std::wstring(name, length)] = L"key";
    }
    RegCloseKey(software);
}
