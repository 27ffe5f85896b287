#pragma once

#include <optional>

#include "sdk/core/Value.h"

namespace zv::sdk::CSVParser {

/// The rows of a table by their cell in the column "Key Id"; each is a ValueMap from header to cell. There is no
/// quoting, and a row without a key is skipped. Empty content is logged and gives nothing; fewer than three headers, or
/// no key column, are logged and give no rows. A short row, or a key or header that repeats, throws
/// std::invalid_argument.
std::optional<ValueMap> ParseAsCSV(std::string_view content);

}  // namespace zv::sdk::CSVParser
