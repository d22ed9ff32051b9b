/*
 * Runs script steps back to back within one advance() call until a wait holds the script or the
 * state leaves Running. next_ is the step to run and waitUntil_ the game time at which its wait
 * ends, with a negative value when no wait has begun. Once the state is finished, failed or quit
 * it stays so, and later calls just return it.
 */
#include "engine/automation/ScriptRunner.h"

#include "engine/automation/AutomationDriver.h"
#include "support/Console.h"

namespace engine {

ScriptState ScriptRunner::advance(double now) {
  while (state_ == ScriptState::Running) {
    if (next_ >= steps_.size()) {
      state_ = ScriptState::Finished;
      break;
    }
    const ScriptStep& step = steps_[next_];
    if (step.kind == StepKind::Wait) {
      // Set only when the wait is first reached, and kept over later calls. A wait of 2 reached at
      // time 10 ends at 12, with a tiny tolerance for rounding in the clock.
      if (waitUntil_ < 0) waitUntil_ = now + step.seconds;
      if (now + 1e-9 < waitUntil_) break;
      waitUntil_ = -1;
      ++next_;
      continue;
    }
    if (step.kind == StepKind::WaitFor) {
      if (waitUntil_ < 0) waitUntil_ = now + step.seconds;
      // The node is looked for before the time limit is judged, so a limit of 0 still gets one
      // look, and a node that appears in the last frame counts.
      const bool shows = driver_.shows(step.path);
      if (!shows && now + 1e-9 < waitUntil_) break;
      waitUntil_ = -1;
      ++next_;
      if (!shows) {
        console::print("automation: waitfor: " + step.path + " did not show; script stopped at line " +
                       std::to_string(step.line) + ": " + formatStep(step));
        state_ = ScriptState::Failed;
      }
      continue;
    }
    ++next_;
    if (step.kind == StepKind::Quit) {
      state_ = ScriptState::Quit;
    } else if (!run(step)) {
      console::print("automation: script stopped at line " + std::to_string(step.line) + ": " +
                     formatStep(step));
      state_ = ScriptState::Failed;
    }
  }
  return state_;
}

bool ScriptRunner::run(const ScriptStep& step) {
  switch (step.kind) {
    case StepKind::Tap:
      return driver_.tap(step.path);
    case StepKind::Drag:
      return driver_.drag(step.path, step.dx, step.dy);
    case StepKind::Type:
      return driver_.type(step.path, step.text);
    case StepKind::Screenshot:
      return driver_.screenshot(step.text);
    case StepKind::Dump:
      return driver_.dump(step.text);
    // advance() handles these kinds itself and does not pass them on.
    case StepKind::Wait:
    case StepKind::WaitFor:
    case StepKind::Quit:
      return true;
  }
  return true;
}

}  // namespace engine
