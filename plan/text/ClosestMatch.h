#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace mondrel {

// The word of `known` that `typed` most likely misspells, judged by the edit
// distance without regard to case: a missing suffix ("disk" for "disk_gb"), a
// swapped pair of letters or a wrong case still find their word. Empty when
// none is close enough to suggest.
std::optional<std::string_view> ClosestMatch(std::string_view typed, std::span<const std::string_view> known);

}  // namespace mondrel
