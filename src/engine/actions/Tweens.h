#pragma once
// The property actions: move, scale, fade, rotate, tint and skew, each "to" an
// end value or "by" a change. Each lands exactly on its end value at the end.

#include "engine/actions/Action.h"

namespace engine {

ActionPtr moveTo(double duration, Vec2 to);
ActionPtr moveBy(double duration, Vec2 by);
ActionPtr scaleTo(double duration, float scale);
ActionPtr scaleTo(double duration, float sx, float sy);
ActionPtr scaleBy(double duration, float factor);
ActionPtr fadeTo(double duration, uint8_t opacity);
ActionPtr fadeIn(double duration);
ActionPtr fadeOut(double duration);
ActionPtr rotateTo(double duration, float degrees);
ActionPtr rotateBy(double duration, float degrees);
ActionPtr tintTo(double duration, Color3 color);
ActionPtr tintBy(double duration, int dr, int dg, int db);
ActionPtr skewTo(double duration, float skewX, float skewY);
ActionPtr skewBy(double duration, float skewX, float skewY);

}  // namespace engine
