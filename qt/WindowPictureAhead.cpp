#include "WindowPictureAhead.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QBackingStore>
#include <QImage>
#include <QWidget>
#include <cstdint>

namespace mondrel::qtshell {

namespace {

// Every page made present by the system at once (about 1 µs a page), then
// written once with the byte it holds: a virtual machine's host may back a
// page only when the program itself writes it.
void MapIn(std::uintptr_t start, std::uintptr_t end) {
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t firstPage = start & ~(pageSize - 1);
    madvise(reinterpret_cast<void*>(firstPage), end - firstPage, MADV_POPULATE_WRITE);
    for (std::uintptr_t at = start; at < end; at += pageSize) {
        auto* byte = reinterpret_cast<volatile unsigned char*>(at);
        *byte = *byte;
    }
}

}  // namespace

std::future<void> MapWindowPictureAhead(QWidget& window) {
    window.winId();  // the picture belongs to the native window
    QBackingStore* store = window.backingStore();
    if (store == nullptr) return {};
    store->resize(window.size());
    const auto* picture = dynamic_cast<const QImage*>(store->paintDevice());
    if (picture == nullptr || picture->isNull()) return {};
    const auto start = reinterpret_cast<std::uintptr_t>(picture->constBits());
    const auto end = start + static_cast<std::uintptr_t>(picture->sizeInBytes());
    return std::async(std::launch::async, MapIn, start, end);
}

}  // namespace mondrel::qtshell
