// The results can be copied into a report: a figure selected with the mouse
// goes to the clipboard with Ctrl+C or the context menu, and a double click
// selects the whole figure.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QWindow>
#include <string>

#include "tests/qt/WindowFixture.h"
#include "tests/support/StartFigures.h"

namespace mondrel::qtshell::testing {
namespace {

using mondrel::testing::kStartFigures;

struct Result {
    const char* name;
    ControlId id;
    std::string figure;  // after "Calculate" on the window as it starts
};

class ResultCopyTest : public WindowTest, public ::testing::WithParamInterface<Result> {
protected:
    QLabel& CalculatedResult() {
        Click(kCalculateButton);
        auto& result = *qobject_cast<QLabel*>(&At(GetParam().id));
        EXPECT_EQ(result.text(), QString::fromLatin1(GetParam().figure));
        return result;
    }
};

// The menu's entries by their texts without the mnemonic and the shortcut.
QAction* Entry(QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions()) {
        if (action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0) == text) return action;
    }
    return nullptr;
}

TEST_P(ResultCopyTest, ASelectionWithTheMouseCopiesToTheClipboard) {
    QGuiApplication::clipboard()->clear();
    Click(kCalculateButton);
    auto& result = *qobject_cast<QLabel*>(&At(GetParam().id));
    ASSERT_EQ(result.text(), QString::fromLatin1(GetParam().figure));

    // The pointer moves into the window and over the result, as the window
    // system moves it, then drags across the figure.
    const int middle = result.height() / 2;
    QTest::mouseMove(Window().windowHandle(), QPoint(1, 1));
    QTest::mouseMove(Window().windowHandle(), result.mapTo(&Window(), QPoint(1, middle)));
    QTest::mousePress(&result, Qt::LeftButton, {}, QPoint(0, middle));
    QTest::mouseMove(&result, QPoint(result.width() - 1, middle));
    QTest::mouseRelease(&result, Qt::LeftButton, {}, QPoint(result.width() - 1, middle));
    EXPECT_EQ(result.selectedText(), result.text());
    Press(Qt::Key_C, Qt::ControlModifier);

    EXPECT_EQ(QGuiApplication::clipboard()->text(), result.text());
    EXPECT_EQ(result.text(), QString::fromLatin1(GetParam().figure));
}

// Over the first digit: a word selection would stop at the point or the unit.
TEST_P(ResultCopyTest, ADoubleClickSelectsTheWholeFigure) {
    QLabel& result = CalculatedResult();
    QTest::mouseDClick(&result, Qt::LeftButton, {}, QPoint(2, result.height() / 2));
    EXPECT_EQ(result.selectedText(), QString::fromLatin1(GetParam().figure));
}

TEST_P(ResultCopyTest, TheContextMenuCopiesTheSelectedFigure) {
    QGuiApplication::clipboard()->clear();
    QLabel& result = CalculatedResult();
    QTest::mouseDClick(&result, Qt::LeftButton, {}, QPoint(2, result.height() / 2));
    // Through the window, as the window system delivers a click: the toolkit
    // turns the right button's press into the request for the menu.
    QTest::mouseClick(Window().windowHandle(), Qt::RightButton, {},
                      result.mapTo(&Window(), QPoint(2, result.height() / 2)));

    ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; },
                                kDeadlineMs));
    auto& menu = *qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QAction* copy = Entry(menu, QStringLiteral("Copy"));
    QAction* selectAll = Entry(menu, QStringLiteral("Select All"));
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(selectAll, nullptr);
    EXPECT_TRUE(copy->isEnabled());
    EXPECT_TRUE(selectAll->isEnabled());
    copy->trigger();
    menu.close();

    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromLatin1(GetParam().figure));
}

INSTANTIATE_TEST_SUITE_P(
    Results, ResultCopyTest,
    ::testing::Values(Result{"TotalDataPerHour", kTotalHourLabel, std::string(kStartFigures.totalHour)},
                      Result{"Capacity", kCapacityLabel, std::string(kStartFigures.capacity) + " GB"},
                      Result{"Channel1DataPerHour", HourLabel(0), std::string(kStartFigures.channelHour)}),
    [](const ::testing::TestParamInfo<Result>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace mondrel::qtshell::testing
