#include "ControlFactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "Pickers.h"
#include "QtText.h"

namespace mondrel::qtshell {

namespace {

QWidget* NewWidget(ControlKind kind, const QString& text, QWidget& window) {
    switch (kind) {
    case ControlKind::RadioButton:
        return new QRadioButton(text, &window);  // all seven are siblings: one exclusive set
    case ControlKind::CheckBox:
        return new QCheckBox(text, &window);
    case ControlKind::PushButton: {
        auto* button = new QPushButton(text, &window);
        button->setAutoDefault(false);  // the window has no default button
        button->setDefault(false);
        return button;
    }
    case ControlKind::GroupBox: {
        auto* box = new QGroupBox(text, &window);
        box->setFocusPolicy(Qt::NoFocus);
        box->setAttribute(Qt::WA_TransparentForMouseEvents);  // clicks reach the controls it frames
        return box;
    }
    case ControlKind::EditablePicker: {
        auto* picker = new QComboBox(&window);
        MakeWindowsLikeEditablePicker(*picker);
        return picker;
    }
    case ControlKind::ListPicker:
        return new QComboBox(&window);  // no typing field
    case ControlKind::Label: {
        auto* label = new QLabel(text, &window);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);  // "\n" breaks the line, and so does a line too wide
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    }
    return nullptr;
}

}  // namespace

QWidget& CreateControl(const ControlLayout& layout, QWidget& window, DialogBaseUnits units) {
    QWidget& widget = *NewWidget(layout.kind, ToQString(layout.text), window);
    QRect place = ToPixels(layout.rect, units);
    if (IsPicker(layout.kind)) {
        place.setHeight(widget.sizeHint().height());
    }
    widget.setGeometry(place);
    // Group boxes are drawn beneath the controls they frame.
    if (layout.kind == ControlKind::GroupBox) widget.lower();
    return widget;
}

}  // namespace mondrel::qtshell
