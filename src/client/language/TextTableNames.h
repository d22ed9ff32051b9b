#pragma once
// Every interface text table of the client and the unit that loads it at
// start-up. A table's file is language/<name>.json under the resource folder.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace client {

struct TextTableName {
  std::string_view table;   // "bag_lang"
  std::string_view loader;  // the controller (or view) that loads it: "BagController"
};

// All tables, in the order of their names.
std::span<const TextTableName> textTableNames();
// The tables that `loader` loads ("BagController" loads bag_lang, goodsInfo_lang and goodsTips_lang).
std::vector<std::string_view> textTablesLoadedBy(std::string_view loader);
// "language/<table>.json".
std::string textTablePath(std::string_view table);

}  // namespace client
