/*
 * Shows one promotion at a time in a strip along the bottom of the screen and replaces it when its
 * time is up or its game is being played. The strip is fitted to the screen, while its content is
 * rebuilt for each promotion, and both happen once in the constructor.
 */
#include "services/ads/house/HouseBanner.h"

#include "engine/animation/Tween.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/style/Palette.h"
#include "services/ads/house/PromotionViews.h"
#include "services/overlay/SortOrders.h"

namespace zv::services {
namespace {

constexpr float kSecondsPerPromotion = 30;
// Clear of the tile, whose right edge is at 120 + 60 = 180, by 24. On the other side the ad mark
// reaches 102 + 42 = 144 in from the right, which leaves 20.
constexpr float kTextLeft = 204;
constexpr float kTextRight = 164;

}  // namespace

HouseBanner& HouseBanner::Open() {
  return ui::CanvasNode(Scene::Root(), "BannerAd", sort_order::kBanner).Add<HouseBanner>();
}

HouseBanner::HouseBanner()
    : _strip(ui::RectOf(ui::Node(Object(), "Strip"))),
      _content(ui::Node(_strip.Object(), "Promotion", Place::TopRow(-kHeight / 2, kHeight))) {
  _strip.Object().Add<Image>(kChalk).SetBlocksTouches();
  _content.Add<Button>().Clicked.Add(this, [this] { Clicked.Raise(); });
  Screen::Resized().Add(this, &HouseBanner::FitScreen);
  FitScreen();
  ShowNextPromotion();
}

void HouseBanner::OnUpdate() {
  _timeLeft -= Time::UnscaledDelta();
  if (_timeLeft <= 0) ShowNextPromotion();
  // Under the transition into that game, which is no moment for a fade of the banner's own.
  if (Promotions::IsStale(_title)) ShowNextPromotion(false);
}

void HouseBanner::FitScreen() {
  // The strip's colour runs on under a home bar, so that the game does not show through below it.
  const float height = Screen::SafeArea().min.y + kHeight;
  // With 100 below the safe area the strip is 260 high and centred at 130, so it stands on the
  // screen's edge. The content keeps to its top 160.
  _strip.SetPlace(Place::BottomRow(height / 2, height));
}

void HouseBanner::ShowNextPromotion(bool fades) {
  _timeLeft = kSecondsPerPromotion;
  const Promotion promotion = Promotions::Next();
  _title = promotion.title;
  // The button sits on _content itself, not on a child, so it outlives the change of promotion.
  _content.DestroyChildren();

  AddPromotionTile(_content, promotion, Place::Left({120, 0}, {120, 120}));
  // Title and tagline meet at a height of 76: the title takes 76 to 144 of the strip's 160, the
  // tagline 26 to 76.
  ui::Node(_content, "Title", Place::Fill({kTextLeft, 76, kTextRight, 16}))
      .Add<Text>(promotion.title, 50, kInk)
      .SetAlign(Align::Left);
  ui::Node(_content, "Tagline", Place::Fill({kTextLeft, 26, kTextRight, 84}))
      .Add<Text>(promotion.tagline, 36, kRaised)
      .SetAlign(Align::Left);
  AddAdMark(_content, Place::Right({-102, 0}, {84, 58}));

  if (!fades) return;
  _content.SetOpacity(0);
  Tween::Fade(_content, 1, 0.25f).Unscaled();
}

}  // namespace zv::services
