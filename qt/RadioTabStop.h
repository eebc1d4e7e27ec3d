#pragma once

#include <vector>

class QRadioButton;

namespace mondrel::qtshell {

// Keeps the checked button of an exclusive set its one tab stop, as Windows
// does for automatic radio buttons: Tab reaches the set on its checked
// button, and the arrow keys move within the set.
void KeepCheckedButtonTheTabStop(const std::vector<QRadioButton*>& set);

}  // namespace mondrel::qtshell
