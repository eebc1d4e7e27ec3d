#include "IconFile.h"

#include <QImageReader>
#include <QPixmap>
#include <map>
#include <utility>

namespace mondrel::qtshell {

namespace {

struct Entry {
    int index;
    int depth;
};

}  // namespace

// The reader learns each image's size and depth from the file's directory,
// without decoding it. Naming the format spares loading every image plugin
// to find the one that reads the file.
QIcon IconFromIcoFile(const QString& path) {
    QImageReader reader(path, "ico");
    std::map<int, Entry> deepest;  // by side
    for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i) {
        const int depth = QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel();
        const auto [found, added] = deepest.try_emplace(reader.size().width(), Entry{i, depth});
        if (!added && depth > found->second.depth) found->second = Entry{i, depth};
    }
    QIcon icon;
    for (const auto& [side, entry] : deepest) {
        QImage image;
        if (reader.jumpToImage(entry.index) && reader.read(&image)) {
            icon.addPixmap(QPixmap::fromImage(std::move(image)));
        }
    }
    return icon;
}

}  // namespace mondrel::qtshell
