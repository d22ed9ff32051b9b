#pragma once
// Reads one text table from its JSON file. The file may come with a resource
// update, so nothing in it is trusted: entries of an unknown form are left out
// and named in `problems`; a file that is no JSON object gives no table.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/language/TextTable.h"

namespace client {

struct TextTableRead {
  std::optional<TextTable> table;     // nothing when the file is not a JSON object
  std::vector<std::string> problems;  // one line per entry left out
};

// Builds table `name` from `json` (the form of docs/text-tables.md).
TextTableRead readTextTable(std::string name, std::string_view json);

}  // namespace client
