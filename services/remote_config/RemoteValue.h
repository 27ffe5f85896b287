#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zv::services {

/// One remote value. It is kept as text, so 45 and "45" read alike, and an array or object reads as its JSON.
/// A conversion gives nothing when the text is not of that type.
struct RemoteValue {
  std::string text;

  std::optional<double> AsDouble() const;
  std::optional<int64_t> AsLong() const;
  /// "true", "false", "1" or "0", in any case.
  std::optional<bool> AsBool() const;
};

}  // namespace zv::services
