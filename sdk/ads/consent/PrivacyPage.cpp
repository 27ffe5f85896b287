/*
 * Builds the sections of the built-in privacy policy. Most of the text is fixed; the section on
 * what is sent is put together at each call from the telemetry, country and configuration
 * settings, so it follows what is set.
 */
#include "sdk/ads/consent/PrivacyPage.h"

#include <fmt/core.h>

#include "engine/storage/Settings.h"
#include "services/remote_config/JsonRemoteConfig.h"

namespace zv::sdk {
namespace {

/// The host of an address, without the path or any password in it.
std::string HostOf(std::string_view address) {
  // Skips the three signs of the separator too. Otherwise its slashes would end the host in the
  // next step.
  if (const size_t scheme = address.find("://"); scheme != address.npos) address.remove_prefix(scheme + 3);
  // The path goes before the search for '@', so that an '@' in a path or query is not taken for
  // the end of a password. A port stays in the result.
  address = address.substr(0, address.find_first_of("/?#"));
  // Without an '@', rfind gives npos, and npos + 1 wraps round to 0, which keeps the whole text.
  return std::string(address.substr(address.rfind('@') + 1));
}

std::string WhatLeavesTheDevice() {
  std::string text;
  if (const std::string host = Settings::GetHost("telemetryHost"); !host.empty()) {
    text += fmt::format("Your play time goes to {}, with an id for this device, its model and system. ", HostOf(host));
  }
  if (const std::string host = Settings::GetHost("countryHost"); !host.empty()) {
    text += fmt::format("{} tells the game your country from your network address. ", HostOf(host));
  }
  // A source that is not a web address adds no sentence.
  if (const std::string source = Settings::GetString("remoteConfig");
      services::JsonRemoteConfig::IsWebAddress(source)) {
    text += fmt::format("The game fetches its configuration from {}. ", HostOf(source));
  }
  // Each sentence above ends in a space, so the closing one can follow directly.
  return text.empty() ? "Nothing, unless you share a score yourself."
                      : text + "Nothing else, unless you share a score.";
}

}  // namespace

std::vector<services::PageSection> PrivacyPage() {
  return {
      {"What is kept",
       "Your scores, progress, settings and play time are saved on this device. Once you continue, so is a record of "
       "how the game is used, such as games played and ads shown, with an id made up for this copy."},
      {"What is sent", WhatLeavesTheDevice()},
      {"Ads", "Ads show only Zelvantra's own games. No ad network is involved, and nobody follows you."},
      {"Removing it all", "There is no account. Deleting the game's data removes everything that it has kept here."},
  };
}

}  // namespace zv::sdk
