#include "plan/figures/FixedTextCache.h"

#include <cstring>

#include "core/FormatFixed2.h"

namespace mondrel {

template <typename Bits, typename Value>
std::string& FixedTextCache::TextIn(std::array<Slot<Bits>, std::size_t{1} << kSlotBits>& slots, Value value) {
    static_assert(sizeof(Bits) == sizeof(Value));
    // memcpy rather than std::bit_cast, which the planner page's libc++ lacks.
    Bits bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    // Fibonacci hashing spreads neighbouring values over the slots.
    constexpr Bits kGoldenRatio = sizeof(Bits) == 4 ? Bits(2654435769u) : Bits(11400714819323198485ull);
    Slot<Bits>& slot = slots[(bits * kGoldenRatio) >> (8 * sizeof(Bits) - kSlotBits)];
    if (!slot.filled || slot.bits != bits) {
        slot.text = FormatFixed2(value);
        slot.bits = bits;
        slot.filled = true;
    }
    return slot.text;
}

std::string FixedTextCache::TextOf(float value) { return TextIn(floats_, value); }

std::string FixedTextCache::TextOf(double value) { return TextIn(doubles_, value); }

}  // namespace mondrel
