/*
 * Keeps running sums over the recorders and makes their text only when asked, so the two-decimal
 * rounding falls on the sum and not on each recorder's share.
 */
#include "plan/figures/PlanTotals.h"

#include "core/FormatFixed2.h"
#include "plan/figures/IncomingBandwidth.h"

namespace mondrel {

void PlanTotals::Add(const PlannedRecorder& recorder, const RecorderFigures& figures) {
    ++recorders_;
    channels_ += figures.channelCount;
    disks_ += static_cast<std::uint64_t>(recorder.diskCount);
    hour_ += figures.total.hour;
    day_ += figures.total.day;
    capacity_ += figures.disk.capacity;
    incomingKbps_ += figures.incomingKbps;
    // Once one recorder empties the sum it stays empty, since later ones add only to a sum that
    // has a value.
    if (!figures.disksToBuy)
        disksToBuy_.reset();
    else if (disksToBuy_)
        *disksToBuy_ += static_cast<std::uint64_t>(*figures.disksToBuy);
}

std::string PlanTotals::TotalHour() const { return FormatFixed2(hour_); }
std::string PlanTotals::TotalDay() const { return FormatFixed2(day_); }
std::string PlanTotals::Capacity() const { return FormatFixed2(capacity_); }
std::string PlanTotals::Incoming() const { return MbpsText(incomingKbps_); }

}  // namespace mondrel
