#include "IconFile.h"

#include <QApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <map>
#include <utility>

namespace mondrel::qtshell {

namespace {

int Area(QSize size) { return size.width() * size.height(); }

// The icon of a Windows icon file, read from the file whenever a picture is
// asked for and not kept: the window system takes a window's icon once, as
// pictures of its own, and an icon file's images, each of every size, would
// otherwise stay in memory for nothing.
class IcoFileIconEngine final : public QIconEngine {
public:
    explicit IcoFileIconEngine(const QString& path) : path_(path) { FindDeepestImages(); }

    QIconEngine* clone() const override { return new IcoFileIconEngine(*this); }
    QString key() const override { return QStringLiteral("mondrel.ico"); }

    // The file's images stand for the normal look, as pictures added to an
    // icon do. The largest first, as the file lists them: read while the
    // window system's copy of the icon is still small, it adds the least to
    // the peak memory.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        QList<QSize> sizes;
        if (mode != QIcon::Normal || state != QIcon::Off) return sizes;
        for (auto entry = deepest_.rbegin(); entry != deepest_.rend(); ++entry) sizes.append(Square(entry->first));
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        QSize actual = Square(BestSide(size));
        if (actual.width() > size.width() || actual.height() > size.height()) actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    // As an icon made of the file's images gives it: the image that best
    // fits, scaled down to the size if it is larger, in the look of the mode.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QImage image = Read(BestSide(size));
        if (image.isNull()) return {};
        const QSize actual = actualSize(size, mode, state);
        if (image.size() != actual) image = image.scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPixmap picture = QPixmap::fromImage(std::move(image));
        if (mode == QIcon::Disabled || mode == QIcon::Selected) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, picture, &option);
            if (!generated.isNull()) picture = generated;
        }
        return picture;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio =
            painter->device() != nullptr ? painter->device()->devicePixelRatio() : qApp->devicePixelRatio();
        QPixmap picture = scaledPixmap(rect.size() * ratio, mode, state, ratio);
        painter->drawPixmap(rect, picture);
    }

private:
    struct Entry {
        int index;
        int depth;
    };

    static QSize Square(int side) { return {side, side}; }

    // The reader learns each image's size and depth from the file's
    // directory, without decoding it. Naming the format spares loading every
    // image plugin to find the one that reads the file.
    void FindDeepestImages() {
        QImageReader reader(path_, "ico");
        for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i) {
            const int depth = QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel();
            const auto [found, added] = deepest_.try_emplace(reader.size().width(), Entry{i, depth});
            if (!added && depth > found->second.depth) found->second = Entry{i, depth};
        }
    }

    // The smallest side whose area covers the size's, or else the largest.
    int BestSide(QSize size) const {
        if (deepest_.empty()) return 0;
        for (const auto& [side, entry] : deepest_) {
            if (Area(Square(side)) >= Area(size)) return side;
        }
        return deepest_.rbegin()->first;
    }

    QImage Read(int side) const {
        const auto found = deepest_.find(side);
        QImage image;
        if (found == deepest_.end()) return image;
        QImageReader reader(path_, "ico");
        if (!reader.jumpToImage(found->second.index) || !reader.read(&image)) return {};
        return image;
    }

    QString path_;
    std::map<int, Entry> deepest_;  // by side
};

}  // namespace

QIcon IconFromIcoFile(const QString& path) { return QIcon(new IcoFileIconEngine(path)); }

}  // namespace mondrel::qtshell
