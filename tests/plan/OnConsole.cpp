// mondrel-plan.exe as a person at cmd.exe or PowerShell meets it: this
// program gives it a console of its own to write to, and reads back what the
// console's screen shows. The plan's recorders are "Lager Süd" and "倉庫",
// and a message names "欠落.json": no one code page holds them all, so they
// show right only if they reach the console whole.
//
//   MondrelPlanOnConsole <mondrel-plan.exe> <plan> <the plan's table>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Only a fault makes the planner take this long.
constexpr DWORD kDeadline = 120000;
// Wider than any row of the table, and taller than the table: nothing wraps or scrolls away.
constexpr SHORT kColumns = 200;
constexpr SHORT kRows = 100;

std::wstring Utf16(const std::string& text) {
    std::wstring wide(static_cast<std::size_t>(
                          MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0)),
                      L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                        static_cast<int>(wide.size()));
    return wide;
}

std::string Utf8(const std::wstring& text) {
    std::string utf8(static_cast<std::size_t>(WideCharToMultiByte(
                         CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr)),
                     '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(),
                        static_cast<int>(utf8.size()), nullptr, nullptr);
    return utf8;
}

std::vector<std::wstring> Lines(const std::wstring& text) {
    std::vector<std::wstring> lines;
    std::wistringstream stream(text);
    for (std::wstring line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// The table aligns its columns by the cells a terminal gives each character;
// a console may give a wide character one cell or two. What is written,
// character for character, is the rest.
std::wstring WithoutSpaces(std::wstring text) {
    text.erase(std::remove(text.begin(), text.end(), L' '), text.end());
    return text;
}

struct Screen {
    std::string fault;  // what kept the program from running to its end on the console
    DWORD status = STILL_ACTIVE;
    std::vector<std::wstring> rows;  // up to the cursor's, without the spaces that end them
};

std::vector<std::wstring> ReadRows(HANDLE console) {
    std::vector<std::wstring> rows;
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!GetConsoleScreenBufferInfo(console, &info)) return rows;
    for (SHORT y = 0; y < info.dwCursorPosition.Y; ++y) {
        std::wstring row(static_cast<std::size_t>(info.dwSize.X), L' ');
        DWORD read = 0;
        ReadConsoleOutputCharacterW(console, row.data(), static_cast<DWORD>(row.size()), COORD{0, y}, &read);
        row.resize(read);
        row.erase(row.find_last_not_of(L' ') + 1);
        rows.push_back(row);
    }
    return rows;
}

HANDLE OpenInheritable(const wchar_t* name) {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    return CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                       OPEN_EXISTING, 0, nullptr);
}

// Runs the command line with a new console as its standard input, output and
// error, and reads the console once the program has ended.
Screen RunOnNewConsole(std::wstring commandLine) {
    Screen screen;
    FreeConsole();
    if (!AllocConsole()) {
        screen.fault = "no console could be made";
        return screen;
    }
    HANDLE output = OpenInheritable(L"CONOUT$");
    HANDLE input = OpenInheritable(L"CONIN$");
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = output;
    startup.hStdError = output;
    PROCESS_INFORMATION process{};
    if (!SetConsoleScreenBufferSize(output, COORD{kColumns, kRows})) {
        screen.fault = "the console's screen could not be made wider";
    } else if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                               &process)) {
        screen.fault = "mondrel-plan did not start";
    } else {
        if (WaitForSingleObject(process.hProcess, kDeadline) != WAIT_OBJECT_0) {
            screen.fault = "mondrel-plan did not end";
            TerminateProcess(process.hProcess, 1);
        }
        GetExitCodeProcess(process.hProcess, &screen.status);
        screen.rows = ReadRows(output);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseHandle(input);
    CloseHandle(output);
    FreeConsole();
    return screen;
}

class Report {
public:
    void Check(bool ok, const std::string& what, const std::vector<std::wstring>& shown) {
        if (ok) return;
        failed_ = true;
        std::printf("FAILED: %s; the console showed:\n", what.c_str());
        for (const std::wstring& row : shown) std::printf("  |%s|\n", Utf8(row).c_str());
    }
    int Finish() const {
        std::printf(failed_ ? "mondrel-plan showed wrong text on the console\n"
                            : "mondrel-plan's table and messages showed on the console as written\n");
        return failed_ ? 1 : 0;
    }

private:
    bool failed_ = false;
};

std::string ReadFile(const wchar_t* path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::wstring Quoted(const std::wstring& argument) { return L"\"" + argument + L"\""; }

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 4) {
        std::fwprintf(stderr, L"usage: %ls <mondrel-plan.exe> <plan> <the plan's table>\n", argv[0]);
        return 2;
    }
    const std::wstring planner = Quoted(argv[1]);
    const std::vector<std::wstring> table = Lines(Utf16(ReadFile(argv[3])));
    Report report;

    const Screen shownTable = RunOnNewConsole(planner + L" " + Quoted(argv[2]));
    report.Check(shownTable.fault.empty(), shownTable.fault, {});
    report.Check(shownTable.status == 0, "the table: exit status 0", shownTable.rows);
    std::vector<std::wstring> expected;
    std::transform(table.begin(), table.end(), std::back_inserter(expected), WithoutSpaces);
    std::vector<std::wstring> shown;
    std::transform(shownTable.rows.begin(), shownTable.rows.end(), std::back_inserter(shown), WithoutSpaces);
    report.Check(shown == expected, "the table's text, row by row", shownTable.rows);
    for (const std::wstring heading : {L"Recorder 1: Lager Süd", L"Recorder 2: 倉庫"}) {
        report.Check(std::count(shownTable.rows.begin(), shownTable.rows.end(), heading) == 1,
                     "the row \"" + Utf8(heading) + "\"", shownTable.rows);
    }

    // Standard error: a message that names the file it cannot read.
    const Screen shownMessage = RunOnNewConsole(planner + L" 欠落.json");
    report.Check(shownMessage.fault.empty(), shownMessage.fault, {});
    report.Check(shownMessage.status == 1, "the missing plan: exit status 1", shownMessage.rows);
    const std::wstring message = L"mondrel-plan: cannot read 欠落.json: ";
    report.Check(shownMessage.rows.size() == 1 && shownMessage.rows.front().starts_with(message),
                 "the message \"" + Utf8(message) + "...\"", shownMessage.rows);
    return report.Finish();
}
