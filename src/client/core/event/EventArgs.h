#pragma once
// The values fired with an event. Each value is typed; reading one as the
// wrong type, or reading past the last, is a programming error: asserted in
// debug builds, and in every build one console line and a default value.

#include <any>
#include <cassert>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "support/Console.h"

namespace client {

class EventArgs {
 public:
  EventArgs() = default;
  template <typename... Values>
  static EventArgs of(Values&&... values) {
    EventArgs args;
    (args.values_.emplace_back(std::forward<Values>(values)), ...);
    return args;
  }

  std::size_t size() const { return values_.size(); }
  bool empty() const { return values_.empty(); }
  // True when value `index` exists and holds a `T`.
  template <typename T>
  bool holds(std::size_t index) const {
    return index < values_.size() && std::any_cast<T>(&values_[index]) != nullptr;
  }
  // Value `index` as a `T`; a value that is missing or of another type is a
  // console line and a default `T` (and an assert in debug builds).
  template <typename T>
  const T& get(std::size_t index) const {
    const T* value = index < values_.size() ? std::any_cast<T>(&values_[index]) : nullptr;
    if (value != nullptr) return *value;
    console::print("event value " + std::to_string(index) + " of " + std::to_string(values_.size()) +
                   " read as the wrong type");
    assert(false && "event value read with the wrong type");
    static const T fallback{};
    return fallback;
  }

 private:
  std::vector<std::any> values_;
};

}  // namespace client
