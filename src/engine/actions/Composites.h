#pragma once
// Actions built of actions, and the instant ones: sequence, spawn, delay,
// callback, repeat n times, repeat forever, show/hide and remove-self.

#include <functional>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr spawn(std::vector<ActionPtr> parts);
ActionPtr delayTime(double seconds);
// Calls `callback` when reached (a zero-length step).
ActionPtr callFunc(std::function<void()> callback);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr repeatForever(ActionPtr action);
ActionPtr show();
ActionPtr hide();
// Removes the target from its parent (stopping its actions) when reached.
ActionPtr removeSelf();

// Builds a vector of actions from move-only arguments: sequence(actions(a, b, c)).
template <class... A>
std::vector<ActionPtr> actions(A&&... parts) {
  std::vector<ActionPtr> list;
  list.reserve(sizeof...(parts));
  (list.push_back(std::forward<A>(parts)), ...);
  return list;
}

template <class... A>
ActionPtr sequenceOf(A&&... steps) {
  return sequence(actions(std::forward<A>(steps)...));
}

template <class... A>
ActionPtr spawnOf(A&&... parts) {
  return spawn(actions(std::forward<A>(parts)...));
}

}  // namespace engine
