#pragma once
// One interface text table (bag_lang, other_lang, ...): a constant map from a
// key to a value once loaded. Look-ups that find nothing give no text.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/language/TextValue.h"

namespace client {

class TextTable {
 public:
  explicit TextTable(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  std::size_t size() const { return values_.size(); }
  // Adds or replaces the value under `key`; only the loader calls this.
  void set(std::string key, TextValue value);

  // The value under `key`; nullptr when the key has none.
  const TextValue* find(std::string_view key) const;
  bool has(std::string_view key) const { return find(key) != nullptr; }
  // The text under `key`; nothing when the key is missing or holds a list.
  std::optional<std::string_view> text(std::string_view key) const;
  // Entry `index` of the text list under `key`; nothing when the key or the entry is missing.
  std::optional<std::string_view> entry(std::string_view key, int index) const;
  // The result text for a result byte: the entry, or the empty text when there is none.
  std::string_view result(std::string_view key, int code) const;
  // A label by its number: the entry, or the empty text when there is none.
  std::string_view label(std::string_view key, int index) const;
  // Page `index` of the content list under `key`; nullptr when missing.
  const ContentPage* content(std::string_view key, int index) const;
  // The group of texts `index` under `key` (a job's {description, speciality}); nullptr when missing.
  const std::vector<std::string>* group(std::string_view key, int index) const;
  // Entry `index` of the number list under `key`; nothing when missing.
  std::optional<long long> number(std::string_view key, int index) const;
  // Every key, in order.
  std::vector<std::string> keys() const;

 private:
  template <typename List>
  const typename List::mapped_type* listEntry(std::string_view key, int index) const;

  std::string name_;
  std::map<std::string, TextValue, std::less<>> values_;
};

}  // namespace client
