/*
 * Calls FcInit through std::async, whose future waits for it when destroyed.
 */
#include "FontConfigurationAhead.h"

#include <fontconfig/fontconfig.h>

namespace mondrel::qtshell {

std::future<void> ReadFontConfigurationAhead() {
    return std::async(std::launch::async, [] { FcInit(); });
}

}  // namespace mondrel::qtshell
