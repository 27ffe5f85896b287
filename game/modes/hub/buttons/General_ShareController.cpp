/*
 * Pops the share key in with a random caption, and on a press builds the text from the game's
 * share format, the store links and the saved high score. The score is read at the moment of the
 * press and not passed in, so the text quotes whatever best is stored by then.
 */
#include "game/modes/hub/buttons/General_ShareController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TextFormat.h"
#include "game/framework/Sharing.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/minigame/MiniGameManager.h"
#include "game/kit/Motion.h"
#include "game/screens/Toast.h"

namespace zv {
namespace {

constexpr const char* kShareTextContents[] = {"Share", "Share it!", "Show off"};
constexpr float kCaptionText = 60;

}  // namespace

void General_ShareController::Open(bool earnsJoker) {
  _key.SetLabel(kShareTextContents[Random::Effects().Int(0, std::size(kShareTextContents))], kCaptionText);
  _hintContainer.SetActive(earnsJoker);
  kit::PopIn(Object());
}

void General_ShareController::Close() { kit::PopOut(Object()).SetEase(Ease::InBack); }

void General_ShareController::ShareButtonPressed() {
  _hintContainer.SetActive(false);
  MiniGameManager::SendInMiniGameAnalyticEvent("GD_ShareButtonClicked", _manager.LevelParameters());

  const GameDataClass& data = GameDataManager::GameData();
  const MiniGameTypes type = _manager.GameType();
  const std::string text = FormatText(data.GetShareFormat(type), StoreLinks(), data.GetHighScore(type));
  // Only the clipboard outcome gets a toast; any other outcome passes without a message here.
  if (ShareText(text) == platform::ShareOutcome::CopiedToClipboard) ShowToast("Copied to the clipboard!");
  Log::Info("{}", text);
}

}  // namespace zv
