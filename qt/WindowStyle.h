#pragma once

#include <QProxyStyle>

namespace mondrel::qtshell {

// The user's style with the two things the window's layout expects of the
// Windows dialog manager:
// - a group box draws its title on its frame line, the line broken beneath
//   the title, so that the frame encloses what stands below the title's
//   middle;
// - a picker is no taller than the space its row leaves to the next one.
// Everything else is the user's style as it is.
class WindowStyle : public QProxyStyle {
public:
    explicit WindowStyle(int tallestPicker);

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;

private:
    void DrawGroupBox(const QStyleOptionComplex& option, QPainter& painter, const QWidget* widget) const;

    int tallestPicker_;
};

}  // namespace mondrel::qtshell
