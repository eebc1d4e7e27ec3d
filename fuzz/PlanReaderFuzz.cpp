// ReadPlan: any bytes give either a plan within the limits, which an
// independent JSON reading finds the same and whose figures can be computed,
// or an error that says what is wrong and where; never a crash or a hang.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "fuzz/FuzzText.h"
#include "plan/figures/RecorderFigures.h"
#include "plan/read/PlanReader.h"
#include "plan/write/PlanWriter.h"

using namespace mondrel;
using namespace mondrel::fuzzing;

namespace {

// A path such as recorders[0].channels passes; a space, a quote or an upper-case letter fails, so
// a key copied out of the plan with one of these in it would be caught.
bool IsPathCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           std::string_view("_.[]").find(c) != std::string_view::npos;
}

// Holds an error to one of two shapes: a syntax error with a line and column and no path, or an
// error in the content, which may have a path. The checks on the message come first because they
// apply to both.
void CheckError(std::string_view text, const PlanError& error) {
    Require(!error.what.empty(), "an error says what is wrong");
    Require(error.what.size() < 512, "a message is short, whatever the plan holds");
    // The cast matters where char is signed: without it the bytes of a UTF-8 character, all 0x80
    // or above, would be negative and count as control characters.
    Require(std::none_of(error.what.begin(), error.what.end(),
                         [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }),
            "a message is one line with no control characters");
    if (error.position) {
        // The parser takes a NUL byte for the end of the text; the reader refuses one.
        Require(!nlohmann::json::accept(text) || text.find('\0') != std::string_view::npos,
                "only a text that is not JSON, or holds a NUL byte, has a syntax error");
        Require(error.path.empty(), "a syntax error has a position, not a path");
        // Lines count from 1, so a text without a line break has one line and "a\nb" has two.
        const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
        Require(error.position->line >= 1 && error.position->line <= lines, "the line is in the text");
        // The bound is the length of the whole text, plus one for an error met at its very end.
        Require(error.position->column >= 1 && error.position->column <= text.size() + 1, "the column is in the line");
        return;
    }
    Require(error.path.empty() || error.path == "name" || error.path.starts_with("recorders") ||
                error.path.starts_with("disk_sizes_gb"),
            "a path is the plan's name, or starts at its recorders or its disk sizes");
    Require(std::all_of(error.path.begin(), error.path.end(), IsPathCharacter), "a path holds keys and indices only");
}

// A channel of a camera's size keeps the camera as written, and its estimate
// stands for its bit rate.
void CheckCamera(const PlannedChannel& channel, const nlohmann::json& written) {
    // The codec key alone tells the two kinds of channel apart; without it there is no camera to
    // compare, and the function stops here.
    Require(written.contains("codec") == (channel.camera != nullptr), "a channel with a codec is a camera's");
    if (!channel.camera) return;
    Require(!written.contains("bit_rate_kbps"), "a camera's bit rate is estimated, never given beside it");
    // Indexing a const JSON object needs the key to exist, so this and the next line rely on the
    // reader accepting a codec only beside a resolution and a frame rate.
    Require(written["resolution"] == channel.camera->resolution, "the camera's size is as written");
    Require(written["fps"] == channel.camera->fps, "the camera's frame rate is as written");
    Require(written["codec"] == kCodecs[channel.camera->codec].name, "the codec is as written");
    Require(written.value("scene", std::string("low")) == kScenes[channel.camera->scene].name,
            "the scene is as written, or still");
}

// Whether `a` is to be suggested before `b`: fewer disks to buy, less raw
// capacity, a smaller size.
bool Preferred(const DiskOption& a, const DiskOption& b) {
    // Both options must have a toBuy, which is dereferenced unchecked; the caller passes only
    // options that have disks. The order is strict: two equal options give false either way round.
    if (*a.toBuy != *b.toBuy) return *a.toBuy < *b.toBuy;
    if (a.rawGb != b.rawGb) return a.rawGb < b.rawGb;
    return a.sizeGb < b.sizeGb;
}

