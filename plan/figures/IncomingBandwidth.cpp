/*
 * Sums bit rates in whole Kbps, so no rounding enters before the text is made or the limit
 * compared.
 */
#include "plan/figures/IncomingBandwidth.h"

namespace mondrel {

std::uint64_t IncomingKbps(const PlannedRecorder& recorder) {
    std::uint64_t kbps = 0;
    for (const PlannedChannel& channel : recorder.channels) {
        kbps += static_cast<std::uint64_t>(channel.bitRate) * static_cast<std::uint64_t>(channel.count);
    }
    return kbps;
}

std::string MbpsText(std::uint64_t kbps) {
    const std::uint64_t hundredths = (kbps + 5) / 10;
    const std::uint64_t cents = hundredths % 100;
    // A remainder below ten needs its leading zero: 1005 Kbps is 101 hundredths, hence "1.01".
    return std::to_string(hundredths / 100) + (cents < 10 ? ".0" : ".") + std::to_string(cents);
}

bool OverIncoming(const PlannedRecorder& recorder, std::uint64_t kbps) {
    return recorder.maxIncomingMbps && static_cast<double>(kbps) > *recorder.maxIncomingMbps * 1000.0;
}

}  // namespace mondrel
