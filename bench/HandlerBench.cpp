// How long each dialog handler takes over the in-memory window: the cost of
// the logic itself, without any toolkit.

#include <benchmark/benchmark.h>

#include <memory>

#include "tests/support/SimulatedWindow.h"

namespace mondrel::testing {
namespace {

inline constexpr ControlId kThirtyTwoChannelsButton = kLastCountButton;
inline constexpr int kResolutionCount = 6;

// The window as the user first sees it, switched to 32 channels, every one
// of them on.
void OpenWithAllChannels(SimulatedWindow& window) {
    SimulatedWindow::Open(window);
    window.Click(kThirtyTwoChannelsButton);
}

void InitControls(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<SimulatedWindow>();
        state.ResumeTiming();
        window->dialog.InitControls();
        benchmark::DoNotOptimize(window->surface.At(kHddSizePicker).text);
    }
}
BENCHMARK(InitControls);

void CalculateThirtyTwoChannels(benchmark::State& state) {
    SimulatedWindow window;
    OpenWithAllChannels(window);
    for (auto _ : state) {
        window.dialog.OnCalculate();
        benchmark::DoNotOptimize(window.surface.At(kFullDaysLabel).text);
    }
}
BENCHMARK(CalculateThirtyTwoChannels);

// A new resolution chosen in group A's picker: sixteen rows take it and
// refill their bit-rate lists.
void GroupResolutionChange(benchmark::State& state) {
    SimulatedWindow window;
    OpenWithAllChannels(window);
    int choice = 0;
    for (auto _ : state) {
        choice = (choice + 1) % kResolutionCount;
        window.Choose(kGroupResolutionA, choice);
        benchmark::DoNotOptimize(window.surface.At(BitRateBox(0)).items);
    }
}
BENCHMARK(GroupResolutionChange);

// One keystroke in a box whose filter rewrites the text.
void Keystroke(benchmark::State& state, ControlId box, const char16_t* typed) {
    SimulatedWindow window;
    OpenWithAllChannels(window);
    for (auto _ : state) {
        window.Edit(box, typed);
        benchmark::DoNotOptimize(window.surface.At(box).text);
    }
}
// A letter typed after "12" in a bit-rate box: the filter takes it out again.
BENCHMARK_CAPTURE(Keystroke, BitRate, BitRateBox(0), u"12a");
// An HDD size typed with a leading zero: the filter writes back its plain form.
BENCHMARK_CAPTURE(Keystroke, HddSize, kHddSizePicker, u"0250");

}  // namespace
}  // namespace mondrel::testing
