#include "plan/text/ClosestMatch.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace mondrel {
namespace {

bool SameLetter(char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

// Optimal string alignment distance: insertions, deletions, substitutions and
// swaps of two neighbouring letters each count one.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    const std::size_t columns = b.size() + 1;
    std::vector<std::size_t> d((a.size() + 1) * columns);
    const auto at = [&](std::size_t i, std::size_t j) -> std::size_t& { return d[i * columns + j]; };
    for (std::size_t i = 0; i <= a.size(); ++i) at(i, 0) = i;
    for (std::size_t j = 0; j <= b.size(); ++j) at(0, j) = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = SameLetter(a[i - 1], b[j - 1]) ? 0 : 1;
            at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + cost});
            if (i > 1 && j > 1 && SameLetter(a[i - 1], b[j - 2]) && SameLetter(a[i - 2], b[j - 1])) {
                at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
            }
        }
    }
    return at(a.size(), b.size());
}

// Up to half the known word may differ, and at least two letters.
std::size_t Tolerance(std::string_view word) { return std::max<std::size_t>(2, word.size() / 2); }

// Words far longer than any key are not compared letter by letter.
constexpr std::size_t kLongestCompared = 64;

}  // namespace

std::optional<std::string_view> ClosestMatch(std::string_view typed, std::span<const std::string_view> known) {
    if (typed.size() > kLongestCompared) return std::nullopt;
    std::optional<std::string_view> best;
    std::size_t bestDistance = 0;
    for (const std::string_view word : known) {
        const std::size_t distance = EditDistance(typed, word);
        if (distance <= Tolerance(word) && (!best || distance < bestDistance)) {
            best = word;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace mondrel
