#pragma once

// The calculator window's dialog template as resource script text, written
// from the window's layout: the frame, then one CONTROL line for each control
// in creation order.

#include <string>

namespace mondrel {

// The whole file shell/NewMondrel.rc includes, its first lines saying what
// wrote it. Throws std::invalid_argument when a text of the window is not
// ASCII, which a resource script carries only with a code page.
std::string DialogTemplateScript();

}  // namespace mondrel
