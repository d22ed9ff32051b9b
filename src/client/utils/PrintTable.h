#pragma once
// Debug dump of a record to the console, two blanks of indent per level.

#include <nlohmann/json.hpp>

namespace client {

// Writes "{", one line per entry (" key = value", records dumped one level deeper
// after their line) and "}", indented by two blanks per level from `level` 1.
// Nothing to dump (a null pointer) writes "PrintTable function parameter is nil" and a
// trace line. `toEngineLog` chooses the engine log, which is the same console here.
void PrintTable(const nlohmann::json* record, int level = 1, bool toEngineLog = false);

}  // namespace client
