#include "FieldStandIn.h"

namespace mondrel::qtshell {

namespace {

// More looks than a window shows at once: the pictures of texts since typed
// over are let go now and then.
constexpr std::size_t kMostPictures = 256;

}  // namespace

// As a picker's own field: no frame.
FieldStandIn::FieldStandIn() { field_.setFrame(false); }

const QImage& FieldStandIn::Picture(const QWidget& picker, QSize size, const QString& text) {
    const Look look{text,
                    size.width(),
                    size.height(),
                    picker.isEnabled(),
                    picker.palette().cacheKey(),
                    picker.font().key(),
                    static_cast<int>(picker.layoutDirection()),
                    picker.devicePixelRatioF()};
    if (const auto found = pictures_.find(look); found != pictures_.end()) return found->second;
    if (pictures_.size() >= kMostPictures) pictures_.clear();
    return pictures_.emplace(look, Paint(picker, size, text)).first->second;
}

// Painted into a picture rather than straight into the picker's painter: a
// widget rendered into another's painter is lost when that one is itself
// rendered (grabbed) rather than painted on the screen.
QImage FieldStandIn::Paint(const QWidget& picker, QSize size, const QString& text) {
    field_.setFont(picker.font());
    field_.setPalette(picker.palette());
    field_.setEnabled(picker.isEnabled());
    field_.setLayoutDirection(picker.layoutDirection());
    field_.resize(size);
    field_.setText(text);
    const qreal ratio = picker.devicePixelRatioF();
    QImage picture(size * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    field_.render(&picture, QPoint(), QRegion(), QWidget::RenderFlags());
    return picture;
}

}  // namespace mondrel::qtshell
