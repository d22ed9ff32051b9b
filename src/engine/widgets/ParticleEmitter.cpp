/*
 * Simulates and draws short-lived particles. Entering the tree schedules update, which spends
 * emission credit on emit, then moves, ages and erases particles; draw only reads what update
 * left. Randomness is drawn from random_ alone, so the same seed, configuration and steps repeat a
 * run.
 */
#include "engine/widgets/ParticleEmitter.h"

#include <cmath>
#include <numbers>

namespace engine {

std::shared_ptr<ParticleEmitter> ParticleEmitter::create(ParticleConfig config, uint32_t seed) {
  return std::shared_ptr<ParticleEmitter>(new ParticleEmitter(std::move(config), seed));
}

void ParticleEmitter::onEnter() {
  if (updateId_ != 0 && isScheduled(updateId_)) return;
  // The callback holds a weak pointer so that the schedule does not keep the emitter alive; the
  // locked one keeps it alive through removeFromParent in update.
  std::weak_ptr<Node> weak = weak_from_this();
  updateId_ = schedule(
      [weak](double dt) {
        if (auto self = std::static_pointer_cast<ParticleEmitter>(weak.lock())) self->update(dt);
      },
      0);
}

void ParticleEmitter::stopSystem() { active_ = false; }

void ParticleEmitter::resetSystem() {
  active_ = true;
  elapsed_ = 0;
  emitCredit_ = 0;
  particles_.clear();
  markChanged();
}

float ParticleEmitter::spread(float variance) {
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  return variance * unit(random_);
}

void ParticleEmitter::emit() {
  // At the cap the particle is skipped but update still spends its credit, so no burst follows
  // when room appears.
  if (static_cast<int>(particles_.size()) >= config_.maxParticles) return;
  constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
  float angle = (config_.angle + spread(config_.angleVariance)) * kDegrees;
  float speed = config_.speed + spread(config_.speedVariance);
  Particle p;
  p.velocity = Vec2{std::cos(angle) * speed, std::sin(angle) * speed};
  // The floor keeps life above zero, as draw divides by it.
  p.life =
      std::max(0.01, config_.life + static_cast<double>(spread(static_cast<float>(config_.lifeVariance))));
  particles_.push_back(p);
}

void ParticleEmitter::update(double dt) {
  elapsed_ += dt;
  if (active_ && config_.duration >= 0 && elapsed_ >= config_.duration - kTimeEpsilon) active_ = false;
  if (active_) {
    emitCredit_ += dt * config_.emissionRate;
    // The fraction carries over: at 20 per second a step of 0.125 s gives 2.5, so two are emitted
    // and 0.5 stays.
    while (emitCredit_ >= 1) {
      emit();
      emitCredit_ -= 1;
    }
  }
  auto step = static_cast<float>(dt);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity = p.velocity + config_.gravity * step;
    p.position = p.position + p.velocity * step;
  }
  // Erasing at the end of life keeps the blend in draw from running past the end values.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  markChanged();
  if (!active_ && particles_.empty() && autoRemove_) removeFromParent(true);
}

void ParticleEmitter::draw(DrawContext& context) const {
  for (const Particle& p : particles_) {
    float t = static_cast<float>(p.age / p.life);
    float size = config_.startSize + (config_.endSize - config_.startSize) * t;
    auto mix = [t](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a + (b - a) * t); };
    Color4 c{mix(config_.startColor.r, config_.endColor.r), mix(config_.startColor.g, config_.endColor.g),
             mix(config_.startColor.b, config_.endColor.b), mix(config_.startColor.a, config_.endColor.a)};
    RectF rect{p.position.x - size / 2, p.position.y - size / 2, size, size};
    if (config_.texture.empty()) {
      context.add(DrawKind::FilledRect, rect, c);
    } else {
      context.add(DrawKind::Image, rect, c).image = config_.texture;
    }
  }
}

}  // namespace engine
