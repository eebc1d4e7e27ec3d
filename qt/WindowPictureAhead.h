#pragma once

#include <future>

class QWidget;

namespace mondrel::qtshell {

// Creates the window's native window and its picture (the backing store the
// widgets paint into) now, and has the system map in the picture's memory on
// a thread of its own. The system maps a page in when it is first written,
// and where that is slow (some 10 µs a page in a virtual machine, against
// about 1 µs a page mapped in at once) the first paint of this large window
// spent a good part of its time there; done ahead, it runs while the
// controls are built. The picture keeps its content. The window must have
// its final size, and nothing may resize it until the result is ready.
std::future<void> MapWindowPictureAhead(QWidget& window);

}  // namespace mondrel::qtshell
