#pragma once

// The program's resource IDs, shared by the resource scripts and the code.
// Resource scripts understand only the preprocessor, hence plain defines.

#define IDD_NEWMONDREL_DIALOG 102  // the calculator window's dialog template
#define IDR_MAINFRAME 128  // the application icon
