/*
 * Builds the property actions from one class, PropertyTween, which holds up to three floats and a
 * pair of functions that read and write them on a node. When the action begins it reads the start
 * values and works out the end values; each update then writes a point on the straight line
 * between them. The public functions differ only in the accessors, the goal and whether that goal
 * is an end value, a change or a factor. Colour and opacity travel as floats and are turned back
 * into bytes only when written.
 */
#include "engine/actions/Tweens.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

using Values = std::array<float, 3>;

// How the goal relates to the start: the end value itself, a change added, or a factor.
enum class Goal { To, By, Times };

// Moves up to three of the target's values from where they stand at the start to an end value.
class PropertyTween final : public IntervalAction {
 public:
  // Plain functions (the property accessors below capture nothing): a tween stays
  // small, and its step calls straight into the setter.
  using Read = Values (*)(const Node&);
  using Write = void (*)(Node&, const Values&);
  PropertyTween(double duration, Values goal, Goal mode, Read read, Write write)
      : IntervalAction(duration), goal_(goal), mode_(mode), read_(read), write_(write) {}

  void update(double t) override {
    // At the end the stored end value is written as it is, since start + (end - start) in floating
    // point can miss it by a rounding error.
    Values now = end_;
    if (t < 1.0) {
      for (std::size_t i = 0; i < now.size(); ++i)
        now[i] = static_cast<float>(start_[i] + (end_[i] - start_[i]) * t);
    }
    write_(*target(), now);
  }
  void addMemory(MemorySpan& span) const override { span.add(this, sizeof(*this)); }

 protected:
  void begin(Node& target) override {
    // Read here and not at construction, so a tween that follows another in a sequence sets out
    // from where the earlier one left the node.
    start_ = read_(target);
    // goal_ itself is never changed, so a second start works out a new end from the values of that
    // moment. A scale of 2 with a factor of 1.5 ends at 3 and stands at 2.5 halfway.
    end_ = goal_;
    for (std::size_t i = 0; i < end_.size(); ++i) {
      if (mode_ == Goal::By) end_[i] = start_[i] + goal_[i];
      if (mode_ == Goal::Times) end_[i] = start_[i] * goal_[i];
    }
  }

 private:
  Values goal_, start_{}, end_{};
  Goal mode_;
  Read read_;
  Write write_;
};

ActionPtr positionTween(double d, Vec2 v, bool relative) {
  // Two values are in use; the third slot is 0 in both goal and start, stays 0, and is ignored by
  // the setter.
  return std::make_unique<PropertyTween>(
      d, Values{v.x, v.y, 0}, relative ? Goal::By : Goal::To,
      [](const Node& n) {
        return Values{n.position().x, n.position().y, 0};
      },
      [](Node& n, const Values& at) { n.setPosition(at[0], at[1]); });
}

ActionPtr scaleTween(double d, float sx, float sy) {
  return std::make_unique<PropertyTween>(
      d, Values{sx, sy, 0}, Goal::To,
      [](const Node& n) {
        return Values{n.scaleX(), n.scaleY(), 0};
      },
      [](Node& n, const Values& v) { n.setScale(v[0], v[1]); });
}

ActionPtr rotationTween(double d, float degrees, bool relative) {
  // Plain interpolation of the number, with no choice of the shorter way round: going from 350 to
  // 10 passes through 180.
  return std::make_unique<PropertyTween>(
      d, Values{degrees, 0, 0}, relative ? Goal::By : Goal::To,
      [](const Node& n) {
        return Values{n.rotation(), 0, 0};
      },
      [](Node& n, const Values& v) { n.setRotation(v[0]); });
}

ActionPtr skewTween(double d, float x, float y, bool relative) {
  return std::make_unique<PropertyTween>(
      d, Values{x, y, 0}, relative ? Goal::By : Goal::To,
      [](const Node& n) {
        return Values{n.skewX(), n.skewY(), 0};
      },
      [](Node& n, const Values& v) {
        n.setSkewX(v[0]);
        n.setSkewY(v[1]);
      });
}

// Adding 0.5 before the cast drops the fraction rounds to the nearest value, so 127.5 becomes 128.
// The clamp has to come before the cast, because converting a float outside the byte's range is
// undefined behaviour.
uint8_t channel(float value) { return static_cast<uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f)); }

ActionPtr colorTween(double d, Values goal, bool relative) {
  // A relative goal may lie outside 0..255, and only the written value is clamped. Red at 100 with
  // a change of 200 aims for 300, so it reaches 255 a little after three quarters of the time and
  // stays there.
  return std::make_unique<PropertyTween>(
      d, goal, relative ? Goal::By : Goal::To,
      [](const Node& n) {
        return Values{static_cast<float>(n.color().r), static_cast<float>(n.color().g),
                      static_cast<float>(n.color().b)};
      },
      [](Node& n, const Values& v) {
        n.setColor(Color3{channel(v[0]), channel(v[1]), channel(v[2])});
      });
}

}  // namespace

ActionPtr moveTo(double duration, Vec2 to) { return positionTween(duration, to, false); }
ActionPtr moveBy(double duration, Vec2 by) { return positionTween(duration, by, true); }
ActionPtr scaleTo(double duration, float scale) { return scaleTween(duration, scale, scale); }
ActionPtr scaleTo(double duration, float sx, float sy) { return scaleTween(duration, sx, sy); }

ActionPtr scaleBy(double duration, float factor) {
  // One factor for both axes keeps their ratio: scales of 1 and 2 with a factor of 0.5 end at 0.5
  // and 1.
  return std::make_unique<PropertyTween>(
      duration, Values{factor, factor, 0}, Goal::Times,
      [](const Node& n) {
        return Values{n.scaleX(), n.scaleY(), 0};
      },
      [](Node& n, const Values& v) { n.setScale(v[0], v[1]); });
}

ActionPtr fadeTo(double duration, uint8_t opacity) {
  return std::make_unique<PropertyTween>(
      duration, Values{static_cast<float>(opacity), 0, 0}, Goal::To,
      [](const Node& n) {
        return Values{static_cast<float>(n.opacity()), 0, 0};
      },
      [](Node& n, const Values& v) { n.setOpacity(channel(v[0])); });
}

// Starts from the current opacity, not from 0, so a node that should appear gradually has to be
// made transparent first.
ActionPtr fadeIn(double duration) { return fadeTo(duration, 255); }
ActionPtr fadeOut(double duration) { return fadeTo(duration, 0); }
ActionPtr rotateTo(double duration, float degrees) { return rotationTween(duration, degrees, false); }
ActionPtr rotateBy(double duration, float degrees) { return rotationTween(duration, degrees, true); }

ActionPtr tintTo(double duration, Color3 color) {
  return colorTween(
      duration, Values{static_cast<float>(color.r), static_cast<float>(color.g), static_cast<float>(color.b)},
      false);
}

ActionPtr tintBy(double duration, int dr, int dg, int db) {
  // The changes are signed and may darken: -50 on a channel at 80 ends at 30.
  return colorTween(duration, Values{static_cast<float>(dr), static_cast<float>(dg), static_cast<float>(db)},
                    true);
}

ActionPtr skewTo(double duration, float skewX, float skewY) {
  return skewTween(duration, skewX, skewY, false);
}
ActionPtr skewBy(double duration, float skewX, float skewY) {
  return skewTween(duration, skewX, skewY, true);
}

}  // namespace engine
