#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <ostream>

#include "qt/CalculatorWindow.h"

class QComboBox;
class QLineEdit;

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace mondrel::qtshell::testing {

// How long a test waits for the toolkit to get where it waits for: only a
// fault makes a wait last this long, a busy machine only a little longer.
inline constexpr int kDeadlineMs = 120000;

// A fresh calculator window, shown and active, for each test; helpers act on
// it as a user does, with key and mouse events.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    CalculatorWindow& Window() { return *window_; }
    QWidget& At(ControlId id);
    QComboBox& Picker(ControlId id);
    QString TextOf(ControlId id);
    bool Checked(ControlId id);

    // The ID of the control that has the keyboard focus, or kNoId.
    ControlId FocusedId();
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Click(ControlId id);
    // A click into the picker's field, then its whole text selected and the
    // text typed over it.
    void TypeInto(ControlId picker, const QString& text);

private:
    std::unique_ptr<CalculatorWindow> window_;
};

}  // namespace mondrel::qtshell::testing
