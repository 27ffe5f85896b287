/*
 * Shows a game as a framed tile and plays the effects that mark it as passing by, chosen or passed
 * over. The look is fixed at construction; after that UpdateInformation swaps only the picture and
 * the name, so one icon can stand for many games in turn.
 */
#include "game/modes/menu/reel/QuickPlayGameIcon_Controller.h"

#include "engine/core/Random.h"
#include "game/framework/catalogue/Catalogue.h"
#include "game/kit/Effects.h"
#include "game/kit/Motion.h"

namespace zv::menu {
namespace {

constexpr float kFlashTime = 0.2f;
constexpr float kFlashScale = 1.05f;
constexpr float kFinalTime = 0.45f;
constexpr float kDimOpacity = 0.35f;
constexpr float kNameGap = 14;

}  // namespace

// The name's room hangs 14 below the tile: for a tile of 240 and a room of 120 its middle is at
// -(240 + 120) / 2 - 14 = -194, and its top at -134.
QuickPlayGameIcon_Controller::QuickPlayGameIcon_Controller(const Look& look)
    : _gameIcon(kit::IconTile(Object(), "Tile", Place::Center(Vec2(look.tileSize)))),
      _stroke(kit::Card(Object(), "Stroke", Place::Center(Vec2(look.tileSize + 2)), kChalk)),
      _challengeName(kit::Label(Object(), "Name",
                                Place::Center({0, -(look.tileSize + look.nameRoom.y) / 2 - kNameGap}, look.nameRoom),
                                "", look.nameSize)) {
  _stroke.SetRadius(look.tileSize * 0.19f).SetOutline(4 + look.tileSize * 0.025f);
  _challengeName.Object().SetActive(look.nameSize > 0);
}

void QuickPlayGameIcon_Controller::UpdateInformation(const GameEntry& game) {
  _gameIcon.SetSprite(game.icon);
  _challengeName.SetText(game.name);
}

// What passes by is only for show, and must not change how a seed plays.
void QuickPlayGameIcon_Controller::ShowRandomGame() {
  const auto& games = Catalogue::All();
  UpdateInformation(games[Random::Effects().Int(0, static_cast<int>(games.size()))]);
}

void QuickPlayGameIcon_Controller::ScaleMinimalFinal() {
  _stroke.SetColor(kAmber);
  Tween::DelayedCall(Object(), kFlashTime, [this] { _stroke.SetColor(kChalk); });
  kit::Pulse(Object(), kFlashScale, kFlashTime).SetEase(Ease::OutBack);
}

void QuickPlayGameIcon_Controller::ScaleFinal(float scale) {
  // Ends a flash that is still running; its delayed call would otherwise turn the frame from mint
  // back to chalk.
  Tween::Cancel(Object());
  _stroke.SetColor(kMint);
  Tween::Scale(Object(), scale, kFinalTime).SetEase(Ease::OutBack);
  kit::Burst(Object(), {}, kMint, _stroke.GetRect().Width());
}

void QuickPlayGameIcon_Controller::Dim() {
  Tween::Fade(Object(), kDimOpacity, theme::kEaseTime);
  kit::FadeOut(_challengeName.Object(), theme::kQuick);
}

}  // namespace zv::menu
