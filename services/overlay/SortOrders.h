#pragma once

/// The canvases that lie above the game, whose own stay below 1000.
namespace zv::services::sort_order {

inline constexpr int kBannerBackdrop = 1000;
inline constexpr int kBanner = 1010;
inline constexpr int kAdCountdown = 1020;
inline constexpr int kFullScreenAd = 1100;
inline constexpr int kDialog = 1200;
inline constexpr int kPage = 1210;

}  // namespace zv::services::sort_order
