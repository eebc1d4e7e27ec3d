#include "plan/files/StandardStreams.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace mondrel {

void UseBinaryMode([[maybe_unused]] std::FILE* stream) {
#ifdef _WIN32
    _setmode(_fileno(stream), _O_BINARY);
#endif
}

}  // namespace mondrel
