#pragma once

#include <map>
#include <string>
#include <vector>

#include "dialog/DialogSurface.h"
#include "dialog/WindowLayout.h"

namespace mondrel::testing {

// Every ID the dialog logic may address.
std::vector<ControlId> AllControlIds();

// The state one control holds.
struct ControlState {
    ControlKind kind = ControlKind::Label;
    std::vector<Text> items;
    int selected = -1;
    Text text;
    bool enabled = true;
    bool visible = true;
    bool checked = false;
    int caret = 0;
};

// The calculator window in memory: the controls as the window creates them
// (every list empty, labels with their first texts "1", "2" and "0"), changed
// only through the surface operations and the user actions SimulatedWindow plays.
// Like the real window it raises no event of its own, and it fails loudly
// when the logic addresses a control that does not exist or selects an item
// that is not there.
class MemorySurface : public DialogSurface {
public:
    MemorySurface();

    void AddItem(ControlId id, TextView text) override;
    void ResetItems(ControlId id) override;
    void SelectItem(ControlId id, int index) override;
    int SelectedItem(ControlId id) const override;
    Text GetText(ControlId id) const override;
    void SetText(ControlId id, TextView text) override;
    void Enable(ControlId id, bool on) override;
    void Show(ControlId id, bool on) override;
    bool IsChecked(ControlId id) const override;
    void SetChecked(ControlId id, bool on) override;
    void Focus(ControlId id) override;
    void SetCaret(ControlId id, int pos) override;
    void ShowMessage(TextView text) override;

    const ControlState& At(ControlId id) const;
    ControlState& At(ControlId id);
    ControlId FocusedControl() const { return focus_; }
    void SetFocusedControl(ControlId id) { focus_ = id; }
    const std::vector<Text>& Messages() const { return messages_; }

    // Every operation, as "Name id", once recording is on: for checking the
    // order in which a handler reads and writes.
    void StartRecording() {
        recording_ = true;
        calls_.clear();
    }
    const std::vector<std::string>& Calls() const { return calls_; }

private:
    void Record(const char* operation, ControlId id) const;

    std::map<ControlId, ControlState> controls_;
    ControlId focus_ = 0;
    std::vector<Text> messages_;
    bool recording_ = false;
    mutable std::vector<std::string> calls_;
};

}  // namespace mondrel::testing
