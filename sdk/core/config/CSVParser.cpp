#include "sdk/core/config/CSVParser.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "sdk/core/utilities/StringUtilities.h"

namespace zv::sdk::CSVParser {
namespace {

constexpr size_t kFewestColumns = 3;

void AddNew(ValueMap& map, const std::string& key, Value value) {
  if (map.Contains(key)) throw std::invalid_argument("The table has '" + key + "' twice");
  map[key] = std::move(value);
}

}  // namespace

std::optional<ValueMap> ParseAsCSV(std::string_view content) {
  if (content.empty()) {
    Log::Error("Parse CSV Content failed! Content can not be empty!");
    return std::nullopt;
  }

  // The empty line that this makes of "\r\n" has no key, and is skipped.
  std::string text(content);
  std::replace(text.begin(), text.end(), '\r', '\n');
  const std::vector<std::string> lines = StringUtilities::Split(text, "\n");

  const std::vector<std::string> headers = StringUtilities::Split(lines.front(), ",");
  const size_t keyColumn = std::find(headers.begin(), headers.end(), "Key Id") - headers.begin();
  if (headers.size() < kFewestColumns || keyColumn == headers.size()) {
    Log::Error("Missing Headers! Be sure Key Id header exist");
    return ValueMap();
  }

  ValueMap rows;
  for (size_t line = 1; line < lines.size(); ++line) {
    const std::vector<std::string> cells = StringUtilities::Split(lines[line], ",");
    if (keyColumn >= cells.size() || cells[keyColumn].empty()) continue;
    if (cells.size() < headers.size()) throw std::invalid_argument("The row '" + cells[keyColumn] + "' is too short");
    ValueMap row;
    for (size_t column = 0; column < headers.size(); ++column) AddNew(row, headers[column], cells[column]);
    AddNew(rows, cells[keyColumn], std::move(row));
  }
  return rows;
}

}  // namespace zv::sdk::CSVParser
