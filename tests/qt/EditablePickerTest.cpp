// The editable pickers make their typing fields only when the user or the
// program first reaches for them: the window must look and behave the same
// before and after.

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "EditablePicker.h"
#include "WindowFixture.h"

namespace mondrel::qtshell::testing {
namespace {

using EditablePickerTest = WindowTest;

std::vector<EditablePicker*> EditablePickers(CalculatorWindow& window) {
    std::vector<EditablePicker*> pickers;
    for (QWidget* control : window.Controls()) {
        if (auto* picker = dynamic_cast<EditablePicker*>(control)) pickers.push_back(picker);
    }
    return pickers;
}

// Enabled and disabled pickers, with items chosen and texts typed: every
// picker paints the same picture with its field as without it.
TEST_F(EditablePickerTest, APickerLooksTheSameWithItsFieldAsBefore) {
    const std::vector<EditablePicker*> pickers = EditablePickers(Window());
    ASSERT_EQ(pickers.size(), 101u);
    for (EditablePicker* picker : pickers) ASSERT_FALSE(picker->HasField()) << "the window made a field at start";
    dynamic_cast<EditablePicker&>(Picker(BitRateBox(3))).SetText(QStringLiteral("1234567"));
    dynamic_cast<EditablePicker&>(Picker(kHddSizePicker)).SetText(QString());

    const QImage before = Window().grab().toImage();
    for (EditablePicker* picker : pickers) picker->Field();
    const QImage after = Window().grab().toImage();
    EXPECT_TRUE(before == after);
    EXPECT_EQ(TextOf(BitRateBox(3)), QStringLiteral("1234567"));
    EXPECT_EQ(TextOf(kHddSizePicker), QString());
}

// The click that makes the field puts the caret where it lands, as a click
// on a field does: at the first character, not at the end of the text.
TEST_F(EditablePickerTest, TheClickThatMakesTheFieldPutsTheCaretWhereItLands) {
    ASSERT_EQ(Picker(BitRateBox(1)).lineEdit(), nullptr);
    ClickField(BitRateBox(1));
    EXPECT_EQ(FocusedId(), BitRateBox(1));
    EXPECT_EQ(Field(BitRateBox(1)).text(), QStringLiteral("32"));
    EXPECT_EQ(Field(BitRateBox(1)).cursorPosition(), 0);
    QTest::keyClick(&Field(BitRateBox(1)), Qt::Key_1);
    EXPECT_EQ(TextOf(BitRateBox(1)), QStringLiteral("132"));
}

// Tab into a picker with no field yet: it takes the focus with its text
// selected, and typing replaces it.
TEST_F(EditablePickerTest, TabIntoAPickerSelectsItsText) {
    ClickField(BitRateBox(0));
    ASSERT_EQ(Picker(BitRateBox(1)).lineEdit(), nullptr);
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusedId(), BitRateBox(1));
    EXPECT_EQ(Field(BitRateBox(1)).selectedText(), QStringLiteral("32"));
    Press(Qt::Key_6);
    EXPECT_EQ(TextOf(BitRateBox(1)), QStringLiteral("6"));
}

}  // namespace
}  // namespace mondrel::qtshell::testing
