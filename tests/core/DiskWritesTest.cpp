#include <gtest/gtest.h>

#include "core/DiskArray.h"
#include "core/DiskWrites.h"
#include "core/FormatFixed2.h"
#include "core/StorageEstimate.h"

namespace mondrel {
namespace {

struct WritesCase {
    const char* what;
    std::int32_t bitRate;  // Kbps, of one channel recording all day without audio
    RaidLevel level;
    std::int32_t disks;
    const char* day;  // Gbyte, as the window shows it
    const char* writes;  // TB a year on each disk, as the planner writes it
};

// One channel at 50000 Kbps without audio records 514.98 Gbyte a day:
// 514.98 × 365 × 1.073741824 / 1000 = 201.83 TB a year, shared by the data disks.
const WritesCase kWritesCases[] = {
    {"one disk", 50000, RaidLevel::None, 1, "514.98", "201.83"},
    {"two mirrors write it all", 50000, RaidLevel::Raid1, 2, "514.98", "201.83"},
    {"three mirrors too", 50000, RaidLevel::Raid1, 3, "514.98", "201.83"},
    {"RAID 6 of 8 divides by 6", 50000, RaidLevel::Raid6, 8, "514.98", "33.64"},
    {"RAID 5 of 4 divides by 3", 50000, RaidLevel::Raid5, 4, "514.98", "67.28"},
    {"RAID 10 of 4 divides by 2", 50000, RaidLevel::Raid10, 4, "514.98", "100.92"},
    {"4 disks on their own", 50000, RaidLevel::None, 4, "514.98", "50.46"},
    {"the smallest bit rate", 32, RaidLevel::None, 1, "0.33", "0.13"},
};

TEST(DiskWrites, EachDiskWritesTheDataOverTheDataDisks) {
    for (const WritesCase& c : kWritesCases) {
        const float day = EstimateChannelVolume(c.bitRate, false).day;
        EXPECT_EQ(FormatFixed2(day), c.day) << c.what;
        EXPECT_EQ(FormatFixed2(WritesPerDiskTbPerYear(day, DataDisksOf(c.level, c.disks))), c.writes) << c.what;
    }
}

}  // namespace
}  // namespace mondrel
