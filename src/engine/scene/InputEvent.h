#pragma once
// Input as the platform queues it for the director: one pointer in design
// space, and the keyboard's text, backspace and return.

#include <string>

#include "engine/scene/Geometry.h"

namespace engine {

enum class InputKind { TouchBegan, TouchMoved, TouchEnded, TouchCancelled, Text, Backspace, Return };

struct InputEvent {
  InputKind kind = InputKind::TouchBegan;
  Vec2 point;        // touch kinds: design-space point
  std::string text;  // Text: UTF-8 typed
};

// The touch a widget receives: where it is now, where it began and where it was last.
struct Touch {
  Vec2 location;
  Vec2 startLocation;
  Vec2 previousLocation;
};

}  // namespace engine
