#include "plan/figures/DiskOptions.h"

#include <algorithm>
#include <tuple>

#include "core/DiskArray.h"
#include "core/RetentionSearch.h"
#include "plan/figures/DiskWorkload.h"

namespace mondrel {
namespace {

constexpr double kGigabytesPerTerabyte = 1000.0;

// The option of `size`, filled in where it stands among the recorder's options.
void FillOption(DiskOption& option, const PlannedRecorder& recorder, ChannelVolume total, std::int32_t size,
                FixedTextCache& texts) {
    option.sizeGb = size;
    const auto disks = DiskCountForRetention(*recorder.retentionDays, total, size, recorder.raid);
    if (!disks) return;
    const std::int32_t dataDisks = DataDisksOf(recorder.raid, *disks);
    const std::int32_t toBuy = *disks + recorder.hotSpares;
    option.disks = disks;
    option.toBuy = toBuy;
    option.rawGb = static_cast<std::int64_t>(size) * toBuy;
    option.rawTb = texts.TextOf(static_cast<double>(size) * toBuy / kGigabytesPerTerabyte);
    if (const auto days = EstimateDisk(size, total, dataDisks).fullDays) option.fullDays = texts.TextOf(*days);
    DiskWorkload workload = WorkloadOf(total.day, dataDisks, recorder.workload, texts);
    option.writes = std::move(workload.writes);
    option.overWorkload = workload.over;
    option.fitsBays = !recorder.bays || toBuy <= *recorder.bays;
}

}  // namespace

std::vector<DiskOption> DiskOptionsFor(const PlannedRecorder& recorder, ChannelVolume total,
                                       std::span<const std::int32_t> sizes, FixedTextCache& texts) {
    std::vector<DiskOption> options(sizes.size());
    for (std::size_t k = 0; k < sizes.size(); ++k) FillOption(options[k], recorder, total, sizes[k], texts);
    return options;
}

std::optional<std::int32_t> SuggestedSize(std::span<const DiskOption> options) {
    const DiskOption* best = nullptr;
    const auto order = [](const DiskOption& option) {
        return std::make_tuple(*option.toBuy, option.rawGb, option.sizeGb);
    };
    for (const DiskOption& option : options) {
        if (!option.disks || !option.fitsBays || option.overWorkload) continue;
        if (!best || order(option) < order(*best)) best = &option;
    }
    if (!best) return std::nullopt;
    return best->sizeGb;
}

}  // namespace mondrel
