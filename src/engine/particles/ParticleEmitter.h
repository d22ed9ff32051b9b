#pragma once
// A node that emits particles as its description says and draws them in its
// own space: the picture of the description's texture, or without one soft
// round dots of the particles' colours (the white dot picture kSoftDot tinted;
// where that is missing, the flat theme's round dot). Randomness comes from the emitter's own
// seed, so the same emitter stepped the same way draws the same frames.
//
// An emitter steps only while it is shown: visible with all its parents, near
// the screen, and (when given) while its shown-test answers true, so an
// emitter under a covering screen costs neither steps nor redraws.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/particles/ParticleDescription.h"
#include "engine/scene/Node.h"

namespace engine {

// A small generator of our own (xorshift), the same on every platform.
class ParticleRandom {
 public:
  explicit ParticleRandom(uint32_t seed) : state_(seed == 0 ? 0x9e3779b9u : seed) {}
  // A number in [-1, 1).
  float spread() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
  }

 private:
  uint32_t state_;
};

class ParticleEmitter : public Node {
 public:
  // A white dot whose light fades from its middle to its rim.
  static constexpr const char* kSoftDot = "effect/ps/dot.png";

  static std::shared_ptr<ParticleEmitter> create(ParticleDescription description, uint32_t seed = 1);

  // Stops emitting; live particles finish their lives.
  void stopSystem();
  // Starts afresh: no particles, emitting for the whole duration again.
  void resetSystem();
  bool isActive() const { return active_; }
  std::size_t particleCount() const { return particles_.size(); }
  const ParticleDescription& description() const { return description_; }
  // Removes the emitter from its parent once it stopped and its last particle died.
  void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
  // While `shown` answers false the emitter stands still and draws nothing.
  void setShownTest(std::function<bool()> shown) { shownTest_ = std::move(shown); }
  // Whether the emitter steps now (see above).
  bool isShown() const;

  // Advances the particles by `dt` seconds (scheduled 12.5 times a second while running and shown).
  void update(double dt);
  void draw(DrawContext& context) const override;

 protected:
  ParticleEmitter(ParticleDescription description, uint32_t seed);
  void onEnter() override;

 private:
  struct Particle {
    Vec2 position;
    ColorF color, colorStep;  // colour, and its change per second
    float size = 0, sizeStep = 0;
    float rotation = 0, rotationStep = 0;
    float timeToLive = 0;
    // Gravity mode.
    Vec2 velocity;
    float radialAcceleration = 0, tangentialAcceleration = 0;
    // Radius mode.
    float angle = 0, angleStep = 0;  // radians
    float radius = 0, radiusStep = 0;
  };
  void emit();
  void stepParticle(Particle& p, float dt) const;
  void drawDot(DrawContext& context, const Particle& p) const;
  void drawPicture(DrawContext& context, const Particle& p) const;
  float vary(float base, float variance) { return base + variance * random_.spread(); }

  ParticleDescription description_;
  ParticleRandom random_;
  std::vector<Particle> particles_;
  std::function<bool()> shownTest_;
  double elapsed_ = 0, emitCredit_ = 0;
  bool active_ = true;
  bool autoRemove_ = false;
  ScheduleId updateId_ = 0;
};

}  // namespace engine
