#pragma once

#include <cstdint>

#include "dialog/ControlIds.h"
#include "dialog/NumberReading.h"
#include "dialog/Text.h"

namespace mondrel {

// The operations through which the dialog logic reads and writes the window's
// controls, by control ID. None of them raises a user event: a text, a
// selection or a check mark set from code never runs a handler, which the
// numeric filters rely on when they rewrite the box whose edit they handle.
class DialogSurface {
public:
    virtual ~DialogSurface() = default;

    // Picker lists. SelectItem is only given indices of items that exist; the
    // picker's edit part then shows that item's text.
    virtual void AddItem(ControlId id, TextView text) = 0;
    virtual void ResetItems(ControlId id) = 0;  // also empties the edit part
    virtual void SelectItem(ControlId id, int index) = 0;
    virtual int SelectedItem(ControlId id) const = 0;  // -1 when none

    // The text of a label or of a picker's edit part.
    virtual Text GetText(ControlId id) const = 0;
    virtual void SetText(ControlId id, TextView text) = 0;

    // The control's text read as a signed decimal integer; every
    // implementation reads it by the same rule.
    std::int32_t ReadInt(ControlId id) const { return ReadIntFromText(GetText(id)); }

    virtual void Enable(ControlId id, bool on) = 0;
    virtual void Show(ControlId id, bool on) = 0;
    virtual bool IsChecked(ControlId id) const = 0;
    virtual void SetChecked(ControlId id, bool on) = 0;
    virtual void Focus(ControlId id) = 0;
    // Caret of a picker's edit part after character pos, nothing selected.
    virtual void SetCaret(ControlId id, int pos) = 0;

    // A modal message with an exclamation-mark icon and one OK button.
    virtual void ShowMessage(TextView text) = 0;

protected:
    DialogSurface() = default;
    DialogSurface(const DialogSurface&) = default;
    DialogSurface& operator=(const DialogSurface&) = default;
};

}  // namespace mondrel
