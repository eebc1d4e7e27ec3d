#pragma once

#include <QProxyStyle>

class QStyleOptionFrame;

namespace mondrel::qtshell {

// The user's style, with group boxes drawn as the window's layout expects of
// the Windows dialog manager: the title on the frame line, the line broken
// beneath it, so that the frame encloses what stands below the title's
// middle. Everything else is the user's style as it is.
class GroupBoxStyle : public QProxyStyle {
public:
    GroupBoxStyle();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;

private:
    void DrawGroupBox(const QStyleOptionComplex& option, QPainter& painter, const QWidget* widget) const;
    int FrameLineInset(const QStyleOptionFrame& frame, const QWidget* widget) const;

    mutable int insetFontHeight_ = -1;
    mutable int inset_ = 0;
};

}  // namespace mondrel::qtshell
