#pragma once

#include <future>

namespace mondrel::qtshell {

// Starts reading the system's font configuration on a thread of its own.
// Fontconfig reads it, a good part of a Qt program's start-up, when the
// first font is used; begun before the application object, it runs while
// the toolkit connects to the display. Wait for it before anything uses a
// font: fontconfig would otherwise read the configuration a second time.
std::future<void> ReadFontConfigurationAhead();

}  // namespace mondrel::qtshell
