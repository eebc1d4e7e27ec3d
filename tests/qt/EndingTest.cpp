// The ways the window ends: Esc, Enter outside a push button, the close
// button; the program ends with it.

#include <QApplication>
#include <QTest>
#include <QWindow>

#include "tests/qt/WindowFixture.h"

namespace mondrel::qtshell::testing {
namespace {

struct Ending {
    const char* how;
    ControlId focus;  // where the key goes; kNoId for the close button
    Qt::Key key;
    QDialog::DialogCode result;
};

class EndingTest : public WindowTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(EndingTest, EndsTheWindow) {
    const Ending& ending = GetParam();
    if (ending.focus == kNoId) {
        Window().windowHandle()->close();
    } else {
        At(ending.focus).setFocus(Qt::TabFocusReason);
        Press(ending.key);
    }
    EXPECT_FALSE(Window().isVisible());
    EXPECT_EQ(Window().result(), ending.result);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EndingTest,
    ::testing::Values(Ending{"EscOnACheckBox", ChannelCheck(0), Qt::Key_Escape, QDialog::Rejected},
                      Ending{"EscInAPicker", BitRateBox(0), Qt::Key_Escape, QDialog::Rejected},
                      Ending{"EnterInAPicker", ResolutionPicker(0), Qt::Key_Return, QDialog::Accepted},
                      Ending{"EnterInAListOnlyPicker", AudioPicker(0), Qt::Key_Enter, QDialog::Accepted},
                      Ending{"EnterOnARadioButton", CountButton(16), Qt::Key_Return, QDialog::Accepted},
                      Ending{"CloseButton", kNoId, Qt::Key_unknown, QDialog::Rejected}),
    [](const ::testing::TestParamInfo<Ending>& param) { return std::string(param.param.how); });

}  // namespace
}  // namespace mondrel::qtshell::testing
