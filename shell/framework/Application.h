#pragma once

// The application object: the one object the program is made of before any
// window exists. The platform entry point runs it.

#include <string>

#include "shell/framework/Window.h"

class CWinApp : public CCmdTarget {
public:
    // Without a name, the application is named after its executable file.
    explicit CWinApp(const wchar_t* appName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    virtual int ExitInstance();

    // Where settings would be kept. The program keeps none: nothing is read
    // from or written to the registry, so the key is not even remembered.
    void SetRegistryKey(const wchar_t* /*key*/) {}

    const MessageMap& GetMessageMap() const override { return ThisMessageMap(); }
    static const MessageMap& ThisMessageMap();

    const std::wstring& AppName() const { return m_appName; }
    HINSTANCE ResourceHandle() const { return m_instance; }

    CWnd* m_pMainWnd = nullptr;

protected:
    // F1: the program ships no help content, so there is nothing to show.
    void OnHelp() {}

private:
    friend int RunApplication(HINSTANCE instance);

    std::wstring m_appName;
    HINSTANCE m_instance = nullptr;
};

// The one application object.
CWinApp* AfxGetApp();

// Names the application, runs InitInstance (a dialog program does all its
// work inside it) and returns ExitInstance's result.
int RunApplication(HINSTANCE instance);

// A message box owned by the main window, captioned with the application's
// name; without an icon in `type`, it shows the exclamation mark.
int AppMessageBox(const wchar_t* text, UINT type = MB_OK);

// Help command ID that F1 sends.
inline constexpr UINT kHelpCommand = 0xE146;
