// "Calculate" with no channel checked: a modal warning with one OK button,
// captioned with the executable's file name.

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "tests/qt/WindowFixture.h"

namespace mondrel::qtshell::testing {
namespace {

struct SeenBox {
    bool shown = false;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool applicationModal = false;
};

using MessageBoxTest = WindowTest;

TEST_F(MessageBoxTest, NoChannelCheckedShowsTheWarning) {
    for (int k = 0; k < 16; ++k) Click(ChannelCheck(k));
    SeenBox seen;
    // Looks at the box once its modal loop runs, then presses its button.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        seen.shown = box->isVisible();
        seen.caption = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
        seen.applicationModal = box->windowModality() == Qt::ApplicationModal;
        QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
    });
    Click(kCalculateButton);  // returns once the box is closed

    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.caption, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    EXPECT_EQ(seen.text, QStringLiteral("Please select one channel at least"));
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("OK")});
    EXPECT_TRUE(seen.applicationModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    for (ControlId id = kTotalHourLabel; id <= kFullDaysLabel; ++id) EXPECT_EQ(TextOf(id), QString()) << id;
}

}  // namespace
}  // namespace mondrel::qtshell::testing
