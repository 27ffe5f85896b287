#include "sdk/debugging/EventLog.h"

namespace zv::sdk {

void EventLog::Add(Entry entry) {
  if (_entries.size() == kMaxEvents) {
    if (!_filtered.empty() && _filtered.back() == &_entries.back()) _filtered.pop_back();
    _entries.pop_back();
  }
  // A deque keeps its elements in place when it grows or shrinks at the ends, so the filtered list may point at them.
  _entries.push_front(std::move(entry));
  if (Matches(_entries.front())) _filtered.push_front(&_entries.front());
}

void EventLog::SetFilter(std::string filter) {
  _filter = std::move(filter);
  _filtered.clear();
  for (const Entry& entry : _entries) {
    if (Matches(entry)) _filtered.push_back(&entry);
  }
}

std::string EventLog::Stamp(double seconds) {
  const auto whole = static_cast<int64_t>(seconds);
  return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

}  // namespace zv::sdk
