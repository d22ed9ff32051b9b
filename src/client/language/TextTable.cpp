/*
 * Stores the values of one table and answers look-ups by key, and by number for values that are
 * lists. Every look-up goes through find; those by number share listEntry, which also checks that
 * the value has the wanted form. Results that are views or pointers refer to the stored value, so
 * they hold only until that key is set again or the table goes away.
 */
#include "client/language/TextTable.h"

namespace client {

void TextTable::set(std::string key, TextValue value) { values_[std::move(key)] = std::move(value); }

const TextValue* TextTable::find(std::string_view key) const {
  auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

// List picks the wanted form. A missing key, a value of another form and a missing index all give
// nullptr, so callers cannot tell them apart.
template <typename List>
const typename List::mapped_type* TextTable::listEntry(std::string_view key, int index) const {
  const TextValue* value = find(key);
  if (value == nullptr) return nullptr;
  const List* list = std::get_if<List>(value);
  if (list == nullptr) return nullptr;
  auto found = list->find(index);
  return found == list->end() ? nullptr : &found->second;
}

std::optional<std::string_view> TextTable::text(std::string_view key) const {
  const TextValue* value = find(key);
  if (value == nullptr) return std::nullopt;
  if (const std::string* text = std::get_if<std::string>(value)) return std::string_view(*text);
  return std::nullopt;
}

std::optional<std::string_view> TextTable::entry(std::string_view key, int index) const {
  const std::string* text = listEntry<IndexedTexts>(key, index);
  if (text == nullptr) return std::nullopt;
  return std::string_view(*text);
}

// An entry that holds an empty text looks the same as a missing one here; entry tells them apart.
std::string_view TextTable::result(std::string_view key, int code) const {
  return entry(key, code).value_or(std::string_view());
}

std::string_view TextTable::label(std::string_view key, int index) const {
  return entry(key, index).value_or(std::string_view());
}

const ContentPage* TextTable::content(std::string_view key, int index) const {
  return listEntry<IndexedPages>(key, index);
}

const std::vector<std::string>* TextTable::group(std::string_view key, int index) const {
  return listEntry<IndexedTextGroups>(key, index);
}

std::optional<long long> TextTable::number(std::string_view key, int index) const {
  const long long* number = listEntry<IndexedNumbers>(key, index);
  if (number == nullptr) return std::nullopt;
  return *number;
}

std::vector<std::string> TextTable::keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& [key, value] : values_) keys.push_back(key);
  return keys;
}

}  // namespace client
