/*
 * Dumps a JSON value to the console as nested blocks in braces. PrintTable handles the null
 * pointer and the lowest level, then dump writes one block and calls itself for each entry that is
 * an object or array, while valueText gives the text after the equals sign.
 */
#include "client/utils/PrintTable.h"

#include <charconv>
#include <cmath>
#include <string>

#include "support/Console.h"

namespace client {

namespace {

std::string numberText(double value) {
  char buffer[64];
  // Gives the shortest text that reads back as the same double: 0.1 prints as "0.1" and 2.0 as
  // "2".
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (error != std::errc()) return "nan";
  return std::string(buffer, end);
}

std::string valueText(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null:
      return "nil";
    case nlohmann::json::value_t::boolean:
      return value.get<bool>() ? "true" : "false";
    case nlohmann::json::value_t::string:
      return value.get<std::string>();
    case nlohmann::json::value_t::number_integer:
      return std::to_string(value.get<long long>());
    case nlohmann::json::value_t::number_unsigned:
      return std::to_string(value.get<unsigned long long>());
    case nlohmann::json::value_t::number_float:
      return numberText(value.get<double>());
    case nlohmann::json::value_t::object:
    case nlohmann::json::value_t::array:
      return "table";
    // Binary and discarded values end up here.
    default:
      return "userdata";
  }
}

void dump(const nlohmann::json& record, int level) {
  std::string indent(static_cast<size_t>(level) * 2, ' ');
  console::print(indent + "{");
  auto entry = [&](const std::string& key, const nlohmann::json& value) {
    console::print(indent + " " + key + " = " + valueText(value));
    // The entry's own line says "table"; its contents follow as a block one level deeper.
    if (value.is_object() || value.is_array()) dump(value, level + 1);
  };
  // A record that is neither array nor object writes just the two braces.
  if (record.is_array()) {
    // Array keys are printed from 1, so record[0] appears as "1".
    for (size_t i = 0; i < record.size(); ++i) entry(std::to_string(i + 1), record[i]);
  } else if (record.is_object()) {
    for (const auto& [key, value] : record.items()) entry(key, value);
  }
  console::print(indent + "}");
}

}  // namespace

void PrintTable(const nlohmann::json* record, int level, bool toEngineLog) {
  (void)toEngineLog;
  if (record == nullptr) {
    console::print("PrintTable function parameter is nil");
    console::print("stack traceback: PrintTable");
    return;
  }
  // A negative level would turn into a huge size in the indent, so 1 is the least.
  dump(*record, level < 1 ? 1 : level);
}

}  // namespace client
