/*
 * Works out, for each size on offer, how many disks of it keep a recorder's retention target and
 * what they come to, then picks one size to suggest. The options are filled in one after another,
 * sharing a text cache and the workload last computed. The choice is a separate pass that reads
 * only finished options, so the filling must come first.
 */
#include "plan/figures/DiskOptions.h"

#include <algorithm>
#include <tuple>

#include "core/DiskArray.h"
#include "core/RetentionSearch.h"
#include "plan/figures/DiskWorkload.h"

namespace mondrel {
namespace {

constexpr double kGigabytesPerTerabyte = 1000.0;

// What each disk writes with `dataDisks` data disks: the same for every size
// that takes as many, as neighbouring sizes mostly do, so it is worked out
// once for each run of them.
class WorkloadByDataDisks {
public:
    WorkloadByDataDisks(const PlannedRecorder& recorder, ChannelVolume total, FixedTextCache& texts)
        : recorder_(recorder), total_(total), texts_(texts) {}

    // The reference is to the one workload held: a call with another count overwrites it, so
    // callers copy what they need before asking again.
    const DiskWorkload& Of(std::int32_t dataDisks) {
        if (dataDisks != dataDisks_) {
            workload_ = WorkloadOf(total_.day, dataDisks, recorder_.workload, texts_);
            dataDisks_ = dataDisks;
        }
        return workload_;
    }

private:
    const PlannedRecorder& recorder_;
    ChannelVolume total_;
    FixedTextCache& texts_;
    std::int32_t dataDisks_ = 0;  // none yet
    DiskWorkload workload_;
};

// The option of `size`, filled in where it stands among the recorder's options.
void FillOption(DiskOption& option, const PlannedRecorder& recorder, ChannelVolume total, std::int32_t size,
                FixedTextCache& texts, WorkloadByDataDisks& workloads) {
    option.sizeGb = size;
    const auto disks = DiskCountForRetention(*recorder.retentionDays, total, size, recorder.raid);
    // Leaving here keeps the defaults, with only the size set; the empty count is what makes the
    // suggestion pass over this option.
    if (!disks) return;
    const std::int32_t dataDisks = DataDisksOf(recorder.raid, *disks);
    const std::int32_t toBuy = *disks + recorder.hotSpares;
    option.disks = disks;
    option.toBuy = toBuy;
    // Widened before multiplying, so the product is formed in 64 bits. Five disks of 4000 GB give
    // 20000 here and 20.00 TB below.
    option.rawGb = static_cast<std::int64_t>(size) * toBuy;
    option.rawTb = texts.TextOf(static_cast<double>(size) * toBuy / kGigabytesPerTerabyte);
    if (const auto days = EstimateDisk(size, total, dataDisks).fullDays) option.fullDays = texts.TextOf(*days);
    const DiskWorkload& workload = workloads.Of(dataDisks);
    option.writes = workload.writes;
    option.overWorkload = workload.over;
    option.fitsBays = !recorder.bays || toBuy <= *recorder.bays;
}

}  // namespace

std::vector<DiskOption> DiskOptionsFor(const PlannedRecorder& recorder, ChannelVolume total,
                                       std::span<const std::int32_t> sizes, FixedTextCache& texts) {
    std::vector<DiskOption> options(sizes.size());
    WorkloadByDataDisks workloads(recorder, total, texts);
    for (std::size_t k = 0; k < sizes.size(); ++k) {
        FillOption(options[k], recorder, total, sizes[k], texts, workloads);
    }
    return options;
}

std::optional<std::int32_t> SuggestedSize(std::span<const DiskOption> options) {
    const DiskOption* best = nullptr;
    const auto order = [](const DiskOption& option) {
        // Dereferencing the count to buy relies on the loop having skipped options without disks,
        // as both are set together.
        return std::make_tuple(*option.toBuy, option.rawGb, option.sizeGb);
    };
    for (const DiskOption& option : options) {
        if (!option.disks || !option.fitsBays || option.overWorkload) continue;
        // Fewer disks win even with more raw capacity: four of 8000 GB beat six of 4000 GB, though
        // 32000 GB exceeds 24000.
        if (!best || order(option) < order(*best)) best = &option;
    }
    if (!best) return std::nullopt;
    return best->sizeGb;
}

}  // namespace mondrel
