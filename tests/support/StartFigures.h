#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mondrel::testing {

// What Calculate shows on the window as it starts: sixteen channels at 32 Kbps
// with audio, recording all day, on one 250 GB disk. The storage model, the
// planner, the in-memory window and both programs show the same texts, so
// every test of that calculation takes them from here. The Python tests read
// them from this file too (tests/support/start_figures.py reads the lines
// `.name = "text",` below).
struct StartFigures {
    std::string_view channelHour;  // each channel's Data/Hour (Mbyte)
    std::string_view channelDay;  // each channel's Data/Day (Gbyte)
    std::string_view totalHour;
    std::string_view totalDay;
    std::string_view capacity;  // the window's label adds " GB"
    std::string_view fullHours;
    std::string_view fullDays;
};

inline constexpr StartFigures kStartFigures = {
    .channelHour = "44.05",
    .channelDay = "1.03",
    .totalHour = "704.74",
    .totalDay = "16.52",
    .capacity = "232.83",
    .fullHours = "328.14",
    .fullDays = "13.67",
};

// A figure in the characters of a window's text: char16_t for the dialog
// logic, wchar_t on Windows. The figures are ASCII.
template <typename Char = char>
std::basic_string<Char> Widened(std::string_view ascii) {
    return std::basic_string<Char>(ascii.begin(), ascii.end());
}

// The five results in the order of their labels (total per hour, per day,
// capacity, full record hours and days) as the storage model writes them,
template <typename Char = char>
std::vector<std::basic_string<Char>> StartTotals() {
    const StartFigures& f = kStartFigures;
    return {Widened<Char>(f.totalHour), Widened<Char>(f.totalDay), Widened<Char>(f.capacity),
            Widened<Char>(f.fullHours), Widened<Char>(f.fullDays)};
}

// and as the window's labels show them: the capacity with its unit.
template <typename Char = char>
std::vector<std::basic_string<Char>> StartResultTexts() {
    std::vector<std::basic_string<Char>> texts = StartTotals<Char>();
    texts[2] += Widened<Char>(" GB");
    return texts;
}

}  // namespace mondrel::testing
