#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace mondrel {

// FormatFixed2 for values met before: a plan repeats the same few bit rates,
// disks and totals, and the exact decimal expansion behind each text is
// costly. A fixed number of slots, each holding the last value that fell in
// it, so the cache stays small whatever the plan.
class FixedTextCache {
public:
    std::string TextOf(float value);

private:
    struct Slot {
        std::uint32_t bits = 0;
        bool filled = false;
        std::string text;
    };
    static constexpr std::size_t kSlotBits = 10;

    std::array<Slot, std::size_t{1} << kSlotBits> slots_;
};

}  // namespace mondrel
