#pragma once
// Writes a person's taps, drags and typing in a window as a script that
// replays the session: each press is tied to the front-most touchable widget under it
// that has a path, and a `wait` with the game time since the previous step
// precedes every step. Typing is kept as the box's final text and written
// when the keyboard moves on (the next press, or the end of the session).

#include <optional>
#include <string>
#include <vector>

#include "engine/automation/Script.h"
#include "engine/scene/Geometry.h"

namespace engine {

class Node;
class TextInput;

class SessionRecorder {
 public:
  // A press at `point` at game time `now` on the scene `root`.
  void press(const Node& root, Vec2 point, double now);
  void release(Vec2 point, double now);
  // Typing (text, backspace) reached `input`, now holding its new text.
  void typed(const Node& root, const TextInput& input, double now);
  // The session ends (a `quit` closes the script).
  void finish(double now);
  // The script so far, one step a line.
  std::string script() const;
  const std::vector<ScriptStep>& steps() const { return steps_; }

 private:
  void add(ScriptStep step, double now);
  void flushTyping();

  std::vector<ScriptStep> steps_;
  double lastStepTime_ = 0;
  std::optional<std::string> pressedPath_;
  Vec2 pressPoint_;
  double pressTime_ = 0;
  std::optional<ScriptStep> typing_;
  double typingTime_ = 0;
};

}  // namespace engine
