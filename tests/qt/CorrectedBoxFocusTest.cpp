// A bit-rate box that the range check corrects as the user leaves it takes
// the focus back and shows it as a Windows combo box does: its whole text
// selected, so that the next key replaces the corrected value instead of
// editing it unseen.

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "tests/qt/WindowFixture.h"

namespace mondrel::qtshell::testing {
namespace {

enum class Leaving { ByTab, ByClickOnAnotherBox };

class CorrectedBoxFocusTest : public WindowTest, public ::testing::WithParamInterface<Leaving> {
protected:
    void Leave() {
        if (GetParam() == Leaving::ByTab) {
            Press(Qt::Key_Tab);
        } else {
            QTest::mouseClick(Picker(BitRateBox(1)).lineEdit(), Qt::LeftButton);
        }
    }

    // Whether the field shows a selection: some of it painted in the
    // highlight colour.
    static bool ShowsSelection(QLineEdit& field) {
        const QImage picture = field.grab().toImage();
        const QRgb highlight = field.palette().color(QPalette::Active, QPalette::Highlight).rgb();
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixel(x, y) == highlight) return true;
            }
        }
        return false;
    }
};

TEST_P(CorrectedBoxFocusTest, ShowsTheFocusWithTheCorrectedTextSelected) {
    QLineEdit& field = *Picker(BitRateBox(0)).lineEdit();
    TypeInto(BitRateBox(0), QStringLiteral("5"));
    Leave();
    EXPECT_EQ(TextOf(BitRateBox(0)), QStringLiteral("32"));
    EXPECT_EQ(FocusedId(), BitRateBox(0));
    EXPECT_EQ(field.selectedText(), QStringLiteral("32"));
    EXPECT_TRUE(ShowsSelection(field));
    EXPECT_FALSE(ShowsSelection(*Picker(BitRateBox(1)).lineEdit()));

    Press(Qt::Key_9);
    EXPECT_EQ(TextOf(BitRateBox(0)), QStringLiteral("9"));
    EXPECT_EQ(TextOf(BitRateBox(1)), QStringLiteral("32"));
}

INSTANTIATE_TEST_SUITE_P(Ways, CorrectedBoxFocusTest, ::testing::Values(Leaving::ByTab, Leaving::ByClickOnAnotherBox),
                         [](const ::testing::TestParamInfo<Leaving>& param) {
                             return param.param == Leaving::ByTab ? "Tab" : "ClickOnAnotherBox";
                         });

}  // namespace
}  // namespace mondrel::qtshell::testing
