#include "IconFile.h"

#include <QApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <utility>

namespace mondrel::qtshell {

namespace {

int Area(QSize size) { return size.width() * size.height(); }
QSize Square(int side) { return {side, side}; }

QImage ReadImage(QImageReader& reader, int index) {
    QImage image;
    if (!reader.jumpToImage(index) || !reader.read(&image)) return {};
    return image;
}

// The icon of a Windows icon file that keeps none of its pictures: the
// window system takes a window's icon once, as pictures of its own, and an
// icon file's images, each of every size, would otherwise stay in memory for
// nothing. An image read ahead is handed out once; after that, and for an
// image not read ahead, the file is read again.
class IcoFileIconEngine final : public QIconEngine {
public:
    explicit IcoFileIconEngine(IcoFileImages images) : images_(std::move(images)) {}

    QIconEngine* clone() const override { return new IcoFileIconEngine(*this); }
    QString key() const override { return QStringLiteral("mondrel.ico"); }

    // The file's images stand for the normal look, as pictures added to an
    // icon do. The largest first, as the file lists them: read while the
    // window system's copy of the icon is still small, it adds the least to
    // the peak memory.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        QList<QSize> sizes;
        if (mode != QIcon::Normal || state != QIcon::Off) return sizes;
        for (auto entry = images_.deepest.rbegin(); entry != images_.deepest.rend(); ++entry) {
            sizes.append(Square(entry->first));
        }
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
        QImage image = Take(BestSide(size));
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
    // The smallest side whose area covers the size's, or else the largest.
    int BestSide(QSize size) const {
        if (images_.deepest.empty()) return 0;
        for (const auto& [side, entry] : images_.deepest) {
            if (Area(Square(side)) >= Area(size)) return side;
        }
        return images_.deepest.rbegin()->first;
    }

    QImage Take(int side) {
        const auto ahead = images_.readAhead.find(side);
        if (ahead != images_.readAhead.end()) {
            QImage image = std::move(ahead->second);
            images_.readAhead.erase(ahead);
            return image;
        }
        const auto found = images_.deepest.find(side);
        if (found == images_.deepest.end()) return {};
        QImageReader reader(images_.path, "ico");
        return ReadImage(reader, found->second.index);
    }

    IcoFileImages images_;
};

}  // namespace

// The reader learns each image's size and depth from the file's directory,
// without decoding it. Naming the format spares loading every image plugin
// to find the one that reads the file.
IcoFileImages ReadIcoFileImages(const QString& path) {
    IcoFileImages images{path, {}, {}};
    QImageReader reader(path, "ico");
    for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i) {
        const int depth = QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel();
        const auto [found, added] = images.deepest.try_emplace(reader.size().width(), IcoFileImages::Entry{i, depth});
        if (!added && depth > found->second.depth) found->second = IcoFileImages::Entry{i, depth};
    }
    for (const auto& [side, entry] : images.deepest) {
        if (QImage image = ReadImage(reader, entry.index); !image.isNull())
            images.readAhead.emplace(side, std::move(image));
    }
    return images;
}

QIcon IconFromIcoFile(IcoFileImages images) { return QIcon(new IcoFileIconEngine(std::move(images))); }

}  // namespace mondrel::qtshell
