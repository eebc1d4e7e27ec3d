// The dialog surface over the real widgets keeps the promises the dialog
// logic relies on: nothing set from code raises a user event, and each
// operation does only what it says, as on Windows.

#include <QComboBox>
#include <QLineEdit>
#include <memory>

#include "qt/QtSurface.h"
#include "qt/QtText.h"
#include "tests/qt/WindowFixture.h"

namespace mondrel::qtshell::testing {
namespace {

class QtSurfaceTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        for (const ControlLayout& layout : kWindowLayout) {
            if (layout.id != kNoId) controls_.emplace(layout.id, Window().Control(layout.id));
        }
        surface_ = std::make_unique<QtSurface>(controls_, Window());
    }
    void TearDown() override {
        surface_.reset();
        WindowTest::TearDown();
    }
    ControlMap controls_;
    std::unique_ptr<QtSurface> surface_;
};

TEST_F(QtSurfaceTest, AppendingToAnEmptyListSelectsNothing) {
    surface_->ResetItems(BitRateBox(0));
    surface_->AddItem(BitRateBox(0), u"64");
    EXPECT_EQ(surface_->SelectedItem(BitRateBox(0)), -1);
    EXPECT_EQ(surface_->GetText(BitRateBox(0)), u"");
    surface_->SelectItem(BitRateBox(0), 0);
    EXPECT_EQ(surface_->GetText(BitRateBox(0)), u"64");
}

TEST_F(QtSurfaceTest, ATextSetFromCodeRunsNoFilter) {
    surface_->SetText(BitRateBox(0), u"12a");
    surface_->SetText(kHddSizePicker, u"0x");
    EXPECT_EQ(TextOf(BitRateBox(0)), QStringLiteral("12a"));
    EXPECT_EQ(TextOf(kHddSizePicker), QStringLiteral("0x"));
}

// A check mark set on one radio button leaves the others as they are and
// runs no channel-count handler.
TEST_F(QtSurfaceTest, ACheckMarkFromCodeChangesOnlyThatButton) {
    surface_->SetChecked(CountButton(8), true);
    EXPECT_TRUE(Checked(CountButton(8)));
    EXPECT_TRUE(Checked(CountButton(16)));
    EXPECT_TRUE(At(ChannelCheck(15)).isEnabled());
    surface_->SetChecked(CountButton(16), false);
    EXPECT_FALSE(Checked(CountButton(16)));
}

TEST_F(QtSurfaceTest, FocusSelectsAPickersTextAndTheCaretDeselects) {
    surface_->Focus(BitRateBox(1));
    EXPECT_EQ(FocusedId(), BitRateBox(1));
    EXPECT_EQ(Picker(BitRateBox(1)).lineEdit()->selectedText(), QStringLiteral("32"));
    surface_->SetCaret(BitRateBox(1), 1);
    EXPECT_FALSE(Picker(BitRateBox(1)).lineEdit()->hasSelectedText());
    EXPECT_EQ(Picker(BitRateBox(1)).lineEdit()->cursorPosition(), 1);
}

}  // namespace
}  // namespace mondrel::qtshell::testing
