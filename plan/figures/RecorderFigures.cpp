/*
 * Turns one recorder of the plan into its figures, keeping values for later sums beside the text
 * to show. The channels are added up first, because the disk estimate, the yearly writes and the
 * retention searches all start from their total. Bandwidth, workload and bays are then held
 * against the recorder's limits, and a retention target adds the disks needed and, if wanted, the
 * sizes to buy. Texts of floating-point figures go through the caller's cache, which can serve
 * many recorders.
 */
#include "plan/figures/RecorderFigures.h"

#include "core/RetentionSearch.h"
#include "core/StorageEstimate.h"
#include "plan/figures/DiskWorkload.h"
#include "plan/figures/IncomingBandwidth.h"

namespace mondrel {
namespace {

// A full-record time's text; none for a disk that never fills.
std::optional<std::string> TimeText(std::optional<float> time, FixedTextCache& texts) {
    if (!time) return std::nullopt;
    return texts.TextOf(*time);
}

}  // namespace

RecorderFigures FiguresOf(const PlannedRecorder& recorder, FixedTextCache& texts, FiguresWanted wanted,
                          std::span<const std::int32_t> diskSizes) {
    RecorderFigures figures;
    if (wanted.channels) figures.channels.reserve(recorder.channels.size());
    // The window's StorageEstimate, with each entry's volume computed once:
    // its channels are identical, and the totals still grow channel by channel.
    ChannelVolume total;
    for (const PlannedChannel& planned : recorder.channels) {
        const RecordingSchedule& schedule = planned.Schedule();
        const double recordedHours = RecordedHoursPerDay(schedule.hoursPerDay, schedule.recordingPercent);
        const ChannelVolume volume = EstimateChannelVolume(planned.bitRate, planned.audio, recordedHours);
        // Added one by one because floating-point sums round at each step: multiplying by the
        // count could give a slightly different total.
        for (std::int32_t copy = 0; copy < planned.count; ++copy) AccumulateVolume(total, volume);
        figures.channelCount += static_cast<std::size_t>(planned.count);
        if (wanted.channels) {
            // The entry is pointed to, not copied, so the recorder must outlive these figures.
            figures.channels.push_back({&planned, texts.TextOf(volume.hour), texts.TextOf(volume.day), volume.day});
        }
    }
    figures.dataDisks = DataDisksOf(recorder.raid, recorder.diskCount);
    const DiskEstimate disk = EstimateDisk(recorder.hddSize, total, figures.dataDisks);
    figures.total = total;
    figures.disk = disk;
    figures.totalHour = texts.TextOf(total.hour);
    figures.totalDay = texts.TextOf(total.day);
    figures.capacity = texts.TextOf(disk.capacity);
    figures.fullHours = TimeText(disk.fullHours, texts);
    figures.fullDays = TimeText(disk.fullDays, texts);
    figures.incomingKbps = IncomingKbps(recorder);
    figures.incoming = MbpsText(figures.incomingKbps);
    figures.overIncoming = OverIncoming(recorder, figures.incomingKbps);
    DiskWorkload workload = WorkloadOf(total.day, figures.dataDisks, recorder.workload, texts);
    figures.writes = std::move(workload.writes);
    figures.overWorkload = workload.over;
    figures.baysUsed = recorder.diskCount + recorder.hotSpares;
    figures.overBays = recorder.bays && figures.baysUsed > *recorder.bays;
    // The configured disks and spares stand as the purchase unless a retention target replaces
    // them below.
    figures.disksToBuy = figures.baysUsed;
    if (recorder.retentionDays) {
        figures.hddSizeNeeded = HddSizeForRetention(*recorder.retentionDays, total, figures.dataDisks);
        figures.keepsRetention = KeepsRetention(disk, *recorder.retentionDays);
        figures.disksNeeded = DiskCountForRetention(*recorder.retentionDays, total, recorder.hddSize, recorder.raid);
        // The search counts disks without spares, so they are added here: five needed and one
        // spare make six to buy. When no count keeps the target, the purchase is emptied too,
        // which in turn empties the plan's sum.
        figures.disksToBuy =
            figures.disksNeeded ? std::optional(*figures.disksNeeded + recorder.hotSpares) : std::nullopt;
        if (wanted.diskOptions) {
            figures.options = DiskOptionsFor(recorder, total, diskSizes, texts);
            // Chosen from the options just filled in, and empty when none of them qualifies.
            figures.suggestedSize = SuggestedSize(figures.options);
        }
    }
    return figures;
}

RecorderFigures FiguresOf(const PlannedRecorder& recorder, std::span<const std::int32_t> diskSizes) {
    // This cache lasts for one call only; whoever works through many recorders gains by passing
    // one cache to the other overload. The empty braces ask for the defaults, so channels and disk
    // options are both included.
    FixedTextCache texts;
    return FiguresOf(recorder, texts, {}, diskSizes);
}

}  // namespace mondrel
