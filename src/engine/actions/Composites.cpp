/*
 * Builds actions out of other actions, plus zero-length ones that call a function. The factories
 * at the end wrap the private classes as ActionPtr, so their results can be nested. A step goes
 * down to the running parts, and the time they leave unused comes back up to pay for what follows.
 * start() must come before step(), since it binds the target and rewinds the counters.
 */
#include "engine/actions/Composites.h"

#include <algorithm>

#include "engine/scene/PoolAllocator.h"

namespace engine {

namespace {

// The steps of a composite, in the actions' pool beside it.
using Steps = std::vector<ActionPtr, PoolAllocator<ActionPtr, &CreationOrderPool::forActions>>;

// Takes the actions over and drops null ones, so the composites can use each part untested: a,
// null, b gives a, b.
Steps pooled(std::vector<ActionPtr> actions) {
  Steps steps;
  steps.reserve(actions.size());
  for (ActionPtr& action : actions) {
    if (action) steps.push_back(std::move(action));
  }
  return steps;
}

// A composite, its list of parts and the parts.
template <class Composite>
void addWithParts(MemorySpan& span, const Composite& composite, const Steps& parts) {
  span.add(&composite, sizeof(Composite));
  span.add(parts.data(), parts.size() * sizeof(ActionPtr));
  for (const ActionPtr& part : parts) part->addMemory(span);
}

// Runs its steps one after the other; the time a finished step leaves over goes to the next.
class Sequence final : public Action {
 public:
  explicit Sequence(std::vector<ActionPtr> steps) : steps_(pooled(std::move(steps))) {
    for (const ActionPtr& s : steps_) duration_ += s->duration();
  }
  void start(Node& target) override {
    Action::start(target);
    index_ = 0;
    if (!steps_.empty()) steps_[0]->start(target);
  }
  double step(double dt) override {
    // A finished step passes its rest on at once: 0.5 s then 1 s, stepped by 0.7, puts the second
    // at 0.2. Even a rest of 0 goes on, so a callback after a fade runs in the step that ends the
    // fade.
    while (index_ < steps_.size()) {
      double left = steps_[index_]->step(dt);
      if (!steps_[index_]->isDone()) return 0;
      dt = left;
      // Started only when reached, so it captures the target's values as the earlier steps left
      // them.
      if (++index_ < steps_.size()) steps_[index_]->start(*target());
    }
    return dt;
  }
  bool isDone() const override { return index_ >= steps_.size(); }
  double duration() const override { return duration_; }
  void addMemory(MemorySpan& span) const override { addWithParts(span, *this, steps_); }

 private:
  Steps steps_;
  std::size_t index_ = 0;
  double duration_ = 0;
};

// Runs its parts together; done when the longest is.
class Spawn final : public Action {
 public:
  explicit Spawn(std::vector<ActionPtr> parts) : parts_(pooled(std::move(parts))) {}
  void start(Node& target) override {
    Action::start(target);
    for (ActionPtr& p : parts_) p->start(target);
  }
  double step(double dt) override {
    double left = dt;
    for (ActionPtr& p : parts_) {
      if (p->isDone()) continue;
      // The smallest rest belongs to the part that ended last: parts of 0.2 s and 0.5 s, stepped
      // by 0.7, leave 0.5 and 0.2, so 0.2 is returned.
      left = std::min(left, p->step(dt));
    }
    return isDone() ? left : 0;
  }
  bool isDone() const override {
    // True for an empty list, so a spawn without parts gives the whole `dt` back.
    return std::all_of(parts_.begin(), parts_.end(), [](const ActionPtr& p) { return p->isDone(); });
  }
  double duration() const override {
    double longest = 0;
    for (const ActionPtr& p : parts_) longest = std::max(longest, p->duration());
    return longest;
  }
  void addMemory(MemorySpan& span) const override { addWithParts(span, *this, parts_); }

 private:
  Steps parts_;
};

class Delay final : public IntervalAction {
 public:
  using IntervalAction::IntervalAction;
  void update(double) override {}
  void addMemory(MemorySpan& span) const override { span.add(this, sizeof(*this)); }
};

// A zero-length step that does one thing when reached.
class Instant final : public IntervalAction {
 public:
  // With duration 0, the first step calls update once and hands the whole `dt` on.
  explicit Instant(std::function<void(Node&)> effect) : IntervalAction(0), effect_(std::move(effect)) {}
  void update(double) override {
    if (effect_) effect_(*target());
  }
  void addMemory(MemorySpan& span) const override { span.add(this, sizeof(*this)); }

 private:
  std::function<void(Node&)> effect_;
};

// Runs its action `times` times (kRepeatForever = without end), carrying leftover time across passes.
class Repeat final : public Action {
 public:
  // `inner` must not be null, since the methods below use it without a test.
  Repeat(ActionPtr inner, int times) : inner_(std::move(inner)), times_(times) {}
  void start(Node& target) override {
    Action::start(target);
    made_ = 0;
    inner_->start(target);
  }
  double step(double dt) override {
    while (!isDone()) {
      double left = inner_->step(dt);
      if (!inner_->isDone()) return 0;
      // Counted before isDone() is asked: with two passes of 0.5 s, a step of 1.2 makes both and
      // returns 0.2.
      ++made_;
      if (isDone()) return left;
      // Rewound even if the step ends here, so the next one begins a fresh pass instead of finding
      // a finished action.
      inner_->start(*target());
      // A pass that takes no time (all instants) runs once per frame, never in a loop.
      if (inner_->duration() <= kTimeEpsilon || left <= 0) return 0;
      dt = left;
    }
    return dt;
  }
  bool isDone() const override { return times_ != kRepeatForever && made_ >= times_; }
  double duration() const override {
    return times_ == kRepeatForever ? kForever : inner_->duration() * times_;
  }
  void addMemory(MemorySpan& span) const override {
    span.add(this, sizeof(*this));
    inner_->addMemory(span);
  }

 private:
  ActionPtr inner_;
  int times_;
  int made_ = 0;
};

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> steps) { return std::make_unique<Sequence>(std::move(steps)); }
ActionPtr spawn(std::vector<ActionPtr> parts) { return std::make_unique<Spawn>(std::move(parts)); }
ActionPtr delayTime(double seconds) { return std::make_unique<Delay>(seconds); }

ActionPtr callFunc(std::function<void()> callback) {
  // This wrapper is never empty itself, so an empty `callback` needs its own test and then just
  // lets the time pass on.
  return std::make_unique<Instant>([callback = std::move(callback)](Node&) {
    if (callback) callback();
  });
}

ActionPtr repeat(ActionPtr action, int times) { return std::make_unique<Repeat>(std::move(action), times); }
ActionPtr repeatForever(ActionPtr action) {
  return std::make_unique<Repeat>(std::move(action), kRepeatForever);
}
// Being zero-length, this takes effect within the step that reaches it and costs a sequence no
// time.
ActionPtr show() {
  return std::make_unique<Instant>([](Node& n) { n.setVisible(true); });
}
ActionPtr hide() {
  return std::make_unique<Instant>([](Node& n) { n.setVisible(false); });
}
ActionPtr removeSelf() {
  return std::make_unique<Instant>([](Node& n) { n.removeFromParent(true); });
}

}  // namespace engine
