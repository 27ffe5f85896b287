#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace zv::sdk {

/// The analytics events that the events window has seen, newest first, bounded, and those whose name holds the
/// filter's text.
class EventLog {
 public:
  static constexpr size_t kMaxEvents = 300;

  struct Parameter {
    std::string name;
    std::string value;
    /// How long each runs on one line in type of size 1, so that the window lays the list out without measuring it.
    float nameEms = 0;
    float valueEms = 0;
  };
  struct Entry {
    std::string name;
    std::string stamp;  ///< hh:mm:ss since the application started.
    std::vector<Parameter> parameters;
  };

  void Add(Entry entry);
  /// An empty text shows every event.
  void SetFilter(std::string filter);
  const std::string& Filter() const { return _filter; }
  const std::deque<const Entry*>& Shown() const { return _filtered; }
  size_t Size() const { return _entries.size(); }

  /// The stamp of a moment so many seconds after the start: whole hours, minutes and seconds, two digits each.
  static std::string Stamp(double seconds);

 private:
  bool Matches(const Entry& entry) const { return entry.name.find(_filter) != std::string::npos; }

  std::deque<Entry> _entries;
  std::deque<const Entry*> _filtered;
  std::string _filter;
};

}  // namespace zv::sdk
