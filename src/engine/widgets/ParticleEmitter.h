#pragma once
// A particle emitter: emits particles at a rate for a duration (or for ever)
// that drift with a speed and gravity and fade over their life. Drawn as small
// filled squares of the texture's colour. Randomness comes from the seed given.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

struct ParticleConfig {
  double duration = -1;      // seconds of emission; -1 = for ever
  double emissionRate = 20;  // particles per second
  double life = 1.0;         // seconds
  double lifeVariance = 0;
  float speed = 50, speedVariance = 10;
  float angle = 90, angleVariance = 30;  // degrees, 90 = up
  Vec2 gravity;
  float startSize = 8, endSize = 2;
  Color4 startColor{255, 255, 255, 255};
  Color4 endColor{255, 255, 255, 0};
  std::string texture;  // image path (drawn as the particle picture when given)
  int maxParticles = 200;
};

class ParticleEmitter : public Node {
 public:
  static std::shared_ptr<ParticleEmitter> create(ParticleConfig config, uint32_t seed = 1);
  // Stops emitting; live particles finish their lives.
  void stopSystem();
  void resetSystem();
  bool isActive() const { return active_; }
  std::size_t particleCount() const { return particles_.size(); }
  // Removes the emitter from its parent once it stopped and its last particle died.
  void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
  // Advances the particles (scheduled every pass while running).
  void update(double dt);
  void draw(DrawContext& context) const override;

 protected:
  ParticleEmitter(ParticleConfig config, uint32_t seed) : config_(std::move(config)), random_(seed) {}
  void onEnter() override;

 private:
  struct Particle {
    Vec2 position, velocity;
    double age = 0, life = 1;
  };
  void emit();
  float spread(float variance);
  ParticleConfig config_;
  std::mt19937 random_;
  std::vector<Particle> particles_;
  double elapsed_ = 0, emitCredit_ = 0;
  bool active_ = true;
  bool autoRemove_ = false;
  ScheduleId updateId_ = 0;
};

}  // namespace engine
