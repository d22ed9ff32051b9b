// Data files can arrive in resource updates: any bytes given to the table
// reader must give a table whose every cell lies inside the text, or a
// reason, never a crash or a read astray.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "client/config/TsvTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto table = client::config::TsvTable::parse(text, &error);
  if (!table) {
    if (error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  if (table->header() == 0 || table->cellCount() != (table->rowCount() + 1) * table->header()) std::abort();
  for (std::size_t i = 0; i < table->cellCount(); ++i) {
    client::config::TsvTable::CellSpan span = table->span(i);
    if (std::size_t{span.start} + span.size > text.size()) std::abort();
  }
  std::size_t seen = 0;
  for (std::size_t row = 0; row < table->rowCount(); ++row)
    for (int column = 0; column < static_cast<int>(table->header()); ++column)
      seen += table->cell(row, column).size();
  (void)seen;
  (void)table->column("id");
  return 0;
}
