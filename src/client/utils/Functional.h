#pragma once
// Small callback helpers: binding leading arguments, and position maps of lists.

#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace client {

// A callback that calls `callback` with `leading` first and its own arguments after
// them, and returns nothing. The leading arguments are copied into the callback.
template <typename Callback, typename... Leading>
auto bind(Callback callback, Leading... leading) {
  return [callback = std::move(callback), leading = std::make_tuple(std::move(leading)...)](auto&&... rest) {
    std::apply([&](const auto&... first) { callback(first..., std::forward<decltype(rest)>(rest)...); },
               leading);
  };
}

// Each element of `list` mapped to its position, counted from 1 (a later duplicate wins).
template <typename Element>
std::map<Element, int> Enum(const std::vector<Element>& list) {
  std::map<Element, int> positions;
  for (size_t i = 0; i < list.size(); ++i) positions[list[i]] = static_cast<int>(i) + 1;
  return positions;
}

}  // namespace client
