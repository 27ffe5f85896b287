#include "game/screens/overlays/MiniGameDescriptionOverlayUI.h"

#include "game/framework/UIManager.h"
#include "game/framework/config/GameConfig.h"
#include "game/framework/levels/LevelManager.h"
#include "game/framework/microgame/MicroGameSystemManager.h"
#include "game/framework/minigame/MiniGameSystemManager.h"
#include "game/kit/Widgets.h"
#include "game/screens/ScreenParts.h"

namespace zv {
namespace {

constexpr float kShowTime = 0.35f;
/// The first point takes the description's place: it fades at once, and then folds away unseen.
constexpr float kFoldTime = 0.15f;

}  // namespace

void MiniGameDescriptionOverlayUI::AddTo(GameObject& overlays) {
  GameObject& screen = AddScreen(overlays, "DescriptionOverlay", theme::kDescriptionOrder);
  // The description holds the live score's place until the first point replaces it, so that it never covers the
  // play area, which a game may fill up to its top on a short screen.
  const Place place = Place::Top({0, -theme::kScoreLine}, {0, 0});
  auto& description = kit::Notice::AddTo(kit::ContentArea(screen), "Description", place, kRaised);

  auto& animator = screen.Add<Animator>().Unscaled();
  animator.AddClip("Show", kShowTime)
      .Scale(description.Object(), {{0, 0}, {kShowTime, 1, Ease::OutBack}})
      .Opacity(description.Object(), {{0, 1}});
  animator.AddClip("Close", kFoldTime)
      .Scale(description.Object(), {{0, 1}, {kFoldTime, 0, Ease::InQuad}})
      .Opacity(description.Object(), {{0, 1}, {kFoldTime * 0.5f, 0, Ease::OutQuad}});
  screen.Add<MiniGameDescriptionOverlayUI>(description, animator);
}

MiniGameDescriptionOverlayUI::MiniGameDescriptionOverlayUI(kit::Notice& description, Animator& animator)
    : OverlayUI(OverlayTypes::MiniGameDescriptionOverlayUI),
      IPlixScripts(Object(), Object()),
      _description(description),
      _animator(animator) {}

void MiniGameDescriptionOverlayUI::OnInitialize() {
  _instance = this;
  Disable();
  // A micro game lies over the game that the description is about.
  GameObject& description = _description.Object();
  MicroGameSystemManager::MicroGameStarted->Add(this, [&description] { description.SetOpacity(0); });
  MicroGameSystemManager::MicroGameFinished->Add(this, [&description] { description.SetOpacity(1); });
  if (GameConfig::IsDescriptionsActive()) UIManager::Instance->OpenOverlay(OverlayType());
}

void MiniGameDescriptionOverlayUI::OnBeforeOpen(const ScreenParameters&) {
  MiniGameSystemManager::MiniGameStarted->Add(this, [] { ShowDescription(LevelManager::Session().GameDescription); });
}

void MiniGameDescriptionOverlayUI::OnBeforeClose() { MiniGameSystemManager::MiniGameStarted->RemoveAll(this); }

void MiniGameDescriptionOverlayUI::ShowDescription(std::string_view text) {
  if (!_instance || !GameConfig::IsDescriptionsActive() || text.empty() || text.find('$') != text.npos) return;
  _instance->_isAlreadyFinished = false;
  UIManager::Instance->OpenOverlay(_instance->OverlayType());
  _instance->_description.SetText(std::string(text));
  _instance->_animator.SetTrigger("Show");
}

void MiniGameDescriptionOverlayUI::Close() {
  if (_instance && !std::exchange(_instance->_isAlreadyFinished, true)) _instance->_animator.SetTrigger("Close");
}

void MiniGameDescriptionOverlayUI::RestartDescription() {
  if (_instance && !_instance->_isAlreadyFinished) ShowDescription(LevelManager::Session().GameDescription);
}

}  // namespace zv
