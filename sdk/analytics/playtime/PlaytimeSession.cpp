/*
 * Creates, reads and writes the session record. ToFile already writes the number of the following
 * run, so FromFile takes it as it is: a first session has number 0 and leaves 1 in its file.
 */
#include "sdk/analytics/playtime/PlaytimeSession.h"

#include <fmt/core.h>

#include <limits>
#include <stdexcept>

#include "engine/core/Random.h"
#include "sdk/core/Value.h"
#include "sdk/core/utilities/StringUtilities.h"
#include "sdk/core/utilities/Utf16.h"

namespace zv::sdk {

PlaytimeSession PlaytimeSession::First() {
  // Drawn in a statement of its own because C++ does not fix the order in which function arguments
  // are evaluated.
  const uint64_t high = Random::Effects().Bits();
  return {.userId = fmt::format("{:016x}{:016x}", high, Random::Effects().Bits())};
}

PlaytimeSession PlaytimeSession::FromFile(std::string_view bytes) {
  if (bytes.empty()) return First();
  const std::vector<std::string> parts = StringUtilities::Split(Utf16::Decode(bytes), "=");
  // Parts after the third are ignored.
  if (parts.size() < 3) throw std::invalid_argument("It does not have three parts");
  return {parts[0], Value(parts[1]).To<int>(), Value(parts[2]).To<int>() != 0};
}

std::string PlaytimeSession::ToFile() const {
  // The count stops at the largest number that the file holds, which no player reaches by playing.
  const int next = number == std::numeric_limits<int>::max() ? number : number + 1;
  // The format "d" writes the flag as 0 or 1, which FromFile reads back as a number.
  return Utf16::Encode(fmt::format("{}={}={:d}", userId, next, hasTouched));
}

}  // namespace zv::sdk
