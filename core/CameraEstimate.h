#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace mondrel {

// The bit rate of a camera estimated from what it records, for channels
// whose camera's configured bit rate is not known: its picture size, frame
// rate, codec and how much moves in its view. The rule is the "Kush gauge"
// for H.264 (K. Amerasinghe, "H.264 for the rest of us", Adobe): 0.07 bits
// per pixel per frame at motion rank 1, 2 or 4; H.265 takes half of H.264's
// bit rate for the same quality (J.-R. Ohm et al., "Comparison of the Coding
// Efficiency of Video Coding Standards, Including HEVC", IEEE Trans. Circuits
// Syst. Video Technol. 22(12), 2012). It is an upper estimate for a stream of
// constant quality: smart and variable-bit-rate modes record less.

struct PixelSize {
    std::int32_t width;
    std::int32_t height;
};

struct CameraSize {
    std::string_view name;
    PixelSize pixels;
};

// The sizes cameras are sold by, as a plan names them.
inline constexpr std::array<CameraSize, 10> kCameraSizes = {{
    {"720p", {1280, 720}},
    {"1080p", {1920, 1080}},
    {"2MP", {1920, 1080}},
    {"3MP", {2304, 1296}},
    {"4MP", {2560, 1440}},
    {"5MP", {2592, 1944}},
    {"6MP", {3072, 2048}},
    {"8MP", {3840, 2160}},
    {"4K", {3840, 2160}},
    {"12MP", {4000, 3000}},
}};

// Any other size is written WIDTHxHEIGHT, each side in this range.
inline constexpr std::int32_t kSmallestCameraSide = 16;
inline constexpr std::int32_t kLargestCameraSide = 16384;

inline constexpr int kLowestCameraFps = 1;
inline constexpr int kHighestCameraFps = 60;

struct CodecRule {
    std::string_view name;  // as a plan writes it
    std::string_view shown;  // as people write it
    double bitRateFactor;  // of H.264's bit rate
};

inline constexpr std::array<CodecRule, 2> kCodecs = {{
    {"h264", "H.264", 1.0},
    {"h265", "H.265", 0.5},
}};

struct SceneRule {
    std::string_view name;
    double motionRank;
};

// Most surveillance scenes are still; a street or a shop floor moves more,
// crowds and traffic most.
inline constexpr std::array<SceneRule, 3> kScenes = {{
    {"low", 1.0},
    {"medium", 2.0},
    {"high", 4.0},
}};
inline constexpr std::size_t kStillScene = 0;

// The size a plan's name stands for: one of kCameraSizes' names, or
// WIDTHxHEIGHT in plain digits (no sign, no leading zero) with a lowercase x.
std::optional<PixelSize> CameraSizeNamed(std::string_view name);

std::optional<std::size_t> CodecIndexOf(std::string_view name);
std::optional<std::size_t> SceneIndexOf(std::string_view name);

// Whole Kbps: width × height × fps × motion rank × 0.07 × the codec's factor
// / 1000, computed in double precision in that order, rounded to the nearest
// whole number (halves away from zero) and 32 at least, the lowest bit rate a
// channel takes.
std::int64_t EstimatedBitRate(PixelSize size, int fps, std::size_t scene, std::size_t codec);

}  // namespace mondrel
