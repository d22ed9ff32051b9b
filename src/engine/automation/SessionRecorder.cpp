/*
 * Turns presses, releases and typing into script steps. press() keeps the target and release()
 * decides between tap and drag, while typed() holds one unfinished step that flushTyping() writes
 * later. They all end in add(), which measures the wait from the previous step, so steps have to
 * reach it in order of time.
 */
#include "engine/automation/SessionRecorder.h"

#include <cmath>

#include "engine/automation/NodePath.h"
#include "engine/widgets/TextInput.h"

namespace engine {
namespace {

// Movement below this many design points is a tap, not a drag.
constexpr float kTapSlop = 8;

}  // namespace

void SessionRecorder::add(ScriptStep step, double now) {
  // Rounded to hundredths: 1.234 becomes a wait of 1.23, and a gap under 0.005 rounds to 0 and
  // writes no wait.
  double gap = std::round((now - lastStepTime_) * 100) / 100;
  if (gap > 0) {
    ScriptStep wait;
    wait.kind = StepKind::Wait;
    wait.seconds = gap;
    steps_.push_back(wait);
  }
  lastStepTime_ = now;
  steps_.push_back(std::move(step));
}

void SessionRecorder::flushTyping() {
  if (!typing_) return;
  ScriptStep step = std::move(*typing_);
  typing_.reset();
  // Stamped with the time of the last typing, not of the flush, so the pause after typing goes
  // into the next step's wait.
  add(std::move(step), typingTime_);
}

void SessionRecorder::press(const Node& root, Vec2 point, double now) {
  // Pending text goes first, or it would land in the script after the tap that followed it.
  flushTyping();
  pressedPath_.reset();
  // The path is taken now because the tree may have changed by the time of the release.
  if (const Node* hit = frontMostHitWithPath(root, point)) pressedPath_ = pathOf(root, *hit);
  pressPoint_ = point;
  pressTime_ = now;
}

void SessionRecorder::release(Vec2 point, double now) {
  if (!pressedPath_) return;
  ScriptStep step;
  step.path = *pressedPath_;
  pressedPath_.reset();
  float dx = point.x - pressPoint_.x, dy = point.y - pressPoint_.y;
  // A movement of (3, 4) is 5 points long and stays a tap; (6, 8) is 10 and becomes a drag.
  if (std::hypot(dx, dy) < kTapSlop) {
    step.kind = StepKind::Tap;
  } else {
    step.kind = StepKind::Drag;
    step.dx = std::round(dx);
    step.dy = std::round(dy);
  }
  // Uses the time of the press, so holding the button does not lengthen the wait before this step.
  add(std::move(step), pressTime_);
  (void)now;
}

void SessionRecorder::typed(const Node& root, const TextInput& input, double now) {
  auto path = pathOf(root, input);
  if (!path) return;
  // Typing moved to another box: the first box's text is written before a new step begins.
  if (typing_ && typing_->path != *path) flushTyping();
  if (!typing_) {
    typing_ = ScriptStep{};
    typing_->kind = StepKind::Type;
    typing_->path = *path;
  }
  // Replaces the whole text each time, which fits the replay, where a type step clears the box
  // first.
  typing_->text = input.text();
  typingTime_ = now;
}

void SessionRecorder::finish(double now) {
  flushTyping();
  ScriptStep quit;
  quit.kind = StepKind::Quit;
  add(quit, now);
}

std::string SessionRecorder::script() const {
  std::string text = "# recorded session\n";
  for (const ScriptStep& step : steps_) text += formatStep(step) + "\n";
  return text;
}

}  // namespace engine
