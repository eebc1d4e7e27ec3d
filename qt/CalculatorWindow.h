#pragma once

#include <QDialog>
#include <vector>

#include "dialog/CalculatorDialog.h"
#include "qt/DialogUnits.h"
#include "qt/GroupBoxStyle.h"
#include "qt/QtSurface.h"
#include "qt/UserEventRouter.h"

namespace mondrel::qtshell {

// The calculator window: one fixed-size dialog built from the layout table,
// its controls started by the dialog logic. Esc, Enter outside a push button
// and the close button end it; Enter on "Calculate" presses it.
class CalculatorWindow : public QDialog {
public:
    CalculatorWindow();
    ~CalculatorWindow() override;

    // The control with this ID, or nullptr.
    QWidget* Control(ControlId id) const;
    // Every control in the order of the layout table.
    const std::vector<QWidget*>& Controls() const { return inOrder_; }
    DialogBaseUnits BaseUnits() const { return units_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateControls();
    void SetTabOrder();

    DialogBaseUnits units_;
    // Outlives the group boxes it draws: the destructor takes them down first.
    GroupBoxStyle groupBoxStyle_;
    std::vector<QWidget*> inOrder_;
    ControlMap byId_;
    QtSurface surface_{byId_, *this};
    CalculatorDialog logic_{surface_};
    UserEventRouter router_{logic_, surface_};
};

}  // namespace mondrel::qtshell
