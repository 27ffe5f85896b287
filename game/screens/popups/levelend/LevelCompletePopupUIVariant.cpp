/*
 * Builds the two simple level-end banners, which share one layout: a disc with a symbol, a caption
 * and a verdict line. The templates' lambdas run when a popup makes its content; Initialize then
 * fills in the result and starts the animation. One template adds the level's number to its
 * caption, the other keeps its fixed text.
 */
#include "game/screens/popups/levelend/LevelCompletePopupUIVariant.h"

#include "game/framework/UIManager.h"
#include "game/framework/levels/LevelManager.h"
#include "game/kit/Widgets.h"
#include "game/screens/popups/levelend/LevelEndContentParts.h"

namespace zv {
namespace {

constexpr Vec2 kBannerSize{900, 620};

struct Banner {
  ContentFrame frame;
  Text& caption;
};

Banner AddBanner(GameObject& wrapper, std::string caption) {
  ContentFrame frame = AddContentFrame(wrapper, kBannerSize);
  Image& disc = kit::Card(frame.card, "Disc", Place::Top({0, -170}, Vec2(210)), kMint).SetCircle();
  Icon& icon = kit::Symbol(disc.Object(), "Icon", Place::Fill(40), "check", kInk);
  Text& text = kit::Label(frame.card, "LevelText", Place::TopRow(-355, 110, theme::kMargin), std::move(caption),
                          theme::kTitleText);
  Text& verdict = kit::Label(frame.card, "Verdict", Place::TopRow(-480, 80, theme::kMargin), "", 52, kMuted);
  // Sits on the main object because LevelEndPopupVariantUI::Initialize looks for the mark from
  // there. The verdict stays empty until then.
  frame.main.Add<ResultMark>(disc, icon, verdict);
  return {frame, text};
}

}  // namespace

void LevelCompletePopupUIVariant::Initialize(const ScreenParameters& parameters) {
  LevelEndPopupVariantUI::Initialize(parameters);
  const bool success = ResultOf(parameters).success;
  if (success) UIManager::Instance->ShowTransition(TransitionParticleTypes::PrimarySetParticles);
  // Appends to the text already there, so the caption must hold just the prefix: with index 4,
  // "Level" becomes "Level 5". A second call on the same content would append again.
  _levelText.SetText(fmt::format("{} {}", _levelText.GetText(), LevelManager::Session().CurrentLevelIndex + 1));
}

LevelEndContent LevelCompletePopupUIVariant::Prefab() {
  return {"LevelCompleteBanner", [](GameObject& wrapper) -> LevelEndPopupVariantUI& {
            Banner banner = AddBanner(wrapper, "Level");
            return banner.frame.main.Add<LevelCompletePopupUIVariant>(banner.frame.main, banner.frame.animator,
                                                                      banner.caption);
          }};
}

LevelEndContent BannerPrefab() {
  return {"LevelEndBanner", [](GameObject& wrapper) -> LevelEndPopupVariantUI& {
            Banner banner = AddBanner(wrapper, "Level over");
            return banner.frame.main.Add<LevelEndPopupVariantUI>(banner.frame.main, banner.frame.animator);
          }};
}

}  // namespace zv
