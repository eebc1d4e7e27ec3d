#pragma once

#include <windows.h>

#include <map>
#include <string>

// What a run could leave behind: every file, with its size and time, below
// the user's profile and beside the executable, and the user's software keys
// in the registry. Two snapshots compare equal when a run wrote nothing.
class WrittenFiles {
public:
    static WrittenFiles Snapshot(const std::wstring& executable);
    bool operator==(const WrittenFiles&) const = default;
    // The entries that are new, gone or changed since `before`, one per line.
    std::string ChangesSince(const WrittenFiles& before) const;

private:
    void AddFolder(const std::wstring& folder, int depth);
    void AddSoftwareKeys();

    std::map<std::wstring, std::wstring> m_entries;
};
