#pragma once

// The names by which assistive technology (a screen reader, a voice control)
// announces the window's controls: for each control, what a sighted user
// reads for it in the window, taken from the layout table. A control with a
// text of its own is named by it; a picker or a result, which shows a value,
// is named by the texts that stand around it.

#include "dialog/ControlIds.h"
#include "dialog/Text.h"

namespace mondrel {

// For a picker or a result: the channel of its row, or the caption of its
// row ("All" with the channels it governs, "Total Data/Hour (Mbyte)"), then
// the heading of its column ("Bit Rate (Kbps)"); where neither is, the title
// of its group box ("HDD Size"); then the unit that follows it, in
// parentheses ("(GB)"). Line breaks become spaces, a parenthesis gets its
// space and a caption loses its colon. Empty for kNoId and unknown IDs.
Text AccessibleName(ControlId id);

// A fixed text of the window as it is read aloud: on one line, each line
// break a space ("Bit Rate (Kbps)"), and otherwise as shown.
Text AccessibleText(TextView windowText);

// What checking or choosing the control does, where its name does not say:
// a channel's check box makes that channel take part in the calculation.
// Empty for every other control.
Text AccessibleDescription(ControlId id);

}  // namespace mondrel