// What a recorder's disks come to: the bays they take, the disks to buy and,
// with a target, an option for each size, the one suggested among those that
// qualify.
void CheckDisksToBuy(const PlannedRecorder& recorder, const RecorderFigures& figures,
                     std::span<const std::int32_t> sizes) {
    Require(figures.baysUsed == recorder.diskCount + recorder.hotSpares, "the disks and spares take the bays");
    // A recorder with no bays written is never over them, and one that is exactly full is not over
    // either: 8 used of 8 passes, 9 of 8 does not.
    Require(figures.overBays == (recorder.bays && figures.baysUsed > *recorder.bays), "over the bays when more");
    // Without a retention target the configured disks and spares are what to buy. With one, the
    // needed disks replace the configured count: 5 needed and 1 spare give 6. A target with no
    // needed count leaves this empty.
    const std::optional<std::int32_t> toBuy = !recorder.retentionDays ? std::optional(figures.baysUsed)
                                              : figures.disksNeeded
                                                  ? std::optional(*figures.disksNeeded + recorder.hotSpares)
                                                  : std::nullopt;
    Require(figures.disksToBuy == toBuy, "the disks to buy are those configured or needed, and the spares");
    // This has to hold before the loop, which uses one index for both the options and the sizes.
    Require(figures.options.size() == (recorder.retentionDays ? sizes.size() : 0), "an option for each size");
    const DiskOption* suggested = nullptr;
    for (std::size_t o = 0; o < figures.options.size(); ++o) {
        const DiskOption& option = figures.options[o];
        Require(option.sizeGb == sizes[o], "the options follow the sizes");
        // The later checks dereference disks and toBuy, so an option without disks must have its
        // other figures empty and is then skipped.
        if (!option.disks) {
            Require(!option.toBuy && !option.rawTb && !option.writes && !option.fitsBays && !option.overWorkload,
                    "a size that keeps no target has no figures");
            continue;
        }
        Require(AllowsDiskCount(recorder.raid, *option.disks), "an option's disks are a count the RAID level allows");
        Require(option.toBuy == *option.disks + recorder.hotSpares, "an option's disks to buy take the spares");
        Require(option.fitsBays == (!recorder.bays || *option.toBuy <= *recorder.bays), "an option fits the bays");
        // The best option so far is kept in a single pass. CheckDiskSizes has already ruled out
        // equal sizes, and the size is the last tie-break, so two options can never tie and the
        // order of the list does not decide the result.
        if (option.fitsBays && !option.overWorkload && (!suggested || Preferred(option, *suggested))) {
            suggested = &option;
        }
    }
    Require(figures.suggestedSize == (suggested ? std::optional(suggested->sizeGb) : std::nullopt),
            "the suggestion is the fewest disks to buy, then the least raw capacity, then the smallest size");
}

// Compares the recorder with a separate reading of its JSON, key by key and with the same
// defaults, then computes its figures and holds them to sums made here. The limits are checked
// first, so FiguresOf is only run on a recorder that keeps them.
void CheckRecorder(const PlannedRecorder& recorder, const nlohmann::json& written,
                   std::span<const std::int32_t> sizes) {
    Require(!recorder.channels.empty(), "a recorder has a channel");
    Require(recorder.hddSize >= 1, "an HDD size is 1 GB at least");
    Require(!recorder.retentionDays || *recorder.retentionDays > 0.0, "a retention target is above 0");
    Require(AllowsDiskCount(recorder.raid, recorder.diskCount), "the disks are a count the RAID level allows");
    Require(written.contains("max_incoming_mbps") == recorder.maxIncomingMbps.has_value(),
            "a most incoming bandwidth is there when written");
    Require(!recorder.maxIncomingMbps || *recorder.maxIncomingMbps > 0.0, "a most incoming bandwidth is above 0");
    // The loop below takes the entry and the channel at the same index, so the two lists must be
    // equally long.
    Require(written["channels"].size() == recorder.channels.size(), "every channel entry is read");
    std::int64_t channels = 0;
    std::uint64_t kbps = 0;
    for (std::size_t c = 0; c < recorder.channels.size(); ++c) {
        const PlannedChannel& channel = recorder.channels[c];
        Require(channel.bitRate >= kMinBitRate && channel.bitRate <= kMostPlanBitRate, "a bit rate is within a plan's");
        CheckCamera(channel, written["channels"][c]);
        // Both factors are widened before they are multiplied, so the sum is made in 64 bits. A
        // channel entry with a count of 4 at 4096 adds 16384.
        kbps += static_cast<std::uint64_t>(channel.bitRate) * static_cast<std::uint64_t>(channel.count);
        Require(channel.count >= 1, "a count is 1 at least");
        const RecordingSchedule& schedule = channel.Schedule();
        // A NaN would fail here too, since no comparison with it is true.
        Require(schedule.hoursPerDay > 0.0 && schedule.hoursPerDay <= 24.0, "a channel records part of a day at most");
        Require(schedule.recordingPercent > 0.0 && schedule.recordingPercent <= 100.0, "a share is a percentage");
        channels += channel.count;
    }
    // The limit is on channels after counts are applied, not on entries: two entries with a count
    // of 8 make 16.
    Require(channels <= kMostChannelsPerRecorder, "a recorder has at most the most channels");
    Require(!(written.contains("disk_gb") && written.contains("disks")), "a recorder gives one kind of disk");
    // An empty object stands in when disks is not written, so the value() calls below fall back to
    // their defaults. The const reference keeps the temporary result alive until the function
    // ends.
    const nlohmann::json& disks = written.contains("disks") ? written["disks"] : nlohmann::json::object();
    // The size may be written in either of two places; the check above allows only one of them, so
    // the order of the lookup cannot hide a conflict.
    Require(written.value("disk_gb", disks.value("size_gb", kDefaultHddSize)) == recorder.hddSize,
            "the HDD size is as written");
    Require(disks.value("count", 1) == recorder.diskCount, "the number of disks is as written");
    Require(disks.value("raid", std::string("none")) == RuleOf(recorder.raid).name, "the RAID level is as written");
    Require(disks.value("hot_spares", 0) == recorder.hotSpares, "the hot spares are as written");
    Require(disks.value("workload_tb_per_year", 180) == recorder.workload, "the workload is as written");
    Require(recorder.diskCount + recorder.hotSpares <= kMostDisks, "the disks and spares fit a recorder");
    Require(
        written.contains("bays") == recorder.bays.has_value() && (!recorder.bays || written["bays"] == *recorder.bays),
        "the bays are as written");
    Require(written.contains("name") == recorder.name.has_value(), "a name is there when written");
    Require(!recorder.name || written["name"] == *recorder.name, "the name is as written");

    const RecorderFigures figures = FiguresOf(recorder, sizes);
    Require(figures.dataDisks >= 1 && figures.dataDisks <= recorder.diskCount, "data disks are some of the disks");
    Require(!figures.disksNeeded || AllowsDiskCount(recorder.raid, *figures.disksNeeded),
            "the disks needed are a count the RAID level allows");
    Require(figures.incomingKbps == kbps, "the incoming bandwidth is every channel's bit rate");
    // The limit is scaled by 1000 to compare with the sum: at a limit of 25, 25000 is still within
    // it and 25001 is over.
    Require(figures.overIncoming ==
                (recorder.maxIncomingMbps && static_cast<double>(kbps) > *recorder.maxIncomingMbps * 1000.0),
            "a recorder is over its most incoming bandwidth when its channels bring in more");
    CheckDisksToBuy(recorder, figures, sizes);
}

