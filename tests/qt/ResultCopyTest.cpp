// The results can be copied into a report: a figure selected with the mouse
// goes to the clipboard with Ctrl+C.

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include "WindowFixture.h"

namespace mondrel::qtshell::testing {
namespace {

struct Result {
    const char* name;
    ControlId id;
    const char* figure;  // after "Calculate" on the window as it starts
};

class ResultCopyTest : public WindowTest, public ::testing::WithParamInterface<Result> {};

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

INSTANTIATE_TEST_SUITE_P(Results, ResultCopyTest,
                         ::testing::Values(Result{"TotalDataPerHour", kTotalHourLabel, "704.74"},
                                           Result{"Capacity", kCapacityLabel, "232.83 GB"},
                                           Result{"Channel1DataPerHour", HourLabel(0), "44.05"}),
                         [](const ::testing::TestParamInfo<Result>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace mondrel::qtshell::testing
