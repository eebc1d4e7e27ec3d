/*
 * Gives named combo boxes and result labels accessible interfaces that offer their shown text for
 * reading. Qt calls the installed factory with a class name and an object; the factory answers
 * with an interface defined here or with null, which leaves the object to Qt's other factories.
 * The shared base turns reading and selecting into calls of three virtual methods, for the shown
 * text, its selected part and a new selection, which the picker and the result answer from their
 * widget. No text is cached, so an answer follows the widget's present state.
 */
#include "qt/NamedAccessibles.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "qt/ResultLabel.h"

namespace mondrel::qtshell {

namespace {

// What a control shows, as a text that can be read and, where the control
// allows, selected; never edited here.
class ShownTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    ShownTextAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast moves the pointer to the text interface's own part of the object; the caller
        // receives it as void* and turns it straight back into that type.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text part) const override {
        return part == QAccessible::Value ? Shown() : QAccessibleWidget::text(part);
    }
    QString text(int startOffset, int endOffset) const override {
        // The end is exclusive: offsets 2 and 5 in 12.50 ask for three characters and give .50.
        return Shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Shown().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (index == 0 && selectionCount() == 1) Selection(startOffset, endOffset);
    }
    int selectionCount() const override {
        int start = 0;
        int end = 0;
        Selection(&start, &end);
        // An empty range counts as no selection, so there is at most one, with index 0.
        return end > start ? 1 : 0;
    }
    void addSelection(int startOffset, int endOffset) override { Select(startOffset, endOffset); }
    void removeSelection(int) override { Select(0, 0); }
    void setSelection(int index, int startOffset, int endOffset) override {
        if (index == 0) Select(startOffset, endOffset);
    }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

protected:
    virtual QString Shown() const = 0;
    // The selected part of the shown text; none by default.
    virtual void Selection(int* startOffset, int* endOffset) const { *startOffset = *endOffset = 0; }
    // Requests to select are ignored by default, and the picker leaves it at that.
    virtual void Select(int, int) {}
};

// A picker: its list and, when it takes typing, its field, as Qt's own combo
// box interface has them, with the given name and the shown text.
class PickerAccessible final : public ShownTextAccessible {
public:
    explicit PickerAccessible(QComboBox* picker) : ShownTextAccessible(picker, QAccessible::ComboBox) {}

    int childCount() const override { return Picker().isEditable() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(Picker().view());
        if (index == 1 && Picker().isEditable()) return QAccessible::queryAccessibleInterface(Picker().lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Matches by the widget behind the interface; the numbers must agree with those in child.
        if (child->object() == Picker().view()) return 0;
        if (Picker().isEditable() && child->object() == Picker().lineEdit()) return 1;
        return -1;
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = Picker().view()->isVisible();
        state.editable = Picker().isEditable();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            // showPopup is virtual, so a picker that prepares its field first does so here too.
            Picker().showPopup();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QComboBox& Picker() const { return *static_cast<QComboBox*>(widget()); }
    QString Shown() const override { return Picker().currentText(); }
};

// A result: its figure, which the mouse can select.
class ResultAccessible final : public ShownTextAccessible {
public:
    explicit ResultAccessible(QLabel* result) : ShownTextAccessible(result, QAccessible::StaticText) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.selectableText = true;
        return state;
    }

private:
    QLabel& Result() const { return *static_cast<QLabel*>(widget()); }
    QString Shown() const override { return Result().text(); }
    void Selection(int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // Without a selection the label's start is -1, which must not get out as an offset.
        if (!Result().hasSelectedText()) return;
        *startOffset = Result().selectionStart();
        *endOffset = *startOffset + static_cast<int>(Result().selectedText().size());
    }
    void Select(int startOffset, int endOffset) override {
        // The label wants a length, not an end: offsets 1 and 4 become start 1 and length 3, and
        // the two zeros from removeSelection select nothing.
        Result().setSelection(startOffset, endOffset - startOffset);
    }
};

// Qt asks with the object's own class name first and then with those of its base classes, so
// derived pickers and labels arrive here too. It keeps the first interface it gets for an object,
// so the accessible name must be set before anything asks for that interface.
QAccessibleInterface* NamedControlAccessible(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || widget->accessibleName().isEmpty()) return nullptr;
    if (className == QLatin1String("QComboBox")) return new PickerAccessible(static_cast<QComboBox*>(widget));
    if (auto* result = dynamic_cast<ResultLabel*>(widget); result != nullptr && className == QLatin1String("QLabel")) {
        return new ResultAccessible(result);
    }
    return nullptr;
}

}  // namespace

void ProvideNamedAccessibles() { QAccessible::installFactory(&NamedControlAccessible); }

}  // namespace mondrel::qtshell
