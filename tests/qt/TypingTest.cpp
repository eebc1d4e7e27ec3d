// Typing into the pickers: the numeric filters, the range check on leaving a
// bit-rate box, the field that takes no more than it shows, and the pickers
// that take no typing.

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "qt/FieldWidthValidator.h"
#include "tests/qt/WindowFixture.h"

namespace mondrel::qtshell::testing {
namespace {

using TypingTest = WindowTest;

TEST_F(TypingTest, ABitRateBoxKeepsOnlyDigits) {
    TypeInto(BitRateBox(2), QStringLiteral("12a"));
    EXPECT_EQ(TextOf(BitRateBox(2)), QStringLiteral("12"));
    EXPECT_EQ(Picker(BitRateBox(2)).lineEdit()->cursorPosition(), 2);
    EXPECT_EQ(Picker(BitRateBox(2)).currentIndex(), -1);  // typed text selects no item
}

TEST_F(TypingTest, TheHddSizeKeepsTheNumberItBeginsWith) {
    TypeInto(kHddSizePicker, QStringLiteral("25"));
    QLineEdit& field = *Picker(kHddSizePicker).lineEdit();
    QTest::keyClick(&field, Qt::Key_Left);
    QTest::keyClick(&field, Qt::Key_A);
    EXPECT_EQ(TextOf(kHddSizePicker), QStringLiteral("2"));
    EXPECT_EQ(field.cursorPosition(), 1);
}

TEST_F(TypingTest, LeavingABoxOutOfRangeCorrectsItAndKeepsTheFocus) {
    TypeInto(BitRateBox(0), QStringLiteral("16385"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(TextOf(BitRateBox(0)), QStringLiteral("16384"));
    EXPECT_EQ(FocusedId(), BitRateBox(0));
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusedId(), BitRateBox(1));
    EXPECT_EQ(TextOf(BitRateBox(0)), QStringLiteral("16384"));
}

TEST_F(TypingTest, TypedTextMayNotGrowWiderThanTheField) {
    const QString many(40, QLatin1Char('8'));
    TypeInto(BitRateBox(0), many);
    QLineEdit& field = *Picker(BitRateBox(0)).lineEdit();
    const QString kept = field.text();
    EXPECT_FALSE(kept.isEmpty());
    EXPECT_LT(kept.size(), many.size());
    EXPECT_LE(field.fontMetrics().horizontalAdvance(kept), VisibleTextWidth(field));
    EXPECT_GT(field.fontMetrics().horizontalAdvance(kept + QLatin1Char('8')), VisibleTextWidth(field));
    // The wider disk-size field takes more of them.
    TypeInto(kHddSizePicker, many);
    EXPECT_GT(TextOf(kHddSizePicker).size(), kept.size());
}

TEST_F(TypingTest, AListOnlyPickerTakesNoTyping) {
    QComboBox& audio = Picker(AudioPicker(0));
    EXPECT_EQ(audio.lineEdit(), nullptr);
    audio.setFocus(Qt::TabFocusReason);
    QTest::keyClicks(&audio, QStringLiteral("xyz"));
    EXPECT_EQ(TextOf(AudioPicker(0)), QStringLiteral("ON"));
}

// Only a choice from the list selects: a typed item name is just text, and
// leaving the picker neither selects that item nor refills the bit rates.
TEST_F(TypingTest, ATypedItemNameSelectsNothing) {
    const auto items = [this](ControlId id) {
        QStringList texts;
        for (int i = 0; i < Picker(id).count(); ++i) texts << Picker(id).itemText(i);
        return texts;
    };
    const QStringList bitRatesBefore = items(BitRateBox(0));
    const QString cif = Picker(ResolutionPicker(0)).itemText(2);
    TypeInto(ResolutionPicker(0), cif);
    Press(Qt::Key_Tab);
    EXPECT_EQ(TextOf(ResolutionPicker(0)), cif);
    EXPECT_EQ(Picker(ResolutionPicker(0)).currentIndex(), -1);
    EXPECT_EQ(items(BitRateBox(0)), bitRatesBefore);
    EXPECT_EQ(items(ResolutionPicker(0)).size(), 6);
}

}  // namespace
}  // namespace mondrel::qtshell::testing
