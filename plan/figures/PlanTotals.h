#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "plan/figures/RecorderFigures.h"
#include "plan/read/Plan.h"

namespace mondrel {

// What the whole plan comes to: its recorders, channels and disks, and the
// sums of the recorders' totals and capacities. The sums are taken in double
// precision, recorder by recorder, from each recorder's single-precision
// figures, and shown with two decimals as the figures are; the incoming
// bandwidth in whole Kbps.
class PlanTotals {
public:
    void Add(const PlannedRecorder& recorder, const RecorderFigures& figures);

    std::uint64_t Recorders() const { return recorders_; }
    std::uint64_t Channels() const { return channels_; }
    std::uint64_t Disks() const { return disks_; }
    std::string TotalHour() const;
    std::string TotalDay() const;
    std::string Capacity() const;
    std::string Incoming() const;  // Mbps, summed exactly in Kbps
    // The disks to buy for every recorder; none when a recorder's target is
    // kept by no number of disks.
    std::optional<std::uint64_t> DisksToBuy() const { return disksToBuy_; }

private:
    std::uint64_t recorders_ = 0;
    std::uint64_t channels_ = 0;
    std::uint64_t disks_ = 0;
    double hour_ = 0.0;
    double day_ = 0.0;
    double capacity_ = 0.0;
    std::uint64_t incomingKbps_ = 0;
    std::optional<std::uint64_t> disksToBuy_ = 0;
};

}  // namespace mondrel
