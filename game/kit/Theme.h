#pragma once

#include "engine/ui/style/Palette.h"

// The measures that all screens share, in screen units. The colours are in Palette.h.
namespace zv::theme {

inline constexpr float kMargin = 60;
inline constexpr float kGap = 40;
inline constexpr float kCardRadius = 48;
/// The strip at the bottom of the safe area that belongs to the banner ad.
inline constexpr float kBannerHeight = 160;

/// The round keys in the corners, and how far the centre of one lies from its two edges.
inline constexpr float kCornerKeySize = 130;
inline constexpr float kCornerInset = 120;

/// How far below the top of the content area the live score has its centre, and where it ends. A game keeps what
/// matters under kPlayTop, and out of the bottom right corner, where the joker is.
inline constexpr float kScoreLine = 335;
inline constexpr float kPlayTop = 450;
/// How far above the bottom of the content area the play area begins: clear of the row of the joker key and of the
/// hint bubble beside it, which the hub draws above the game.
inline constexpr float kPlayBottom = kCornerInset + kCornerKeySize / 2 + 25;

inline constexpr float kBigScoreText = 240;
inline constexpr float kScoreText = 170;
inline constexpr float kTitleText = 84;
inline constexpr float kButtonText = 68;
inline constexpr float kBodyText = 52;
inline constexpr float kSmallText = 40;

inline constexpr float kQuick = 0.12f;
inline constexpr float kEaseTime = 0.25f;

/// The sort orders of the game's canvases. Ads and dialogs lie above all of these.
enum CanvasOrder {
  kGameOrder = 0,
  kBesidePlayOrder = 90,  ///< A micro game that stays open beside play, under the hub and the result.
  kHubOrder = 100,
  kDescriptionOrder = 150,
  kPanelOrder = 200,  ///< The settings key and the money counter.
  kSheetOrder = 250,  ///< Screens of the menu or the hub that cover everything beneath.
  kOverlayOrder = 300,
  kVersusOrder = 350,  ///< The versus screens, which cover a game's description too.
  kPopupOrder = 400,
  kTransitionOrder = 500,
  kToastOrder = 600,
  kLoadingOrder = 900,
};

}  // namespace zv::theme
