/*
 * Loads text tables on demand and passes look-ups on to the table they name. A load builds the
 * path from the table name, fetches the text through the caller's reader, has readTextTable parse
 * it and stores the result. Look-ups never load anything: a table that is not there answers like a
 * missing key. There is no lock here, so callers must keep loads and look-ups on different threads
 * apart.
 */
#include "client/language/TextTables.h"

#include "client/language/TextTableNames.h"
#include "client/language/TextTableReader.h"
#include "support/Console.h"

namespace client {

bool TextTables::load(std::string_view name, const TextFileReader& read) {
  // A loaded table is never read again, so pointers and views into it stay good.
  if (has(name)) return true;
  std::string path = textTablePath(name);
  // An empty std::function would throw when called, so it is treated as a missing file.
  std::optional<std::string> file = read ? read(path) : std::nullopt;
  if (!file) {
    console::print("text table " + std::string(name) + ": " + path + " not found");
    return false;
  }
  TextTableRead result = readTextTable(std::string(name), *file);
  for (const std::string& problem : result.problems) {
    console::print("text table " + std::string(name) + ": " + problem);
  }
  // Refused entries alone do not fail the load. Without a table nothing is stored, so a later call
  // tries again.
  if (!result.table) return false;
  tables_.emplace(std::string(name), std::move(*result.table));
  return true;
}

bool TextTables::loadFor(std::string_view loader, const TextFileReader& read) {
  bool all = true;
  // load stands left of && so that it runs for every table, even after one has failed. A loader
  // without tables gives true.
  for (std::string_view name : textTablesLoadedBy(loader)) all = load(name, read) && all;
  return all;
}

std::vector<std::string> TextTables::loadAll(const TextFileReader& read) {
  std::vector<std::string> failed;
  for (const TextTableName& name : textTableNames()) {
    if (!load(name.table, read)) failed.emplace_back(name.table);
  }
  return failed;
}

// Map nodes do not move, so the pointer stays valid while other tables are added.
const TextTable* TextTables::table(std::string_view name) const {
  auto found = tables_.find(name);
  return found == tables_.end() ? nullptr : &found->second;
}

// The parameter `table` hides the method of that name, hence `this->` here and in the look-ups
// below.
std::optional<std::string_view> TextTables::text(std::string_view table, std::string_view key) const {
  const TextTable* found = this->table(table);
  return found ? found->text(key) : std::nullopt;
}

std::optional<std::string_view> TextTables::entry(std::string_view table, std::string_view key,
                                                  int index) const {
  const TextTable* found = this->table(table);
  return found ? found->entry(key, index) : std::nullopt;
}

std::string_view TextTables::result(std::string_view table, std::string_view key, int code) const {
  const TextTable* found = this->table(table);
  return found ? found->result(key, code) : std::string_view();
}

std::string_view TextTables::label(std::string_view table, std::string_view key, int index) const {
  const TextTable* found = this->table(table);
  return found ? found->label(key, index) : std::string_view();
}

const ContentPage* TextTables::content(std::string_view table, std::string_view key, int index) const {
  const TextTable* found = this->table(table);
  return found ? found->content(key, index) : nullptr;
}

const std::vector<std::string>* TextTables::group(std::string_view table, std::string_view key,
                                                  int index) const {
  const TextTable* found = this->table(table);
  return found ? found->group(key, index) : nullptr;
}

std::optional<long long> TextTables::number(std::string_view table, std::string_view key, int index) const {
  const TextTable* found = this->table(table);
  return found ? found->number(key, index) : std::nullopt;
}

}  // namespace client
