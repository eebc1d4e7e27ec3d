#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace mondrel {

// The fixed lists the calculator offers. They are the recorder vendor's
// figures, written out as they stand; nothing derives them.

// Resolution families; the position in this list is the resolution index.
inline constexpr std::array<std::string_view, 6> kResolutionNames = {"D1", "HD1", "CIF", "WD1", "WHD1", "WCIF"};

// FPS (frames per second) 1 to 30; the FPS index is the rate minus 1.
inline constexpr int kLowestFps = 1;
inline constexpr int kFpsCount = 30;

// Nominal HDD sizes in GB, and the one shown at start.
inline constexpr std::array<std::int32_t, 13> kHddSizes = {80,  120, 160,  200,  250,  320, 400,
                                                           500, 750, 1000, 2000, 3000, 4000};
inline constexpr int kDefaultHddSizeIndex = 4;  // 250 GB

// Bit rates a channel may record, in Kbps: any whole number in this range may
// be typed, beside the ones the tables below offer.
inline constexpr std::int32_t kMinBitRate = 32;
inline constexpr std::int32_t kMaxBitRate = 16384;

// The full-record time shown when the channels record no data at all.
inline constexpr std::string_view kNeverFullText = "Unlimited";

// Audio switch; audio counts as recorded only when "ON" is selected.
inline constexpr std::array<std::string_view, 2> kAudioChoices = {"OFF", "ON"};
inline constexpr int kAudioOnIndex = 1;

// Bit rates in Kbps offered for each FPS index (one row per rate),
// in rising order; the slots after a row's last value hold 0.
inline constexpr int kBitRateSlots = 30;
using BitRateRow = std::array<std::int32_t, kBitRateSlots>;
using BitRateTable = std::array<BitRateRow, kFpsCount>;

inline constexpr BitRateTable kD1BitRates = {{
    {{32, 48, 64, 80, 96, 128, 160}},  // 1 fps
    {{64, 80, 96, 128, 160, 192, 224, 256, 320}},  // 2 fps
    {{80, 96, 128, 160, 192, 224, 256, 320, 384, 448, 512}},  // 3 fps
    {{128, 160, 192, 224, 256, 320, 384, 448, 512, 640}},  // 4 fps
    {{160, 192, 224, 256, 320, 384, 448, 512, 640, 768, 896}},  // 5 fps
    {{160, 192, 224, 256, 320, 384, 448, 512, 640, 768, 896, 1024}},  // 6 fps
    {{192, 224, 256, 320, 384, 448, 512, 640, 768, 896, 1024, 1280}},  // 7 fps
    {{192, 224, 256, 320, 384, 448, 512, 640, 768, 896, 1024, 1280}},  // 8 fps
    {{224, 256, 320, 384, 448, 512, 640, 768, 896, 1024, 1280}},  // 9 fps
    {{224, 256, 320, 384, 448, 512, 640, 768, 896, 1024, 1280}},  // 10 fps
    {{256, 320, 384, 448, 512, 640, 768, 896, 1024, 1280, 1536}},  // 11 fps
    {{256, 320, 384, 448, 512, 640, 768, 896, 1024, 1280, 1536}},  // 12 fps
    {{320, 384, 448, 512, 640, 768, 896, 1024, 1280, 1536, 1792}},  // 13 fps
    {{320, 384, 448, 512, 640, 768, 896, 1024, 1280, 1536, 1792}},  // 14 fps
    {{320, 384, 448, 512, 640, 768, 896, 1024, 1280, 1536, 1792, 2048}},  // 15 fps
    {{384, 448, 512, 640, 768, 896, 1024, 1280, 1536, 1792, 2048}},  // 16 fps
    {{384, 448, 512, 640, 768, 896, 1024, 1280, 1536, 1792, 2048}},  // 17 fps
    {{384, 448, 512, 640, 768, 896, 1024, 1280, 1536, 1792, 2048}},  // 18 fps
    {{448, 512, 640, 768, 896, 1024, 1280, 1536, 1792, 2048}},  // 19 fps
    {{448, 512, 640, 768, 896, 1024, 1280, 1536, 1792, 2048}},  // 20 fps
    {{448, 512, 640, 768, 896, 1024, 1280, 1536, 1792, 2048}},  // 21 fps
    {{512, 640, 768, 896, 1024, 1280, 1536, 1792, 2048}},  // 22 fps
    {{512, 640, 768, 896, 1024, 1280, 1536, 1792, 2048}},  // 23 fps
    {{512, 640, 768, 896, 1024, 1280, 1536, 1792, 2048}},  // 24 fps
    {{640, 768, 896, 1024, 1280, 1536, 1792, 2048}},  // 25 fps
    {{640, 768, 896, 1024, 1280, 1536, 1792, 2048}},  // 26 fps
    {{640, 768, 896, 1024, 1280, 1536, 1792, 2048}},  // 27 fps
    {{640, 768, 896, 1024, 1280, 1536, 1792, 2048}},  // 28 fps
    {{640, 768, 896, 1024, 1280, 1536, 1792, 2048}},  // 29 fps
    {{768, 896, 1024, 1280, 1536, 1792, 2048}},  // 30 fps
}};

