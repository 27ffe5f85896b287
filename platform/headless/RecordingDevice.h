#pragma once

#include <vector>

#include "platform/Device.h"

namespace zv::platform {

/// A device that only notes what it was asked to do.
class RecordingDevice final : public Device {
 public:
  struct Vibration {
    float intensity;
    float seconds;
  };

  std::string Model() const override { return "Headless"; }
  std::string OperatingSystem() const override { return "Linux"; }
  bool AllowsSound() const override { return false; }

  void Vibrate(float intensity, float seconds) override { vibrations.push_back({intensity, seconds}); }
  ShareOutcome Share(std::string_view text, std::string_view picture) override {
    shares.emplace_back(text);
    if (!picture.empty()) sharedPictures.emplace_back(picture);
    return shareOutcome;
  }
  void CopyToClipboard(std::string_view text) override { clipboard = text; }
  void OpenUrl(std::string_view url) override { openedUrls.emplace_back(url); }
  std::string AdvertisingId() override { return advertisingId; }

  ShareOutcome shareOutcome = ShareOutcome::CopiedToClipboard;
  std::vector<Vibration> vibrations;
  std::vector<std::string> shares;
  std::vector<std::string> sharedPictures;
  std::string clipboard;
  std::vector<std::string> openedUrls;
  std::string advertisingId;  ///< Empty, as a device that gives none, unless a test scripts one.
};

}  // namespace zv::platform
