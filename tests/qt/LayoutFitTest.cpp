// The window as drawn in the user's style fits its layout: no picker reaches
// into another, each group box draws its title on its frame line, and every
// control a group box holds stands inside the frame it draws. CTest runs
// these at scale 1 and 2, in each style built into Qt and with a style sheet.

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QStyle>
#include <algorithm>
#include <optional>
#include <vector>

#include "tests/qt/WindowFixture.h"

namespace mondrel::qtshell::testing {
namespace {

// A group box's picture and where in it the box has drawn something other
// than the window's background.
class BoxPicture {
public:
    explicit BoxPicture(QGroupBox& box)
        : image_(box.grab().toImage()), background_(box.palette().color(QPalette::Window).rgb()) {}

    qreal Scale() const { return image_.devicePixelRatio(); }
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }

    // Lighter marks, as the fill some styles give the inside of a frame, do
    // not count as drawn.
    bool Drawn(int x, int y) const {
        const QRgb pixel = image_.pixel(x, y);
        const int difference =
            std::max({std::abs(qRed(pixel) - qRed(background_)), std::abs(qGreen(pixel) - qGreen(background_)),
                      std::abs(qBlue(pixel) - qBlue(background_))});
        return difference > kFillTolerance;
    }
    bool Dark(int x, int y) const { return qGray(image_.pixel(x, y)) < 128; }

    // The first pixel drawn along a line from (x, y) in steps of (dx, dy).
    std::optional<int> FirstDrawn(int x, int y, int dx, int dy) const {
        for (; x >= 0 && y >= 0 && x < Width() && y < Height(); x += dx, y += dy) {
            if (Drawn(x, y)) return dx != 0 ? x : y;
        }
        return std::nullopt;
    }

private:
    static constexpr int kFillTolerance = 16;
    QImage image_;
    QRgb background_;
};

// The frame's lines in device pixels of the picture: the first marks met from
// each edge, along the middle row and a column right of the title.
struct FrameLines {
    int left;
    int top;
    int right;
    int bottom;
};

std::optional<FrameLines> FindFrame(const BoxPicture& picture) {
    const int column = picture.Width() * 3 / 4;
    const int row = picture.Height() * 3 / 4;
    const auto top = picture.FirstDrawn(column, 0, 0, 1);
    const auto bottom = picture.FirstDrawn(column, picture.Height() - 1, 0, -1);
    const auto left = picture.FirstDrawn(0, row, 1, 0);
    const auto right = picture.FirstDrawn(picture.Width() - 1, row, -1, 0);
    if (!top || !bottom || !left || !right) return std::nullopt;
    return FrameLines{*left, *top, *right, *bottom};
}

class LayoutFitTest : public WindowTest {
protected:
    std::vector<QGroupBox*> GroupBoxes() {
        std::vector<QGroupBox*> boxes;
        for (QWidget* control : Window().Controls()) {
            if (auto* box = qobject_cast<QGroupBox*>(control)) boxes.push_back(box);
        }
        return boxes;
    }
};

// A run names in MONDREL_STYLE the style it asks Qt for and in
// MONDREL_STYLE_SHEET the style sheet, so that none passes in another style.
TEST_F(LayoutFitTest, IsInTheStyleItsRunAsksFor) {
    const QString style = qEnvironmentVariable("MONDREL_STYLE");
    if (!style.isEmpty()) {
        EXPECT_EQ(QApplication::style()->name().toStdString(), style.toStdString());
    }
    const QString styleSheet = qEnvironmentVariable("MONDREL_STYLE_SHEET");
    if (styleSheet.isEmpty()) {
        EXPECT_EQ(qApp->styleSheet().toStdString(), "");
    } else {
        EXPECT_TRUE(qApp->styleSheet().endsWith(u'/' + styleSheet)) << qApp->styleSheet().toStdString();
    }
}

TEST_F(LayoutFitTest, NoTwoPickersOverlap) {
    std::vector<QWidget*> pickers;
    for (QWidget* control : Window().Controls()) {
        if (qobject_cast<QComboBox*>(control) != nullptr) pickers.push_back(control);
    }
    ASSERT_EQ(pickers.size(), 135u);
    for (std::size_t i = 0; i < pickers.size(); ++i) {
        for (std::size_t j = i + 1; j < pickers.size(); ++j) {
            EXPECT_FALSE(pickers[i]->geometry().intersects(pickers[j]->geometry())) << "picker " << i << " and " << j;
        }
    }
}

// The frame's top line runs between the top and the bottom of the title's
// letters.
TEST_F(LayoutFitTest, GroupBoxTitlesSitOnTheirFrameLines) {
    for (QGroupBox* box : GroupBoxes()) {
        SCOPED_TRACE(box->title().toStdString());
        const BoxPicture picture(*box);
        const auto frame = FindFrame(picture);
        ASSERT_TRUE(frame.has_value());
        int titleTop = picture.Height();
        int titleBottom = -1;
        for (int y = 0; y < frame->bottom; ++y) {
            for (int x = 0; x < picture.Width() / 2; ++x) {
                if (picture.Dark(x, y)) {
                    titleTop = std::min(titleTop, y);
                    titleBottom = std::max(titleBottom, y);
                }
            }
        }
        EXPECT_LT(titleTop, frame->top);
        EXPECT_GT(titleBottom, frame->top);
    }
}

TEST_F(LayoutFitTest, EveryControlStandsInsideItsGroupBoxFrame) {
    const std::vector<QGroupBox*> boxes = GroupBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    for (QGroupBox* box : boxes) {
        SCOPED_TRACE(box->title().toStdString());
        const BoxPicture picture(*box);
        const auto frame = FindFrame(picture);
        ASSERT_TRUE(frame.has_value());
        // Inside the lines, in the window's own pixels.
        const qreal scale = picture.Scale();
        const QPoint topLeft(static_cast<int>(frame->left / scale) + 1, static_cast<int>(frame->top / scale) + 1);
        const QPoint bottomRight(static_cast<int>(frame->right / scale) - 1,
                                 static_cast<int>(frame->bottom / scale) - 1);
        const QRect inside(box->mapToParent(topLeft), box->mapToParent(bottomRight));
        int held = 0;
        for (QWidget* control : Window().Controls()) {
            if (control == box || !control->geometry().intersects(box->geometry())) continue;
            ++held;
            EXPECT_TRUE(inside.contains(control->geometry()))
                << control->metaObject()->className() << " at " << control->x() << ", " << control->y() << " "
                << control->width() << " x " << control->height();
        }
        EXPECT_GT(held, 0);
    }
}

}  // namespace
}  // namespace mondrel::qtshell::testing
