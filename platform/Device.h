#pragma once

#include <string>
#include <string_view>

namespace zv::platform {

enum class ShareOutcome { SheetOpened, CopiedToClipboard };

/// What the machine is, and the small services that it may have.
class Device {
 public:
  virtual ~Device() = default;

  virtual std::string Model() const = 0;
  virtual std::string OperatingSystem() const = 0;
  /// False where the sound device must be left alone, as in tests.
  virtual bool AllowsSound() const = 0;

  /// Runs the vibration motor, where there is one, in place of what it was doing; 0 seconds stop it.
  virtual void Vibrate(float intensity, float seconds) = 0;
  /// Attaches the PNG picture of that name in Folder::Temporary, if any, where the share sheet takes files.
  virtual ShareOutcome Share(std::string_view text, std::string_view picture) = 0;
  virtual void CopyToClipboard(std::string_view text) = 0;
  virtual void OpenUrl(std::string_view url) = 0;
  /// An id of this install, random and kept with the saves, for the developer console's allow-list only: it is no
  /// advertising identifier of the system's, and nothing hands it to attribution or analytics.
  virtual std::string AdvertisingId() = 0;
};

}  // namespace zv::platform
