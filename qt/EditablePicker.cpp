#include "EditablePicker.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <utility>

#include "Pickers.h"

namespace mondrel::qtshell {

// An editable picker shows the item it selects as its text; a picker whose
// selection goes shows none.
EditablePicker::EditablePicker(int tallest, FieldStandIn& standIn, QWidget* parent)
    : FittedPicker(tallest, parent), standIn_(standIn) {
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!HasField()) SetText(itemText(index));
    });
}

QLineEdit& EditablePicker::Field() {
    if (HasField()) return *lineEdit();
    MakeWindowsLikeEditablePicker(*this);
    QLineEdit& field = *lineEdit();
    field.setText(text_);
    text_.clear();
    for (const auto& action : std::exchange(whenFieldMade_, {})) action(field);
    return field;
}

QString EditablePicker::Text() const { return HasField() ? lineEdit()->text() : text_; }

void EditablePicker::SetText(const QString& text) {
    if (HasField()) {
        lineEdit()->setText(text);
    } else if (text != text_) {
        text_ = text;
        update();
    }
}

void EditablePicker::WhenFieldMade(std::function<void(QLineEdit&)> action) {
    if (HasField()) {
        action(*lineEdit());
    } else {
        whenFieldMade_.push_back(std::move(action));
    }
}

// A dropped list sits below an editable picker, not over it.
void EditablePicker::showPopup() {
    Field();
    FittedPicker::showPopup();
}

// Sizes, the parts under the mouse and the frame are an editable picker's.
void EditablePicker::initStyleOption(QStyleOptionComboBox* option) const {
    FittedPicker::initStyleOption(option);
    option->editable = true;
    option->currentText = Text();
}

void EditablePicker::paintEvent(QPaintEvent* event) {
    FittedPicker::paintEvent(event);
    if (!HasField()) PaintStandIn();
}

// Where the picker's own field would stand.
void EditablePicker::PaintStandIn() {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect place = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    QPainter painter(this);
    painter.setClipRect(place);  // at fractional scales the picture is a pixel wider than the place
    painter.drawImage(place.topLeft(), standIn_.Picture(*this, place.size(), text_));
}

void EditablePicker::focusInEvent(QFocusEvent* event) {
    Field();
    FittedPicker::focusInEvent(event);
}

void EditablePicker::enterEvent(QEnterEvent* event) {
    Field();
    FittedPicker::enterEvent(event);
}

// A press on the field's place reaches the picker only when the field was
// not there to be found under the mouse; the press and its release go on to
// the field, which puts its caret where the press was.
void EditablePicker::mousePressEvent(QMouseEvent* event) {
    pressPassedOn_ = PassOnToField(*event);
    if (!pressPassedOn_) FittedPicker::mousePressEvent(event);
}

void EditablePicker::mouseReleaseEvent(QMouseEvent* event) {
    if (!std::exchange(pressPassedOn_, false) || !PassOnToField(*event)) FittedPicker::mouseReleaseEvent(event);
}

bool EditablePicker::PassOnToField(const QMouseEvent& event) {
    QLineEdit& field = Field();
    const QPoint at = field.mapFrom(this, event.position().toPoint());
    if (!field.rect().contains(at)) return false;
    QMouseEvent onField(event.type(), at, event.scenePosition(), event.globalPosition(), event.button(),
                        event.buttons(), event.modifiers(), event.pointingDevice());
    QCoreApplication::sendEvent(&field, &onField);
    return true;
}

bool TakesTyping(const QComboBox& picker) {
    return picker.isEditable() || dynamic_cast<const EditablePicker*>(&picker) != nullptr;
}

QString ShownText(const QComboBox& picker) {
    if (const auto* editable = dynamic_cast<const EditablePicker*>(&picker)) return editable->Text();
    return picker.currentText();
}

}  // namespace mondrel::qtshell
