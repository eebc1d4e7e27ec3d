/*
 * Checks the rules for disk arrays: which disk counts a level allows, how many disks' worth of
 * data remain, and which names stand for a level. The counts come from a table of cases, while the
 * accepted names come from kRaidRules itself, so the name of a rule added there is tested without
 * a change here.
 */
#include <gtest/gtest.h>

#include "core/DiskArray.h"

namespace mondrel {
namespace {

struct CountCase {
    RaidLevel level;
    std::int32_t count;
    bool allowed;
    // RAID 5 gives up one disk (8 leaves 7), RAID 6 two (8 leaves 6) and RAID 10 half (6 leaves
    // 3); RAID 1 keeps one of 2 or 3. The 0 in refused rows is not compared.
    std::int32_t dataDisks;  // when allowed
};

// Each level at its fewest disks, one below, and a larger array.
constexpr CountCase kCountCases[] = {
    {RaidLevel::None, 1, true, 1},
    {RaidLevel::None, 8, true, 8},
    {RaidLevel::None, 0, false, 0},
    {RaidLevel::Raid0, 1, true, 1},
    {RaidLevel::Raid0, 8, true, 8},
    {RaidLevel::Raid1, 1, false, 0},
    {RaidLevel::Raid1, 2, true, 1},
    {RaidLevel::Raid1, 3, true, 1},
    {RaidLevel::Raid5, 2, false, 0},
    {RaidLevel::Raid5, 3, true, 2},
    {RaidLevel::Raid5, 8, true, 7},
    {RaidLevel::Raid6, 3, false, 0},
    {RaidLevel::Raid6, 4, true, 2},
    {RaidLevel::Raid6, 8, true, 6},
    {RaidLevel::Raid10, 2, false, 0},
    {RaidLevel::Raid10, 4, true, 2},
    {RaidLevel::Raid10, 5, false, 0},
    {RaidLevel::Raid10, 6, true, 3},
    {RaidLevel::None, kMostDisks, true, kMostDisks},
    {RaidLevel::None, kMostDisks + 1, false, 0},
    {RaidLevel::Raid10, kMostDisks, true, kMostDisks / 2},
};

TEST(DiskArray, EachLevelAllowsItsCountsAndKeepsItsDataDisks) {
    for (const CountCase& c : kCountCases) {
        const std::string which = std::string(RuleOf(c.level).name) + " with " + std::to_string(c.count);
        EXPECT_EQ(AllowsDiskCount(c.level, c.count), c.allowed) << which;
        // DataDisksOf is asked only for counts the table marks as allowed.
        if (c.allowed) {
            EXPECT_EQ(DataDisksOf(c.level, c.count), c.dataDisks) << which;
        }
    }
}

TEST(DiskArray, LevelsAreNamedAsAPlanWritesThem) {
    for (const RaidRule& rule : kRaidRules) EXPECT_EQ(RaidLevelNamed(rule.name), rule.level) << rule.name;
    // A name has to match exactly: an added prefix, a leading space or another case finds no
    // level.
    for (const char* unknown : {"", "RAID 5", "raid5", "2", "None", " 5"}) {
        EXPECT_EQ(RaidLevelNamed(unknown), std::nullopt) << unknown;
    }
}

}  // namespace
}  // namespace mondrel
