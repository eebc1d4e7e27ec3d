/*
 * Sets each button's focus policy from its checked state, at once and again whenever one of the
 * set toggles.
 */
#include "qt/RadioTabStop.h"

#include <QRadioButton>

namespace mondrel::qtshell {

namespace {

void UpdateTabStops(const std::vector<QRadioButton*>& set) {
    for (QRadioButton* button : set) button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace

void KeepCheckedButtonTheTabStop(const std::vector<QRadioButton*>& set) {
    UpdateTabStops(set);
    for (QRadioButton* button : set) {
        // The lambda holds its own copy of the set.
        QObject::connect(button, &QAbstractButton::toggled, button, [set] { UpdateTabStops(set); });
    }
}

}  // namespace mondrel::qtshell
