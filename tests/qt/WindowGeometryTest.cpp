// The window against the layout table: the same 267 controls in the same
// order, of the same kinds, with the same texts, each placed at its table
// rectangle converted through the dialog-unit rule of the window's font.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "qt/DialogFont.h"
#include "qt/QtText.h"
#include "tests/qt/WindowFixture.h"

namespace mondrel::qtshell::testing {
namespace {

bool HasKind(QWidget& widget, ControlKind kind) {
    switch (kind) {
    case ControlKind::RadioButton:
        return qobject_cast<QRadioButton*>(&widget) != nullptr;
    case ControlKind::CheckBox:
        return qobject_cast<QCheckBox*>(&widget) != nullptr;
    case ControlKind::PushButton:
        return qobject_cast<QPushButton*>(&widget) != nullptr;
    case ControlKind::GroupBox:
        return qobject_cast<QGroupBox*>(&widget) != nullptr;
    case ControlKind::Label:
        return qobject_cast<QLabel*>(&widget) != nullptr;
    case ControlKind::EditablePicker:
    case ControlKind::ListPicker: {
        auto* picker = qobject_cast<QComboBox*>(&widget);
        return picker != nullptr && picker->isEditable() == (kind == ControlKind::EditablePicker);
    }
    }
    return false;
}

QString ShownText(QWidget& widget) {
    if (auto* label = qobject_cast<QLabel*>(&widget)) return label->text();
    if (auto* box = qobject_cast<QGroupBox*>(&widget)) return box->title();
    return qobject_cast<QAbstractButton*>(&widget)->text();
}

using WindowGeometryTest = WindowTest;

TEST_F(WindowGeometryTest, EveryControlStandsWhereTheLayoutTablePutsIt) {
    const DialogBaseUnits units = BaseUnitsOf(StandardDialogFont());
    EXPECT_EQ(Window().BaseUnits(), units);
    EXPECT_EQ(Window().font(), StandardDialogFont());
    const auto children = Window().findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    EXPECT_EQ(children.size(), static_cast<qsizetype>(kControlCount));
    ASSERT_EQ(Window().Controls().size(), kControlCount);

    for (std::size_t i = 0; i < kControlCount; ++i) {
        const ControlLayout& layout = kWindowLayout[i];
        QWidget& control = *Window().Controls()[i];
        SCOPED_TRACE("control " + std::to_string(i + 1) + ", ID " + std::to_string(layout.id));
        EXPECT_EQ(control.parentWidget(), &Window());
        if (layout.id != kNoId) {
            EXPECT_EQ(Window().Control(layout.id), &control);
        }
        ASSERT_TRUE(HasKind(control, layout.kind));
        const QRect expected = ToPixels(layout.rect, units);
        EXPECT_EQ(control.x(), expected.x());
        EXPECT_EQ(control.y(), expected.y());
        EXPECT_EQ(control.width(), expected.width());
        // A picker's table height is its dropped height; closed, it is as
        // high as the toolkit makes it for the font.
        EXPECT_EQ(control.height(), IsPicker(layout.kind) ? control.sizeHint().height() : expected.height());
        // The labels with an ID start emptied by the dialog logic.
        const bool emptiedLabel = layout.kind == ControlKind::Label && layout.id != kNoId;
        if (!IsPicker(layout.kind)) {
            EXPECT_EQ(ShownText(control), emptiedLabel ? QString() : ToQString(layout.text));
        }
    }
}

TEST_F(WindowGeometryTest, FixedSizeFrameWithCaptionIconAndCloseButtonOnly) {
    const QSize client = ToPixels({0, 0, kFrameLayout.width, kFrameLayout.height}, Window().BaseUnits()).size();
    EXPECT_EQ(Window().size(), client);
    EXPECT_EQ(Window().minimumSize(), client);
    EXPECT_EQ(Window().maximumSize(), client);
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("Mondrel"));
    const Qt::WindowFlags flags = Window().windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    // The icon with every size the package puts into the icon theme: from
    // the theme where it is installed, else built into the program.
    ASSERT_FALSE(Window().windowIcon().isNull());
    const QList<QSize> sizes = Window().windowIcon().availableSizes();
    for (int side : {16, 24, 32, 48, 64, 128, 256}) EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
}

TEST_F(WindowGeometryTest, ShowsCentredOnTheScreen) {
    const QRect screen = Window().screen()->availableGeometry();
    const QPoint offset = Window().frameGeometry().center() - screen.center();
    EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << ", " << offset.y();
}

}  // namespace
}  // namespace mondrel::qtshell::testing
