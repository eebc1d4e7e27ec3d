// How long each dialog handler takes over the in-memory window: the cost of
// the logic itself, without any toolkit.

#include <benchmark/benchmark.h>

#include <memory>

#include "SimulatedWindow.h"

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

// A letter typed after "12" in a bit-rate box: the filter takes it out again.
void BitRateKeystroke(benchmark::State& state) {
    SimulatedWindow window;
    OpenWithAllChannels(window);
    for (auto _ : state) {
        window.Edit(BitRateBox(0), u"12a");
        benchmark::DoNotOptimize(window.surface.At(BitRateBox(0)).text);
    }
}
BENCHMARK(BitRateKeystroke);

// An HDD size typed with a leading zero: the filter writes back its plain form.
void HddSizeKeystroke(benchmark::State& state) {
    SimulatedWindow window;
    OpenWithAllChannels(window);
    for (auto _ : state) {
        window.Edit(kHddSizePicker, u"0250");
        benchmark::DoNotOptimize(window.surface.At(kHddSizePicker).text);
    }
}
BENCHMARK(HddSizeKeystroke);

}  // namespace
}  // namespace mondrel::testing
