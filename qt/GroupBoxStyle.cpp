#include "qt/GroupBoxStyle.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOption>

namespace mondrel::qtshell {

namespace {

// The frame line stops this many pixels short of the title on either side.
constexpr int kTitleGap = 2;

// How far below the top of the rectangle it is given a style draws the top
// line of a group box's frame; some styles leave room for a title above the
// line they draw. Learnt by drawing the frame off screen.
int MeasureFrameLineInset(const QStyle& style, QStyleOptionFrame frame, const QWidget* widget) {
    frame.rect = QRect(0, 0, 4 * frame.fontMetrics.height(), 6 * frame.fontMetrics.height());
    QImage probe(frame.rect.size(), QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    {
        QPainter painter(&probe);
        style.drawPrimitive(QStyle::PE_FrameGroupBox, &frame, &painter, widget);
    }
    const int middle = probe.width() / 2;
    for (int y = 0; y < probe.height(); ++y) {
        if (qAlpha(probe.pixel(middle, y)) != 0) return y;
    }
    return 0;
}

}  // namespace

// A second instance of the application's style, which this one wraps: the
// wrapped style draws through its wrapper, so the application's own instance
// must stay unwrapped for every other window.
GroupBoxStyle::GroupBoxStyle() : QProxyStyle(QApplication::style()->name()) {}

// The title stands at the top, indented by a character as on Windows; the
// frame starts at the title's middle.
QRect GroupBoxStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                    const QWidget* widget) const {
    const QRect base = QProxyStyle::subControlRect(control, option, part, widget);
    if (control != CC_GroupBox || (part != SC_GroupBoxLabel && part != SC_GroupBoxFrame)) return base;
    QRect title = QProxyStyle::subControlRect(CC_GroupBox, option, SC_GroupBoxLabel, widget);
    title.moveTopLeft(option->rect.topLeft() + QPoint(option->fontMetrics.averageCharWidth(), 0));
    if (part == SC_GroupBoxLabel) return title;
    QRect frame = option->rect;
    frame.setTop(title.top() + title.height() / 2);
    return frame;
}

// The inset may depend on the font; the window's group boxes share one.
int GroupBoxStyle::FrameLineInset(const QStyleOptionFrame& frame, const QWidget* widget) const {
    const int fontHeight = frame.fontMetrics.height();
    if (fontHeight != insetFontHeight_) {
        inset_ = MeasureFrameLineInset(*baseStyle(), frame, widget);
        insetFontHeight_ = fontHeight;
    }
    return inset_;
}

void GroupBoxStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                       const QWidget* widget) const {
    if (control == CC_GroupBox) {
        DrawGroupBox(*option, *painter, widget);
    } else {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
}

// The style's own frame, moved so that its top line runs through the title's
// middle and broken beneath the title, then the title.
void GroupBoxStyle::DrawGroupBox(const QStyleOptionComplex& option, QPainter& painter, const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(&option);
    if (box == nullptr) return;
    const QRect title = subControlRect(CC_GroupBox, box, SC_GroupBoxLabel, widget);
    const bool titled = !box->text.isEmpty();
    if (box->subControls & SC_GroupBoxFrame) {
        QStyleOptionFrame frame;
        frame.QStyleOption::operator=(*box);
        frame.features = box->features;
        frame.lineWidth = box->lineWidth;
        frame.midLineWidth = box->midLineWidth;
        frame.rect = subControlRect(CC_GroupBox, box, SC_GroupBoxFrame, widget);
        frame.rect.setTop(frame.rect.top() - FrameLineInset(frame, widget));
        painter.save();
        if (titled) painter.setClipRegion(QRegion(box->rect) - title.adjusted(-kTitleGap, 0, kTitleGap, 0));
        baseStyle()->drawPrimitive(PE_FrameGroupBox, &frame, &painter, widget);
        painter.restore();
    }
    if (titled && (box->subControls & SC_GroupBoxLabel)) {
        drawItemText(&painter, title, Qt::AlignCenter | Qt::TextShowMnemonic, box->palette,
                     box->state.testFlag(State_Enabled), box->text, QPalette::WindowText);
    }
}

}  // namespace mondrel::qtshell
