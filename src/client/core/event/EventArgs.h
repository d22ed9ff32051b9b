#pragma once
// The values fired with an event. Each value is typed; reading one as the
// wrong type, or reading past the last, is a programming error (asserted).

#include <any>
#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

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
  // Value `index` as a `T`; asserts that it exists with that type.
  template <typename T>
  const T& get(std::size_t index) const {
    assert(index < values_.size());
    const T* value = std::any_cast<T>(&values_[index]);
    assert(value != nullptr && "event value read with the wrong type");
    return *value;
  }

 private:
  std::vector<std::any> values_;
};

}  // namespace client
