#pragma once
// The client's interface text tables, by table name. The client context owns
// one; each feature controller loads its tables when it is created, and every
// unit then reads any table by name, key and index. Tables do not change once
// loaded.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/language/TextTable.h"

namespace client {

// Reads a resource file by its path relative to the resource folder; nothing when it is missing.
using TextFileReader = std::function<std::optional<std::string>(const std::string& relativePath)>;

class TextTables {
 public:
  // Loads table `name` from language/<name>.json unless it is loaded already;
  // true when the table exists afterwards. Problems are printed to the console.
  bool load(std::string_view name, const TextFileReader& read);
  // Loads the tables that unit `loader` owns (textTablesLoadedBy); true when all exist afterwards.
  bool loadFor(std::string_view loader, const TextFileReader& read);
  // Loads every table of textTableNames(); returns the names of those that could not be loaded.
  std::vector<std::string> loadAll(const TextFileReader& read);

  // The table; nullptr when it is not loaded.
  const TextTable* table(std::string_view name) const;
  bool has(std::string_view name) const { return table(name) != nullptr; }

  // Look-ups as TextTable gives them; a table that is not loaded has no entries.
  std::optional<std::string_view> text(std::string_view table, std::string_view key) const;
  std::optional<std::string_view> entry(std::string_view table, std::string_view key, int index) const;
  std::string_view result(std::string_view table, std::string_view key, int code) const;
  std::string_view label(std::string_view table, std::string_view key, int index) const;
  const ContentPage* content(std::string_view table, std::string_view key, int index) const;
  const std::vector<std::string>* group(std::string_view table, std::string_view key, int index) const;
  std::optional<long long> number(std::string_view table, std::string_view key, int index) const;

 private:
  std::map<std::string, TextTable, std::less<>> tables_;
};

class ClientContext;
// The context's interface text tables (waiting for a load under way), and the same without waiting.
TextTables& textsOf(ClientContext& ctx);
const TextTables& textsToReadOf(const ClientContext& ctx);
}  // namespace client
