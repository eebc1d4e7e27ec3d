#include "plan/figures/FixedTextCache.h"

#include <cstring>

#include "core/FormatFixed2.h"

namespace mondrel {

std::string FixedTextCache::TextOf(float value) {
    // memcpy rather than std::bit_cast, which the planner page's libc++ lacks.
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    // Fibonacci hashing spreads neighbouring values over the slots.
    constexpr std::uint32_t kGoldenRatio = 2654435769u;
    Slot& slot = slots_[(bits * kGoldenRatio) >> (32 - kSlotBits)];
    if (!slot.filled || slot.bits != bits) {
        slot.text = FormatFixed2(value);
        slot.bits = bits;
        slot.filled = true;
    }
    return slot.text;
}

}  // namespace mondrel
