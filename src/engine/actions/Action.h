#pragma once
// An action changes its target node over time on the virtual clock. Time is
// exact: a step that finishes an action returns the unused part of the step,
// and containers (sequence, repeat) hand it to what follows, so a chain of
// steps ends exactly at its total duration.

#include <memory>

#include "engine/scene/MemorySpan.h"
#include "engine/scene/Node.h"

namespace engine {

class Action {
 public:
  ENGINE_POOLED_IN(forActions)
  virtual ~Action() = default;

  // Binds the action to `target` and rewinds it to its start.
  virtual void start(Node& target);
  // Advances by `dt` seconds; returns the part of `dt` left over once the action is done (0 while it runs).
  virtual double step(double dt) = 0;
  virtual bool isDone() const = 0;
  // Total duration in seconds (kForever for endless actions).
  virtual double duration() const = 0;
  // Adds where this action and the parts its steps read lie in memory.
  virtual void addMemory(MemorySpan& span) const { span.add(this, sizeof(Action)); }

  Node* target() const { return target_; }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  // Bookkeeping of the owning node: stopped actions are swept after the pass.
  bool stopped() const { return stopped_; }
  void markStopped() { stopped_ = true; }
  uint64_t bornInPass() const { return bornInPass_; }
  void setBornInPass(uint64_t pass) { bornInPass_ = pass; }

  static constexpr double kForever = 1e300;

 private:
  Node* target_ = nullptr;
  int tag_ = kNoTag;
  bool stopped_ = false;
  uint64_t bornInPass_ = 0;
};

// An action with a fixed duration whose effect is a function of its progress 0..1.
class IntervalAction : public Action {
 public:
  explicit IntervalAction(double duration) : duration_(duration < 0 ? 0 : duration) {}
  void start(Node& target) override;
  double step(double dt) override;
  bool isDone() const override { return done_; }
  double duration() const override { return duration_; }
  // Applies progress `t` (0 at the start, exactly 1 at the end) to the target.
  virtual void update(double t) = 0;

 protected:
  // Captures the target's starting values; called by start().
  virtual void begin(Node&) {}

 private:
  double duration_;
  double elapsed_ = 0;
  bool done_ = false;
};

}  // namespace engine