// The sizes to buy from are those written, each once and in ascending order,
// or the default ones.
void CheckDiskSizes(const Plan& plan, const nlohmann::json& written) {
    // The sizes are read in 64 bits, so one too large for 32 bits cannot wrap to a value that
    // happens to match the plan's.
    std::vector<std::int64_t> sizes;
    if (written.contains("disk_sizes_gb")) {
        for (const auto& size : written["disk_sizes_gb"]) sizes.push_back(size.get<std::int64_t>());
    } else {
        sizes.assign(kDefaultDiskSizes.begin(), kDefaultDiskSizes.end());
    }
    // Sorting puts equal sizes side by side, where adjacent_find sees them: 4000, 8000, 4000
    // becomes 4000, 4000, 8000. It also gives the order that the plan's own sizes are compared in.
    std::sort(sizes.begin(), sizes.end());
    Require(std::adjacent_find(sizes.begin(), sizes.end()) == sizes.end(), "no size is given twice");
    Require(!sizes.empty() && std::ssize(sizes) <= kMostDiskSizes, "a plan has a size to buy from, 64 at most");
    const std::span<const std::int32_t> read = plan.DiskSizes();
    Require(std::equal(sizes.begin(), sizes.end(), read.begin(), read.end()), "the sizes are as written, in order");
}

// The report writes no element that a name could have brought in.
void CheckReport(const Plan& plan) {
    std::string report;
    // The pieces are joined before the search, so an element split between two of them is still
    // found.
    WritePlan(plan, OutputFormat::Html, "2026-01-01", [&](std::string_view piece) { report += piece; });
    // Lower case lets one search find <SCRIPT as well. The parameter is unsigned because tolower
    // is undefined for negative values other than EOF.
    std::transform(report.begin(), report.end(), report.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The search covers the whole report and cannot tell a name from the report's own markup, so
    // the writer itself must not use these elements; adding a link to the report would trip this.
    for (const std::string_view injected : {"<script", "<img", "<iframe", "<svg on", "<a "}) {
        Require(report.find(injected) == std::string::npos, "a name shows as text in the report");
    }
}

}  // namespace

// The bytes go to the reader as they are, not through TextFromBytes, so invalid UTF-8 and NUL
// bytes reach it too. An error ends the run after its own checks; a plan is compared with a second
// parse of the same text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = ReadPlan(text);
    if (const auto* error = std::get_if<PlanError>(&read)) {
        CheckError(text, *error);
        return 0;
    }
    const Plan& plan = std::get<Plan>(read);
    // With exceptions turned off, a failed parse gives a discarded value, which the next line
    // reports as a broken rule.
    const nlohmann::json written = nlohmann::json::parse(text, nullptr, false);
    Require(!written.is_discarded(), "a plan is JSON");
    Require(!plan.recorders.empty() && written["recorders"].size() == plan.recorders.size(), "every recorder is read");
    // The sizes come before the recorders, whose checks rely on them being distinct.
    CheckDiskSizes(plan, written);
    for (std::size_t r = 0; r < plan.recorders.size(); ++r) {
        CheckRecorder(plan.recorders[r], written["recorders"][r], plan.DiskSizes());
    }
    CheckReport(plan);
    return 0;
}
