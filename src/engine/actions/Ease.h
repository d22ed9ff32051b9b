#pragma once
// Easing: runs a timed action along a curve instead of evenly.

#include "engine/actions/Action.h"

namespace engine {

enum class EaseKind {
  In,  // t^rate
  Out,
  InOut,
  SineIn,
  SineOut,
  SineInOut,
  BackIn,
  BackOut,
  BackInOut,
  ElasticIn,  // rate = period (0.3 when 0)
  ElasticOut,
  ElasticInOut,
};

// The eased progress for `t` in 0..1; exactly 0 at 0 and 1 at 1.
double easeProgress(EaseKind kind, double t, double rate);
// Wraps `inner` (a timed action such as moveTo) so that it runs along the curve.
ActionPtr ease(EaseKind kind, ActionPtr inner, double rate = 2.0);

}  // namespace engine
