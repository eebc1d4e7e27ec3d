#pragma once

#include <future>

class QWidget;

namespace mondrel::qtshell {

// Creates the window's native window and its picture (the backing store the
// widgets paint into) now, and makes the picture's memory ready on a thread
// of its own while the controls are built. Memory is otherwise made ready
// page by page as it is first written, at some 12 µs a page in a virtual
// machine: for this window's 2.7 MB picture, a good part of its first paint.
// The picture keeps its content. The window must have its final size, and
// nothing may paint or resize it until the result is ready.
std::future<void> MapWindowPictureAhead(QWidget& window);

}  // namespace mondrel::qtshell
