#pragma once

#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/InstallId.h"
#include "platform/web/Page.h"

namespace zv::platform {

/// What the browser tells and offers of the machine; page/device.js does the work.
class WebDevice final : public Device {
 public:
  /// Attachments and the install id come from these files.
  explicit WebDevice(Files& files) : _files(files) {}

  std::string Model() const override { return _device["model"].as<std::string>(); }
  std::string OperatingSystem() const override { return _device["system"].as<std::string>(); }
  bool AllowsSound() const override { return true; }

  /// A browser runs the motor at one strength only.
  void Vibrate(float, float seconds) override { _device.call<void>("vibrate", seconds); }
  ShareOutcome Share(std::string_view text, std::string_view picture) override;
  void CopyToClipboard(std::string_view text) override { _device.call<void>("copy", std::string(text)); }
  void OpenUrl(std::string_view url) override { _device.call<void>("open", std::string(url)); }
  std::string AdvertisingId() override { return InstallId(_files); }

 private:
  Files& _files;
  emscripten::val _device = PagePart("device");
};

}  // namespace zv::platform
