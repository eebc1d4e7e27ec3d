#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace mondrel {

// FormatFixed2 for values met before: a plan repeats the same few bit rates,
// disks and totals, and finding a text again costs less than writing it (a
// double's needs its exact decimal expansion). A fixed number of slots for
// each type, each holding the last value that fell in it, so the cache stays
// small whatever the plan.
class FixedTextCache {
public:
    std::string TextOf(float value);
    // Figures kept in double precision: what disks write, a raw capacity.
    std::string TextOf(double value);

private:
    template <typename Bits>
    struct Slot {
        Bits bits = 0;
        bool filled = false;
        std::string text;
    };
    static constexpr std::size_t kSlotBits = 10;

    template <typename Bits, typename Value>
    static std::string& TextIn(std::array<Slot<Bits>, std::size_t{1} << kSlotBits>& slots, Value value);

    std::array<Slot<std::uint32_t>, std::size_t{1} << kSlotBits> floats_;
    std::array<Slot<std::uint64_t>, std::size_t{1} << kSlotBits> doubles_;
};

}  // namespace mondrel
