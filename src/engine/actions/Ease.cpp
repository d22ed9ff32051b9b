/*
 * Bends the progress of another action: easeProgress maps 0..1 through a chosen curve, and the
 * action that ease() returns owns the inner one and feeds it the bent value. Starting the wrapper
 * starts the inner action on the same target. Each update then passes on the eased progress or,
 * when the inner action is not an IntervalAction, the time step that reaches it.
 */
#include "engine/actions/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBack = 1.70158;

double elasticOut(double t, double period) {
  // With period 0.3, t = 0.15 puts the sine at 1, so the result is 2^-1.5 + 1, about 1.354: beyond
  // the goal before it settles.
  if (t <= 0 || t >= 1) return t;
  return std::pow(2, -10 * t) * std::sin((t - period / 4) * kPi * 2 / period) + 1;
}

double elasticIn(double t, double period) {
  // The mirror of elasticOut, equal to 1 - elasticOut(1 - t): with period 0.3, t = 0.85 gives
  // about -0.354.
  if (t <= 0 || t >= 1) return t;
  double u = t - 1;
  return -std::pow(2, 10 * u) * std::sin((u - period / 4) * kPi * 2 / period);
}

// Stretches `inner` by `duration`'s progress through an easing curve.
class Eased final : public IntervalAction {
 public:
  Eased(EaseKind kind, ActionPtr inner, double rate)
      : IntervalAction(inner->duration()),
        kind_(kind),
        rate_(rate),
        inner_(dynamic_cast<IntervalAction*>(inner.get())),
        owned_(std::move(inner)) {}
  void update(double t) override {
    double eased = t >= 1.0 ? 1.0 : easeProgress(kind_, t, rate_);
    if (inner_) return inner_->update(eased);
    // Not a plain timed action (a sequence, say): step it forward to the eased time.
    double want = eased * duration();
    // Steps only go forward. Where a curve dips or turns back, nothing is stepped until it passes
    // the time already handed on.
    if (want > innerElapsed_) {
      owned_->step(want - innerElapsed_);
      innerElapsed_ = want;
    }
  }
  void addMemory(MemorySpan& span) const override {
    span.add(this, sizeof(*this));
    owned_->addMemory(span);
  }

 protected:
  void begin(Node& target) override {
    owned_->start(target);
    innerElapsed_ = 0;
  }

 private:
  EaseKind kind_;
  double rate_;
  // Must stay declared before owned_: members are initialised in this order, and the cast has to
  // read `inner` before it is moved away.
  IntervalAction* inner_;
  ActionPtr owned_;
  double innerElapsed_ = 0;
};

}  // namespace

double easeProgress(EaseKind kind, double t, double rate) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  double period = rate > 0 && (kind == EaseKind::ElasticIn || kind == EaseKind::ElasticOut ||
                               kind == EaseKind::ElasticInOut)
                      ? rate
                      : 0.3;
  switch (kind) {
    case EaseKind::In:
      return std::pow(t, rate);
    case EaseKind::Out:
      return std::pow(t, 1 / rate);
    case EaseKind::InOut:
      // Two mirrored halves that meet at 0.5: with rate 2, t = 0.25 gives 0.125 and t = 0.75 gives
      // 0.875.
      return t < 0.5 ? 0.5 * std::pow(2 * t, rate) : 1 - 0.5 * std::pow(2 - 2 * t, rate);
    case EaseKind::SineIn:
      return 1 - std::cos(t * kPi / 2);
    case EaseKind::SineOut:
      return std::sin(t * kPi / 2);
    case EaseKind::SineInOut:
      return -0.5 * (std::cos(kPi * t) - 1);
    case EaseKind::BackIn:
      // Negative at first: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
      return t * t * ((kBack + 1) * t - kBack);
    case EaseKind::BackOut: {
      double u = t - 1;
      return u * u * ((kBack + 1) * u + kBack) + 1;
    }
    case EaseKind::BackInOut: {
      double s = kBack * 1.525;
      double u = t * 2;
      if (u < 1) return u * u * ((s + 1) * u - s) / 2;
      u -= 2;
      return u * u * ((s + 1) * u + s) / 2 + 1;
    }
    case EaseKind::ElasticIn:
      return elasticIn(t, period);
    case EaseKind::ElasticOut:
      return elasticOut(t, period);
    case EaseKind::ElasticInOut:
      return t < 0.5 ? elasticIn(t * 2, period) / 2 : elasticOut(t * 2 - 1, period) / 2 + 0.5;
  }
  return t;
}

ActionPtr ease(EaseKind kind, ActionPtr inner, double rate) {
  return std::make_unique<Eased>(kind, std::move(inner), rate);
}

}  // namespace engine
