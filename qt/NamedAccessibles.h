#pragma once

namespace mondrel::qtshell {

// Lets assistive technology announce the window's pickers and results by the
// names the window gives them (AccessibleNames.h) and read what they show as
// their text. Qt on Linux names a combo box after its current text,
// whatever name it was given, and gives a label's text no interface of its
// own; so every combo box and label that has been given a name is served by
// an interface of this program's. Installs itself once per process.
void ProvideNamedAccessibles();

}  // namespace mondrel::qtshell