inline constexpr BitRateTable kHd1BitRates = {{
    {{32}},  // 1 fps
    {{32, 48, 64, 80}},  // 2 fps
    {{32, 48, 64, 80, 96, 128}},  // 3 fps
    {{32, 48, 64, 80, 96, 128, 160}},  // 4 fps
    {{48, 64, 80, 96, 128, 160, 192, 224}},  // 5 fps
    {{48, 64, 80, 96, 128, 160, 192, 224}},  // 6 fps
    {{48, 64, 80, 96, 128, 160, 192, 224, 256}},  // 7 fps
    {{48, 64, 80, 96, 128, 160, 192, 224, 256}},  // 8 fps
    {{48, 64, 80, 96, 128, 160, 192, 224, 256, 320}},  // 9 fps
    {{64, 80, 96, 128, 160, 192, 224, 256, 320}},  // 10 fps
    {{64, 80, 96, 128, 160, 192, 224, 256, 320, 384}},  // 11 fps
    {{64, 80, 96, 128, 160, 192, 224, 256, 320, 384}},  // 12 fps
    {{64, 80, 96, 128, 160, 192, 224, 256, 320, 384}},  // 13 fps
    {{80, 96, 128, 160, 192, 224, 256, 320, 384, 448}},  // 14 fps
    {{80, 96, 128, 160, 192, 224, 256, 320, 384, 448}},  // 15 fps
    {{80, 96, 128, 160, 192, 224, 256, 320, 384, 448}},  // 16 fps
    {{80, 96, 128, 160, 192, 224, 256, 320, 384, 448, 512}},  // 17 fps
    {{96, 128, 160, 192, 224, 256, 320, 384, 448, 512}},  // 18 fps
    {{96, 128, 160, 192, 224, 256, 320, 384, 448, 512, 640}},  // 19 fps
    {{128, 160, 192, 224, 256, 320, 384, 448, 512, 640}},  // 20 fps
    {{128, 160, 192, 224, 256, 320, 384, 448, 512, 640}},  // 21 fps
    {{128, 160, 192, 224, 256, 320, 384, 448, 512, 640, 768}},  // 22 fps
    {{128, 160, 192, 224, 256, 320, 384, 448, 512, 640, 768}},  // 23 fps
    {{128, 160, 192, 224, 256, 320, 384, 448, 512, 640, 768}},  // 24 fps
    {{160, 192, 224, 256, 320, 384, 448, 512, 640, 768, 896}},  // 25 fps
    {{160, 192, 224, 256, 320, 384, 448, 512, 640, 768, 896}},  // 26 fps
    {{160, 192, 224, 256, 320, 384, 448, 512, 640, 768, 896}},  // 27 fps
    {{160, 192, 224, 256, 320, 384, 448, 512, 640, 768, 896}},  // 28 fps
    {{160, 192, 224, 256, 320, 384, 448, 512, 640, 768, 896, 1024}},  // 29 fps
    {{192, 224, 256, 320, 384, 448, 512, 640, 768, 896, 1024}},  // 30 fps
}};

inline constexpr BitRateTable kCifBitRates = {{
    {{32}},  // 1 fps
    {{32, 48}},  // 2 fps
    {{32, 48, 64}},  // 3 fps
    {{48, 64, 80}},  // 4 fps
    {{48, 64, 80}},  // 5 fps
    {{48, 64, 80, 96}},  // 6 fps
    {{48, 64, 80, 96, 128}},  // 7 fps
    {{64, 80, 96, 128}},  // 8 fps
    {{64, 80, 96, 128, 160}},  // 9 fps
    {{64, 80, 96, 128, 160, 192}},  // 10 fps
    {{64, 80, 96, 128, 160, 192}},  // 11 fps
    {{80, 96, 128, 160, 192}},  // 12 fps
    {{80, 96, 128, 160, 192, 224}},  // 13 fps
    {{80, 96, 128, 160, 192, 224}},  // 14 fps
    {{80, 96, 128, 160, 192, 224, 256}},  // 15 fps
    {{80, 96, 128, 160, 192, 224, 256}},  // 16 fps
    {{96, 128, 160, 192, 224, 256}},  // 17 fps
    {{96, 128, 160, 192, 224, 256}},  // 18 fps
    {{96, 128, 160, 192, 224, 256, 320}},  // 19 fps
    {{96, 128, 160, 192, 224, 256, 320}},  // 20 fps
    {{128, 160, 192, 224, 256, 320}},  // 21 fps
    {{128, 160, 192, 224, 256, 320, 384}},  // 22 fps
    {{128, 160, 192, 224, 256, 320, 384, 448}},  // 23 fps
    {{160, 192, 224, 256, 320, 384, 448}},  // 24 fps
    {{160, 192, 224, 256, 320, 384, 448, 512}},  // 25 fps
    {{160, 192, 224, 256, 320, 384, 448, 512}},  // 26 fps
    {{192, 224, 256, 320, 384, 448, 512}},  // 27 fps
    {{192, 224, 256, 320, 384, 448, 512, 640}},  // 28 fps
    {{192, 224, 256, 320, 384, 448, 512, 640, 768}},  // 29 fps
    {{224, 256, 320, 384, 448, 512, 640, 768}},  // 30 fps
}};
// The bit rates offered for resolution index r at FPS index f, in
// table order. "WD1", "WHD1" and "WCIF" share the tables of "D1", "HD1" and
// "CIF". Empty for an index outside the lists (as when a picker has no
// selection): no row outside the tables is ever read.
std::span<const std::int32_t> BitRateChoices(int resolutionIndex, int fpsIndex);

}  // namespace mondrel
