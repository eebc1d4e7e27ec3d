#pragma once

#include <cstdint>
#include <string>

#include "plan/read/Plan.h"

namespace mondrel {

// What a recorder's network brings in while its channels record: each
// channel's video bit rate, as many times as the entry counts, in whole Kbps
// and summed exactly. A schedule does not lower it (a channel that records
// sends at its full rate), and the audio allowance, under 70 Kbps a channel,
// is not counted.
std::uint64_t IncomingKbps(const PlannedRecorder& recorder);

// Kbps as Mbps with two decimals, rounded in whole numbers: hundredths =
// (Kbps + 5) / 10, so 1005 Kbps is "1.01".
std::string MbpsText(std::uint64_t kbps);

// Whether the channels bring in more than the recorder's maximum, compared in
// double precision; never without a maximum.
bool OverIncoming(const PlannedRecorder& recorder, std::uint64_t kbps);

}  // namespace mondrel
