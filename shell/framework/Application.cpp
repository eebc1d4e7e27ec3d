/*
 * Keeps a pointer to the application object and runs the program through it. The constructor
 * registers the object, so it has to exist before RunApplication looks it up. RunApplication then
 * stores the instance and the name, and only afterwards calls InitInstance, where dialogs and
 * message boxes already need them.
 */
#include "shell/framework/Application.h"

#include <array>
#include <vector>

#include "shell/framework/ApplicationName.h"

namespace {

CWinApp* theOneApp = nullptr;

std::wstring ExecutablePath() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        // A path that does not fit is cut and the returned length equals the buffer size, so only
        // a smaller length is complete: a path of 300 characters gives 260 at first, then 300 in a
        // buffer of 520.
        if (length < buffer.size()) return std::wstring(buffer.data(), length);
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace

CWinApp::CWinApp(const wchar_t* appName) : m_appName(appName != nullptr ? appName : L"") { theOneApp = this; }

CWinApp::~CWinApp() {
    // Leaves the pointer alone if a later object has taken it over.
    if (theOneApp == this) theOneApp = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() { return 0; }

const MessageMap& CWinApp::ThisMessageMap() {
    static constexpr std::array entries = {
        OnCommandRange<&CWinApp::OnHelp>(0, kHelpCommand, kHelpCommand),
    };
    static const MessageMap map{&CCmdTarget::ThisMessageMap(), entries};
    return map;
}

CWinApp* AfxGetApp() { return theOneApp; }

int RunApplication(HINSTANCE instance) {
    CWinApp* app = AfxGetApp();
    if (app == nullptr) return -1;
    app->m_instance = instance;
    if (app->m_appName.empty()) app->m_appName = ApplicationNameFromPath(ExecutablePath());
    // The program runs modally inside InitInstance; there is no message loop
    // of the application's own.
    app->InitInstance();
    return app->ExitInstance();
}

int AppMessageBox(const wchar_t* text, UINT type) {
    CWinApp* app = AfxGetApp();
    if ((type & MB_ICONMASK) == 0) type |= MB_ICONEXCLAMATION;
    HWND owner = app->m_pMainWnd != nullptr ? app->m_pMainWnd->m_hWnd : nullptr;
    return MessageBoxW(owner, text, app->AppName().c_str(), type);
}
