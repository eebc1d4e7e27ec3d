#pragma once

class QComboBox;
class QCompleter;

namespace mondrel::qtshell {

// Makes an empty QComboBox an editable one that behaves as a Windows
// drop-down combo box:
// - no inline completion and no new item from a typed text;
// - a typed text leaves the picker with no selected item;
// - leaving the field never selects an item whose text was typed (only a
//   choice from the list selects);
// - typed text may not grow wider than the visible field.
// The stand-in is any completer that outlives the call; the picker keeps no
// completer (see Pickers.cpp).
void MakeWindowsLikeEditablePicker(QComboBox& picker, QCompleter& standIn);

}  // namespace mondrel::qtshell
