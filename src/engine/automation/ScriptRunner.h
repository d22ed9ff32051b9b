#pragma once
// Runs a parsed script against a driver, step by step as game time passes:
// the app calls advance() once a frame, and a `wait` holds the script until
// the director's clock has moved on by its seconds.

#include <vector>

#include "engine/automation/Script.h"

namespace engine {

class AutomationDriver;

enum class ScriptState { Running, Finished, Failed, Quit };

class ScriptRunner {
 public:
  ScriptRunner(AutomationDriver& driver, std::vector<ScriptStep> steps)
      : driver_(driver), steps_(std::move(steps)) {}

  // Runs every step due at game time `now`; stops at a wait not yet over, a failed step or the end.
  ScriptState advance(double now);
  ScriptState state() const { return state_; }
  // The script line of the step the script is at (its wait, or the next step); 0 after the end.
  int currentLine() const { return next_ < steps_.size() ? steps_[next_].line : 0; }

 private:
  bool run(const ScriptStep& step);

  AutomationDriver& driver_;
  std::vector<ScriptStep> steps_;
  std::size_t next_ = 0;
  double waitUntil_ = -1;
  ScriptState state_ = ScriptState::Running;
};

}  // namespace engine
