#pragma once

#include <windows.h>

// Screen readers on Windows read the window through Microsoft Active
// Accessibility. The standard objects name a picker or a result by the value
// it shows ("32", "704.74"); here every picker, the typing field inside each
// editable picker and every result is named as the Linux window names it
// (AccessibleName): each answers WM_GETOBJECT with an NamedAccessible, made
// only when a reader asks for it.
void NameValueControls(HWND dialog);

// Tells screen readers that the control shows another value, as the standard
// controls tell of a change the user makes; a control that is not shown has
// nothing to tell.
void AnnounceValueChange(HWND control);
