#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <random>
#include <string>

#include "platform/Files.h"

namespace zv::platform {

/// The random id of this install, made on first use and kept in the data folder, so that it lasts as the saves do.
inline std::string InstallId(Files& files) {
  constexpr const char* kFile = "install-id";
  if (std::optional<std::string> kept = files.Read(Folder::Data, kFile); kept && kept->size() == 36) return *kept;
  std::random_device entropy;
  const auto word = [&entropy] { return static_cast<uint32_t>(entropy()); };
  // The form of a random UUID: version 4, variant 1.
  const uint32_t a = word(), b = word(), c = word(), d = word();
  const std::string id = fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", a, b >> 16, b & 0xFFF,
                                     (c >> 16 & 0x3FFF) | 0x8000, c & 0xFFFF, d);
  files.Replace(Folder::Data, kFile, id);
  return id;
}

}  // namespace zv::platform
