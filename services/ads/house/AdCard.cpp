/*
 * Builds the full-screen ad and runs its countdown. The constructor lays out the poster and the
 * close key, then gives the footer either a tap hint or a countdown, by format. The card reports
 * to its owner through events and does not close itself: the ways out lead to Dismiss, which
 * raises Dismissed, and the owner then calls Close. For a rewarded ad, OnUpdate runs _timeLeft
 * down until EarnReward replaces the countdown with a collect key and raises RewardEarned.
 */
#include "services/ads/house/AdCard.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/ui/Areas.h"
#include "engine/ui/style/Palette.h"
#include "services/ads/house/PromotionViews.h"
#include "services/overlay/Modal.h"
#include "services/overlay/SortOrders.h"

namespace zv::services {
namespace {

constexpr Vec2 kPosterSize{960, 1240};
constexpr float kPosterRadius = 72;
constexpr float kTileSize = 500;
constexpr float kTileY = 190;

struct Doodle {
  const char* icon;
  Vec2 at;
  float size;
  float angle;
};

/// The figures of the drawing games, scattered round the tile.
constexpr Doodle kDoodles[] = {
    {"star_border", {-365, 490}, 130, 14},          {"change_history", {370, 475}, 120, -18},
    {"crop_square", {-380, -40}, 104, -20},         {"radio_button_unchecked", {378, -20}, 108, 0},
    {"radio_button_unchecked", {-400, 250}, 48, 0}, {"star_border", {402, 240}, 60, -10},
};

void AddDoodles(GameObject& poster) {
  float seconds = 1.6f;
  for (const Doodle& doodle : kDoodles) {
    GameObject& figure = ui::Node(poster, "Doodle", Place::Center(doodle.at, Vec2(doodle.size)));
    figure.Add<Icon>(doodle.icon, kInk.WithAlpha(0.2f));
    figure.SetLocalEuler({0, 0, doodle.angle});
    // Unscaled, like the card's other endless tweens, because HouseAds may freeze game time while
    // the card is open.
    Tween::MoveLocalY(figure, doodle.at.y + 22, seconds).SetEase(Ease::InOutSine).PingPong().Unscaled();
    // Each figure takes a little longer than the one before, from 1.6 s to 2.45 s for the sixth,
    // so they drift out of step instead of bobbing as one.
    seconds += 0.17f;
  }
}

}  // namespace

AdCard& AdCard::Open(AdFormat format, const Promotion& promotion) {
  const char* name = format == AdFormat::Rewarded ? "RewardedAd" : "InterstitialAd";
  return OpenModal(name, sort_order::kFullScreenAd, kInk).Add<AdCard>(format, promotion);
}

AdCard::AdCard(AdFormat format, const Promotion& promotion) : _format(format), _accent(promotion.color) {
  GameObject& safe = ui::Node(Object(), "SafeArea");
  safe.Add<SafeArea>();
  AddAdMark(safe, Place::TopLeft({116, -116}, {112, 72}));
  AddCloseKey(safe, "CloseAdButton", Place::TopRight({-126, -116}, {132, 132})).Clicked.Add(this, &AdCard::Dismiss);
  AddPoster(safe, promotion);

  // The poster's lower edge lies at 80 - 620 = -540 and the footer's upper edge at -700 + 85 =
  // -615, which leaves 75 between them. A change to the poster's height or offset has to keep that
  // gap.
  _footer = ui::Node(safe, "Footer", Place::Center({0, -700}, {kPosterSize.x, 170}));
  if (format == AdFormat::Rewarded) {
    AddCountdown();
  } else {
    AddTapHint();
    Object().Add<Button>().Clicked.Add(this, &AdCard::Dismiss);
  }
}

void AdCard::Close() {
  // The countdown runs in OnUpdate, so the component is disabled before the modal is closed.
  SetEnabled(false);
  CloseModal(Object());
}

void AdCard::AddPoster(GameObject& parent, const Promotion& promotion) {
  GameObject& poster = ui::Node(parent, "Poster", Place::Center({0, 80}, kPosterSize));
  poster.Add<Image>(_accent.Lighter(0.12f)).SetGradient(_accent).SetRadius(kPosterRadius);
  // A tile of side 500 has a diagonal of about 707, so a circle of 720 on the same centre still
  // shows behind its corners as it swings.
  ui::Node(poster, "Halo", Place::Center({0, kTileY}, Vec2(720))).Add<Image>(kWhite.WithAlpha(0.2f)).SetCircle();
  AddDoodles(poster);

  GameObject& tile = AddPromotionTile(poster, promotion, Place::Center({0, kTileY}, Vec2(kTileSize)));
  tile.SetLocalEuler({0, 0, 3});
  Tween::RotateLocal(tile, {0, 0, -3}, 1.8f).SetEase(Ease::InOutSine).PingPong().Unscaled();
  tile.Add<Button>().Clicked.Add(this, [this] {
    // Clicked goes first: the owner stops listening for clicks as soon as Dismissed is raised. A
    // rewarded ad stays open after the tap, so its countdown goes on.
    Clicked.Raise();
    if (_format == AdFormat::Interstitial) Dismiss();
  });

  ui::Node(poster, "Title", Place::BottomRow(335, 150, 60)).Add<Text>(promotion.title, 116, kInk).SetWrap(false);
  ui::Node(poster, "Tagline", Place::BottomRow(165, 160, 70))
      .Add<Text>(promotion.tagline, 54, kInk)
      .SetAlign(Align::Top);
  PopIn(poster);
  PopIn(tile, 0.1f);
}

void AdCard::AddTapHint() {
  GameObject& hint = ui::Node(*_footer, "Hint");
  hint.Add<Text>("Tap to continue", 60, kChalk);
  Tween::Fade(hint, 0.6f, 0.8f).SetEase(Ease::InOutSine).PingPong().Unscaled();
}

void AdCard::AddCountdown() {
  _timeLabel = ui::Node(*_footer, "TimeLeft", Place::TopRow(-50, 90)).Add<Text>("", 60, kChalk).SetFixedDigits();
  GameObject& track = ui::Node(*_footer, "Track", Place::BottomRow(30, 32, 120));
  track.Add<Image>(kRaised).SetCircle();
  _progress = ui::Node(track, "Progress").Add<Image>(_accent).SetCircle().SetFill(FillMode::FromLeft, 0);
  // Comes last because ShowTimeLeft writes to both _progress and _timeLabel.
  ShowTimeLeft();
}

void AdCard::OnUpdate() {
  // _progress doubles as the sign that a countdown is running. An interstitial never sets it, and
  // after EarnReward has destroyed the footer's children it must read as null, or the reward would
  // be raised again.
  if (!_progress) return;
  // A stall, or a stay in the background, is not time spent watching.
  _timeLeft -= std::min(Time::UnscaledDelta(), Time::kLongestStep);
  if (_timeLeft > 0) {
    ShowTimeLeft();
  } else {
    EarnReward();
  }
}

void AdCard::ShowTimeLeft() {
  _progress->SetFillAmount(1 - _timeLeft / kSecondsToReward);
  // Rounded up, so that the label does not reach 0 while time is left: with 1.2 s to go it says 2
  // and the bar is 1 - 1.2 / 3 = 0.6 full.
  _timeLabel->SetText(fmt::format("Reward in {}", static_cast<int>(std::ceil(_timeLeft))));
}

// The reward is earned when the time runs out, not when the key is pressed; the key merely
// dismisses the card. The event is raised last, when the footer is already in its final state.
void AdCard::EarnReward() {
  _footer->DestroyChildren();
  Button& collect = AddLabelledKey(*_footer, "Collect reward", Place::Center({kPosterSize.x, 170}), kChalk);
  collect.Clicked.Add(this, &AdCard::Dismiss);
  PopIn(*_footer);
  RewardEarned.Raise();
}

}  // namespace zv::services
