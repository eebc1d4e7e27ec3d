#include "core/DiskArray.h"

#include <algorithm>

namespace mondrel {

const RaidRule& RuleOf(RaidLevel level) {
    return *std::find_if(kRaidRules.begin(), kRaidRules.end(),
                         [&](const RaidRule& rule) { return rule.level == level; });
}

std::optional<RaidLevel> RaidLevelNamed(std::string_view name) {
    const auto found =
        std::find_if(kRaidRules.begin(), kRaidRules.end(), [&](const RaidRule& rule) { return rule.name == name; });
    if (found == kRaidRules.end()) return std::nullopt;
    return found->level;
}

bool AllowsDiskCount(RaidLevel level, std::int64_t count) {
    const RaidRule& rule = RuleOf(level);
    return count >= rule.fewestDisks && count <= kMostDisks && (count - rule.fewestDisks) % rule.diskStep == 0;
}

std::int32_t DataDisksOf(RaidLevel level, std::int32_t count) {
    switch (level) {
    case RaidLevel::Raid1:
        return 1;  // every other disk mirrors the first
    case RaidLevel::Raid5:
        return count - 1;  // one disk's worth of parity
    case RaidLevel::Raid6:
        return count - 2;  // two disks' worth of parity
    case RaidLevel::Raid10:
        return count / 2;  // each disk has a mirror
    case RaidLevel::None:
    case RaidLevel::Raid0:
        break;
    }
    return count;
}

}  // namespace mondrel
