#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace mondrel {

// The whole number that a JSON number written with a point or an exponent
// stands for exactly, as 64.0, 6.4e1 or 640e-1 stand for 64; empty when it
// has a fraction (64.5, or 64.000000000000000001, which a double would round
// to 64). Beyond 64 bits, the largest or the smallest. `number` is valid JSON
// number syntax, as the parser delivers it.
std::optional<std::int64_t> IntegralValueOf(std::string_view number);

}  // namespace mondrel
