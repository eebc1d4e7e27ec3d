#pragma once

#include <QLineEdit>
#include <QString>
#include <functional>
#include <vector>

#include "FieldStandIn.h"
#include "PickerFit.h"

namespace mondrel::qtshell {

// A picker the user may type in, as a Windows drop-down combo box, whose
// typing field is made only when it is first needed: when the picker takes
// the focus, the mouse comes over it, its list drops, or the program reaches
// for the field. Making a hundred fields was a good part of the window's
// start-up, and most of them are never typed in. Until its field is there,
// the picker keeps its text itself and paints it as its field would, through
// the stand-in; either way it shows the same picture and behaves as an
// editable picker.
class EditablePicker final : public FittedPicker {
public:
    // The stand-in outlives the picker.
    EditablePicker(int tallest, FieldStandIn& standIn, QWidget* parent);

    // The typing field, made now if it is not there yet.
    QLineEdit& Field();
    bool HasField() const { return lineEdit() != nullptr; }

    // The field's text, kept by the picker while there is no field.
    QString Text() const;
    void SetText(const QString& text);

    // Runs the action on the field once it is made, or now if it is there.
    void WhenFieldMade(std::function<void(QLineEdit&)> action);

    void showPopup() override;

protected:
    void initStyleOption(QStyleOptionComboBox* option) const override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void PaintStandIn();
    bool PassOnToField(const QMouseEvent& event);

    FieldStandIn& standIn_;
    QString text_;
    std::vector<std::function<void(QLineEdit&)>> whenFieldMade_;
    bool pressPassedOn_ = false;
};

// Whether the picker takes typing, with its field made or not.
bool TakesTyping(const QComboBox& picker);
// What an editable picker's field shows, or a list picker's selected item.
QString ShownText(const QComboBox& picker);

}  // namespace mondrel::qtshell
