#pragma once

#include "platform/Device.h"
#include "platform/Files.h"

namespace zv::platform {

/// A desktop has no vibration motor and no share sheet: sharing copies the text, without the picture.
class DesktopDevice final : public Device {
 public:
  explicit DesktopDevice(Files& files);

  std::string Model() const override;
  std::string OperatingSystem() const override;
  bool AllowsSound() const override { return true; }

  void Vibrate(float, float) override {}
  ShareOutcome Share(std::string_view text, std::string_view picture) override;
  void CopyToClipboard(std::string_view text) override;
  /// Opens web addresses only: the desktop would as readily start a program that an address names.
  void OpenUrl(std::string_view url) override;
  std::string AdvertisingId() override;

 private:
  Files& _files;
};

}  // namespace zv::platform
