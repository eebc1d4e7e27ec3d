/*
 * Keeps the dialog's controls as plain records in memory and plays the surface operations on them.
 * The constructor fills the map once from AllControlIds and the window layout, and afterwards each
 * operation that names a control finds it through At, which throws for an unknown ID instead of
 * adding one. Operations record themselves before they look up or check anything, so a call that
 * throws still appears in the recorded list.
 */
#include "tests/support/MemorySurface.h"

#include <stdexcept>

namespace mondrel::testing {

std::vector<ControlId> AllControlIds() {
    std::vector<ControlId> ids;
    for (ControlId id = kFirstCountButton; id <= kLastCountButton; ++id) ids.push_back(id);
    for (int k = 0; k < kChannelSlots; ++k) {
        for (ControlId id : {ChannelCheck(k), BitRateBox(k), AudioPicker(k), HourLabel(k), DayLabel(k),
                             ResolutionPicker(k), FpsPicker(k)}) {
            ids.push_back(id);
        }
    }
    for (ControlId id :
         {kGroupResolutionA, kGroupResolutionB, kGroupFpsA, kGroupFpsB, kGroupAudioA, kGroupAudioB, kTotalHourLabel,
          kTotalDayLabel, kCapacityLabel, kFullHoursLabel, kFullDaysLabel, kHddSizePicker, kCalculateButton}) {
        ids.push_back(id);
    }
    return ids;
}

MemorySurface::MemorySurface() {
    // Each listed ID must also be in the layout, so a mismatch between the two fails here, before
    // a test runs. Only kind and text come from the layout; the rest keeps the ControlState
    // defaults, such as no items and selection -1.
    for (ControlId id : AllControlIds()) {
        const ControlLayout* layout = FindControl(id);
        if (layout == nullptr) throw std::logic_error("the window has no control " + std::to_string(id));
        ControlState& control = controls_[id];
        control.kind = layout->kind;
        control.text = Text(layout->text);
    }
}

const ControlState& MemorySurface::At(ControlId id) const {
    const auto found = controls_.find(id);
    if (found == controls_.end()) throw std::out_of_range("no control " + std::to_string(id));
    return found->second;
}

ControlState& MemorySurface::At(ControlId id) {
    // The lookup and its exception stay in the const overload. The cast removes only the const
    // added on this line, since the object is not const here.
    return const_cast<ControlState&>(static_cast<const MemorySurface&>(*this).At(id));
}

void MemorySurface::Record(const char* operation, ControlId id) const {
    if (recording_) calls_.push_back(std::string(operation) + " " + std::to_string(id));
}

void MemorySurface::AddItem(ControlId id, TextView text) {
    Record("AddItem", id);
    ControlState& control = At(id);
    if (!IsPicker(control.kind)) throw std::logic_error("AddItem on a control without a list");
    control.items.emplace_back(text);
}

void MemorySurface::ResetItems(ControlId id) {
    Record("ResetItems", id);
    ControlState& control = At(id);
    control.items.clear();
    // The selection, text and caret go with the items, so no index or caret position outlives the
    // list it referred to.
    control.selected = -1;
    control.text.clear();
    control.caret = 0;
}

void MemorySurface::SelectItem(ControlId id, int index) {
    Record("SelectItem", id);
    ControlState& control = At(id);
    // The sign is tested before the cast, which would turn -1 into a huge index. With two items, 0
    // and 1 pass while -1 and 2 throw, so a selection can't be cleared through here.
    if (index < 0 || static_cast<std::size_t>(index) >= control.items.size()) {
        throw std::logic_error("SelectItem " + std::to_string(index) + " on control " + std::to_string(id) + " with " +
                               std::to_string(control.items.size()) + " items");
    }
    control.selected = index;
    control.text = control.items[static_cast<std::size_t>(index)];
}

int MemorySurface::SelectedItem(ControlId id) const {
    Record("SelectedItem", id);
    return At(id).selected;
}

Text MemorySurface::GetText(ControlId id) const {
    Record("GetText", id);
    return At(id).text;
}

void MemorySurface::SetText(ControlId id, TextView text) {
    Record("SetText", id);
    At(id).text = Text(text);
}

void MemorySurface::Enable(ControlId id, bool on) {
    Record("Enable", id);
    At(id).enabled = on;
}

void MemorySurface::Show(ControlId id, bool on) {
    Record("Show", id);
    At(id).visible = on;
}

bool MemorySurface::IsChecked(ControlId id) const {
    Record("IsChecked", id);
    return At(id).checked;
}

void MemorySurface::SetChecked(ControlId id, bool on) {
    Record("SetChecked", id);
    At(id).checked = on;
}

void MemorySurface::Focus(ControlId id) {
    Record("Focus", id);
    // Called only for its exception: an unknown ID must not become the focused control.
    At(id);
    focus_ = id;
}

void MemorySurface::SetCaret(ControlId id, int pos) {
    Record("SetCaret", id);
    ControlState& control = At(id);
    // A position equal to the length is allowed, as the caret may stand after the last character:
    // 0 to 3 for "250".
    if (pos < 0 || static_cast<std::size_t>(pos) > control.text.size()) {
        throw std::logic_error("caret outside the text of control " + std::to_string(id));
    }
    control.caret = pos;
}

void MemorySurface::ShowMessage(TextView text) {
    // A message belongs to no control, so it is recorded with ID 0.
    Record("ShowMessage", 0);
    messages_.emplace_back(text);
}

}  // namespace mondrel::testing
