/*
 * Reduces a channel row's check box, four pickers and two result labels to one state, so that a
 * test can compare a whole row at once. Only an exact combination counts as a state; a row changed
 * halfway is reported as Inconsistent.
 */
#include "tests/support/RowState.h"

namespace mondrel::testing {

RowState RowStateOf(const MemorySurface& surface, int channel) {
    const ControlState& check = surface.At(ChannelCheck(channel));
    // Both flags start true and each picker can only clear them. With three pickers enabled and
    // one disabled both end false, so no state matches.
    bool pickersEnabled = true;
    bool pickersDisabled = true;
    for (ControlId id : {ResolutionPicker(channel), FpsPicker(channel), BitRateBox(channel), AudioPicker(channel)}) {
        pickersEnabled = pickersEnabled && surface.At(id).enabled;
        pickersDisabled = pickersDisabled && !surface.At(id).enabled;
    }
    const ControlState& hour = surface.At(HourLabel(channel));
    const ControlState& day = surface.At(DayLabel(channel));
    const bool labelsShown = hour.visible && day.visible;
    // Hidden labels must also be empty, while shown ones may hold any text.
    const bool labelsHiddenAndEmpty = !hour.visible && !day.visible && hour.text.empty() && day.text.empty();

    if (check.checked && check.enabled && pickersEnabled && labelsShown) return RowState::InUseOn;
    if (!check.checked && check.enabled && pickersDisabled && labelsHiddenAndEmpty) return RowState::InUseOff;
    if (!check.checked && !check.enabled && pickersDisabled && labelsHiddenAndEmpty) return RowState::OutOfUse;
    return RowState::Inconsistent;
}

std::string ToString(RowState state) {
    switch (state) {
    case RowState::InUseOn:
        return "in use, on";
    case RowState::InUseOff:
        return "in use, off";
    case RowState::OutOfUse:
        return "out of use";
    case RowState::Inconsistent:
        return "inconsistent";
    }
    return "?";
}

}  // namespace mondrel::testing
