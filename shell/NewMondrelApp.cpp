#include "shell/NewMondrelApp.h"

#include <commctrl.h>

#include "shell/NewMondrelDlg.h"

// The one application object.
CNewMondrelApp theApp;

BOOL CNewMondrelApp::InitInstance() {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    CWinApp::InitInstance();
    SetRegistryKey(L"Local AppWizard-Generated Applications");

    CNewMondrelDlg dialog;
    m_pMainWnd = &dialog;
    dialog.DoModal();
    m_pMainWnd = nullptr;
    // The dialog was the program: end without a message loop.
    return FALSE;
}
