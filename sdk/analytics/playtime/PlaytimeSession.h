#pragma once

#include <string>
#include <string_view>

namespace zv::sdk {

/// What the playtime telemetry keeps between runs. Its file is "<id>=<number>=<0 or 1>" in UTF-16.
struct PlaytimeSession {
  std::string userId;
  int number = 0;
  bool hasTouched = false;

  /// The first session of a new player, with a random id of 32 hexadecimal digits.
  static PlaytimeSession First();
  /// An empty file gives First. Throws std::invalid_argument for a damaged one.
  static PlaytimeSession FromFile(std::string_view bytes);

  /// The file that the next run is to find, which holds that run's number.
  std::string ToFile() const;
};

}  // namespace zv::sdk
