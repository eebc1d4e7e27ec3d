#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace mondrel {

// How a recorder's disks are combined. `None` keeps each disk its own volume.
enum class RaidLevel { None, Raid0, Raid1, Raid5, Raid6, Raid10 };

// What a level asks of the number of disks: at least `fewestDisks`, and for
// mirrored stripes an even number.
struct RaidRule {
    RaidLevel level;
    std::string_view name;  // as a plan writes it
    std::int32_t fewestDisks;
    std::int32_t diskStep;  // the counts allowed go up in this step
};

inline constexpr std::array kRaidRules = {
    RaidRule{RaidLevel::None, "none", 1, 1}, RaidRule{RaidLevel::Raid0, "0", 1, 1},
    RaidRule{RaidLevel::Raid1, "1", 2, 1},   RaidRule{RaidLevel::Raid5, "5", 3, 1},
    RaidRule{RaidLevel::Raid6, "6", 4, 1},   RaidRule{RaidLevel::Raid10, "10", 4, 2},
};

// A recorder holds no more disks than this; it is also as far as the search
// for how many disks a retention target needs goes.
inline constexpr std::int32_t kMostDisks = 10000;

const RaidRule& RuleOf(RaidLevel level);
std::optional<RaidLevel> RaidLevelNamed(std::string_view name);

bool AllowsDiskCount(RaidLevel level, std::int64_t count);

// The disks whose space holds recordings; the others hold parity or mirror
// copies. `count` must be one the level allows.
std::int32_t DataDisksOf(RaidLevel level, std::int32_t count);

}  // namespace mondrel
