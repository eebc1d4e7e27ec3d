#include "qt/ControlFactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "dialog/AccessibleNames.h"
#include "qt/PickerFit.h"
#include "qt/Pickers.h"
#include "qt/QtText.h"
#include "qt/ResultLabel.h"

namespace mondrel::qtshell {

namespace {

void ShowText(QWidget& widget, ControlKind kind, const QString& text) {
    switch (kind) {
    case ControlKind::RadioButton:
    case ControlKind::CheckBox:
    case ControlKind::PushButton:
        static_cast<QAbstractButton&>(widget).setText(text);
        break;
    case ControlKind::GroupBox:
        static_cast<QGroupBox&>(widget).setTitle(text);
        break;
    case ControlKind::Label:
        static_cast<QLabel&>(widget).setText(text);
        break;
    case ControlKind::EditablePicker:
    case ControlKind::ListPicker:
        break;  // the dialog logic fills the lists
    }
}

}  // namespace

ControlFactory::ControlFactory(QWidget& window, DialogBaseUnits units, QStyle& groupBoxStyle)
    : window_(window), units_(units), groupBoxStyle_(groupBoxStyle), tallestPicker_(TallestClosedPicker(units)) {}

QWidget* ControlFactory::NewWidget(const ControlLayout& layout) {
    switch (layout.kind) {
    case ControlKind::RadioButton:
        return new QRadioButton(&window_);  // all seven are siblings: one exclusive set
    case ControlKind::CheckBox:
        return new QCheckBox(&window_);
    case ControlKind::PushButton: {
        auto* button = new QPushButton(&window_);
        button->setAutoDefault(false);  // the window has no default button
        button->setDefault(false);
        return button;
    }
    case ControlKind::GroupBox: {
        auto* box = new QGroupBox(&window_);
        box->setStyle(&groupBoxStyle_);
        box->setFocusPolicy(Qt::NoFocus);
        box->setAttribute(Qt::WA_TransparentForMouseEvents);  // clicks reach the controls it frames
        return box;
    }
    case ControlKind::EditablePicker: {
        auto* picker = new FittedPicker(tallestPicker_, &window_);
        MakeWindowsLikeEditablePicker(*picker, completerStandIn_);
        return picker;
    }
    case ControlKind::ListPicker:
        return new FittedPicker(tallestPicker_, &window_);  // no typing field
    case ControlKind::Label: {
        QLabel* label = layout.id == kNoId ? new QLabel(&window_) : new ResultLabel(&window_);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);  // "\n" breaks the line, and so does a line too wide
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    }
    return nullptr;
}

// A control is named before it shows its text: assistive technology looks a
// widget up as soon as its text changes and keeps what it found then.
QWidget& ControlFactory::Create(const ControlLayout& layout) {
    QWidget& widget = *NewWidget(layout);
    widget.setAccessibleName(ToQString(layout.id != kNoId ? AccessibleName(layout.id) : AccessibleText(layout.text)));
    widget.setAccessibleDescription(ToQString(AccessibleDescription(layout.id)));
    ShowText(widget, layout.kind, ToQString(layout.text));
    QRect place = ToPixels(layout.rect, units_);
    if (IsPicker(layout.kind)) {
        place.setHeight(widget.sizeHint().height());
    }
    widget.setGeometry(place);
    // Group boxes are drawn beneath the controls they frame.
    if (layout.kind == ControlKind::GroupBox) widget.lower();
    return widget;
}

}  // namespace mondrel::qtshell
