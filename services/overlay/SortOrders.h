#pragma once

/// The canvases that lie above the game, whose own stay below 1000.
namespace zv::services::sort_order {

inline constexpr int kBannerBackdrop = 1000;
inline constexpr int kBanner = 1010;
inline constexpr int kAdCountdown = 1020;
inline constexpr int kFullScreenAd = 1100;
/// The system's own dialogs and pages lie above everything that the application draws, the developer console's
/// panels (32766) and popups (32767) included.
inline constexpr int kDialog = 40000;
inline constexpr int kPage = 40010;

}  // namespace zv::services::sort_order
