/*
 * Photographs the trophies without the share key, then hands the picture and the dare to the
 * platform. Share starts one routine, which changes the layout, saves the file, restores the
 * layout and shares. If the dare went to the clipboard, the same routine shows that on the key and
 * later restores its caption.
 */
#include "game/screens/ShareTrophy.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "game/framework/Sharing.h"
#include "game/framework/feedback/VibrationManager.h"
#include "platform/Files.h"

namespace zv {
namespace {

constexpr const char* kDare = "These are my Zelvantra trophies. Can you beat them?";
constexpr const char* kPictureFile = "share.png";
constexpr float kKeyHiddenTime = 0.05f;
constexpr float kCopiedTime = 2;

void SavePicture() {
  Application::Platform().GetFiles().Replace(platform::Folder::Temporary, kPictureFile, Graphics::Screenshot().ToPng());
}

bool ShareDare() {
  const bool wasCopied = ShareText(kDare + StoreLinks(), kPictureFile) == platform::ShareOutcome::CopiedToClipboard;
  Log::Info("Shared {}", wasCopied ? "clipboard" : "sheet");
  return wasCopied;
}

}  // namespace

void ShareTrophy::Share() {
  // The routine also runs while the key says "Copied!", so a second tap cannot save that word as
  // the caption to restore.
  if (_sharing.IsRunning()) return;
  VibrationManager::Vibrate(HapticKind::RigidImpact);
  _sharing = Routine::Start(*this, CaptureAndShare());
}

Routine ShareTrophy::CaptureAndShare() {
  co_await Wait::EndOfFrame();
  const float restingY = _container.LocalPosition().y;
  _container.SetLocalY(kPictureY);
  _shareButton.Object().SetActive(false);
  Guarded(SavePicture);
  _container.SetLocalY(restingY);
  // Stays false unless ShareDare gets as far as returning true, so the key claims a copy only
  // after one.
  bool wasCopied = false;
  Guarded([&wasCopied] { wasCopied = ShareDare(); });
  co_await Wait::Seconds(kKeyHiddenTime);
  _shareButton.Object().SetActive(true);
  if (!wasCopied) co_return;

  const Text& label = *_shareButton.Label();
  // An own copy of the text, since SetLabel is about to replace what the label holds.
  const std::string caption(label.GetText());
  const float size = label.Size();
  _shareButton.SetIcon("check").SetLabel("Copied!", size);
  co_await Wait::Seconds(kCopiedTime);
  _shareButton.SetIcon("share").SetLabel(caption, size);
}

}  // namespace zv
