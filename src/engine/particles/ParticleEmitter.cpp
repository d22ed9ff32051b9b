/*
 * Creates, moves and draws the particles of one emitter, in coordinates relative to the emitter.
 * onEnter schedules a fixed step, and update() then emits new particles, moves all of them, drops
 * the dead ones and asks for a redraw. emit() draws every random value at birth and stores changes
 * per second, so stepParticle only has to add them up. draw() reads the particles without changing
 * them.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/particles/ParticleFile.h"  // kMostParticles
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;
// Particles move 12.5 times a second: smooth enough for flames and glows, and each step redraws their
// boxes, so fewer steps keep a screen of effects cheap.
constexpr double kStepSeconds = 0.08;
// How far past the screen's edge an emitter may stand and still step (its particles fly in).
constexpr float kOffScreenMargin = 200;
// How much an additive particle's colour is lightened towards white (its light adds up where it overlaps).
constexpr float kAdditiveLight = 0.4f;

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Change per second that leads from one colour to the other within `life`, which must be above
// zero; emit() makes sure of that.
ColorF steps(const ColorF& from, const ColorF& to, float life) {
  return {(to.r - from.r) / life, (to.g - from.g) / life, (to.b - from.b) / life, (to.a - from.a) / life};
}

// Clamped before rounding, so the result fits a byte: 0.5 gives 128 and 1.7 gives 255.
uint8_t byteOf(float unit) { return static_cast<uint8_t>(std::lround(clamp01(unit) * 255)); }

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleDescription description, uint32_t seed)
    : description_(std::move(description)), random_(seed) {
  // Must come before the reserve: a negative count cast to size_t would be enormous. With 0 the
  // emitter never emits.
  description_.maxParticles = std::clamp(description_.maxParticles, 0, kMostParticles);
  particles_.reserve(static_cast<std::size_t>(description_.maxParticles));
}

std::shared_ptr<ParticleEmitter> ParticleEmitter::create(ParticleDescription description, uint32_t seed) {
  return std::shared_ptr<ParticleEmitter>(new ParticleEmitter(std::move(description), seed));
}

void ParticleEmitter::onEnter() {
  // Entering again while the step is still scheduled must not add a second one, or the particles
  // would move at double speed.
  if (updateId_ != 0 && isScheduled(updateId_)) return;
  // The callback holds the emitter weakly, so the schedule does not keep it alive.
  std::weak_ptr<Node> weak = weak_from_this();
  updateId_ = schedule(
      [weak](double dt) {
        if (auto self = std::static_pointer_cast<ParticleEmitter>(weak.lock())) {
          // While not shown the emitter stands still: particles freeze and elapsed_ does not
          // advance, so a limited duration does not run out off screen.
          if (self->isShown()) self->update(dt);
        }
      },
      kStepSeconds);
}

bool ParticleEmitter::isShown() const {
  if (!isRunning() || !isVisibleInTree()) return false;
  Vec2 at = convertToWorldSpace({0, 0});
  if (at.x < -kOffScreenMargin || at.y < -kOffScreenMargin || at.x > kDesignSize.width + kOffScreenMargin ||
      at.y > kDesignSize.height + kOffScreenMargin)
    return false;
  return !shownTest_ || shownTest_();
}

// Ends emission only; live particles play out in update().
void ParticleEmitter::stopSystem() { active_ = false; }

void ParticleEmitter::resetSystem() {
  active_ = true;
  elapsed_ = 0;
  emitCredit_ = 0;
  // Asked before the clear, because afterwards nothing would tell that there were dots to wipe off
  // the screen.
  if (!particles_.empty()) markChanged();
  particles_.clear();
}

void ParticleEmitter::emit() {
  const ParticleDescription& d = description_;
  Particle p;
  p.timeToLive = vary(d.life, d.lifeVariance);
  // Written as a negation so that NaN is dropped too. The steps below divide by this value.
  if (!(p.timeToLive > 0)) return;
  p.position = Vec2{vary(0, d.sourceVarianceX), vary(0, d.sourceVarianceY)};
  ColorF start{clamp01(vary(d.startColor.r, d.startColorVariance.r)),
               clamp01(vary(d.startColor.g, d.startColorVariance.g)),
               clamp01(vary(d.startColor.b, d.startColorVariance.b)),
               clamp01(vary(d.startColor.a, d.startColorVariance.a))};
  ColorF end{clamp01(vary(d.finishColor.r, d.finishColorVariance.r)),
             clamp01(vary(d.finishColor.g, d.finishColorVariance.g)),
             clamp01(vary(d.finishColor.b, d.finishColorVariance.b)),
             clamp01(vary(d.finishColor.a, d.finishColorVariance.a))};
  p.color = start;
  p.colorStep = steps(start, end, p.timeToLive);
  p.size = std::max(0.0f, vary(d.startSize, d.startSizeVariance));
  // A negative finish size means that the particle keeps its start size, so the step is 0.
  float endSize = d.finishSize < 0 ? p.size : std::max(0.0f, vary(d.finishSize, d.finishSizeVariance));
  p.sizeStep = (endSize - p.size) / p.timeToLive;
  p.rotation = vary(d.rotationStart, d.rotationStartVariance);
  p.rotationStep = (vary(d.rotationEnd, d.rotationEndVariance) - p.rotation) / p.timeToLive;
  float angle = vary(d.angle, d.angleVariance) * kRadiansPerDegree;
  if (d.mode == EmitterMode::Gravity) {
    float speed = vary(d.speed, d.speedVariance);
    p.velocity = Vec2{std::cos(angle) * speed, std::sin(angle) * speed};
    p.radialAcceleration = vary(d.radialAcceleration, d.radialAccelerationVariance);
    p.tangentialAcceleration = vary(d.tangentialAcceleration, d.tangentialAccelerationVariance);
  } else {
    p.radius = vary(d.startRadius, d.startRadiusVariance);
    p.radiusStep = (vary(d.endRadius, d.endRadiusVariance) - p.radius) / p.timeToLive;
    p.angle = angle;
    p.angleStep = vary(d.rotatePerSecond, d.rotatePerSecondVariance) * kRadiansPerDegree;
    // Replaces the position drawn from the source variances, which therefore has no effect in
    // radius mode.
    p.position = Vec2{std::cos(angle) * p.radius, std::sin(angle) * p.radius};
  }
  particles_.push_back(p);
}

void ParticleEmitter::stepParticle(Particle& p, float dt) const {
  const ParticleDescription& d = description_;
  if (d.mode == EmitterMode::Gravity) {
    Vec2 radial;
    float length = std::hypot(p.position.x, p.position.y);
    // At the very centre there is no direction, and the guard avoids a division by zero.
    if (length > 0) radial = p.position * (1.0f / length);
    // The radial direction turned a quarter counter-clockwise: (1, 0) gives (0, 1).
    Vec2 tangential{-radial.y, radial.x};
    Vec2 acceleration =
        radial * p.radialAcceleration + tangential * p.tangentialAcceleration + Vec2{d.gravityX, d.gravityY};
    // The velocity changes first, and the new one moves the particle within the same step.
    p.velocity = p.velocity + acceleration * dt;
    p.position = p.position + p.velocity * dt;
  } else {
    p.angle += p.angleStep * dt;
    p.radius += p.radiusStep * dt;
    p.position = Vec2{std::cos(p.angle) * p.radius, std::sin(p.angle) * p.radius};
  }
  p.color = ColorF{clamp01(p.color.r + p.colorStep.r * dt), clamp01(p.color.g + p.colorStep.g * dt),
                   clamp01(p.color.b + p.colorStep.b * dt), clamp01(p.color.a + p.colorStep.a * dt)};
  p.size = std::max(0.0f, p.size + p.sizeStep * dt);
  p.rotation += p.rotationStep * dt;
  p.timeToLive -= dt;
}

void ParticleEmitter::update(double dt) {
  const bool hadParticles = !particles_.empty();
  elapsed_ += dt;
  // Checked before emitting, so the step that reaches the duration emits nothing more. The epsilon
  // allows for rounding in the summed steps.
  if (active_ && description_.duration >= 0 && elapsed_ >= description_.duration - kTimeEpsilon)
    active_ = false;
  const auto most = static_cast<std::size_t>(description_.maxParticles);
  if (active_ && most > 0) {
    // Fractions carry over between steps. At 10 per second a step of 0.08 s earns 0.8: the first
    // step emits nothing, the second reaches 1.6, emits one and keeps 0.6.
    emitCredit_ += dt * description_.rate();
    while (emitCredit_ >= 1 && particles_.size() < most) {
      emit();
      // Spent even if emit() dropped the particle, so the loop ends even when every life drawn is
      // zero or less.
      emitCredit_ -= 1;
    }
    emitCredit_ = std::min(emitCredit_, 1.0);  // a full emitter does not save up a burst
  }
  const auto step = static_cast<float>(dt);
  for (Particle& p : particles_) stepParticle(p, step);
  std::erase_if(particles_, [](const Particle& p) { return p.timeToLive <= 0; });
  // The state before the step counts as well, so the last particle's death still triggers a
  // redraw.
  if (hadParticles || !particles_.empty()) markChanged();
  // Comes last because the parent may let go of the emitter here; the scheduled callback holds a
  // shared pointer until update() returns.
  if (!active_ && particles_.empty() && autoRemove_) removeFromParent(true);
}

void ParticleEmitter::draw(DrawContext& context) const {
  if (shownTest_ && !shownTest_()) return;
  for (const Particle& p : particles_) {
    if (p.size < 0.5f || p.color.a <= 0) continue;
    if (description_.texture.empty()) {
      drawDot(context, p);
    } else {
      drawPicture(context, p);
    }
  }
}

void ParticleEmitter::drawDot(DrawContext& context, const Particle& p) const {
  const float light = description_.blend == ParticleBlend::Additive ? kAdditiveLight : 0;
  // Moves a channel 40% of the way to white for additive particles: 0 becomes 0.4, or byte 102,
  // while 1 stays 1. Alpha is not lightened.
  auto lit = [light](float c) { return byteOf(c + (1 - c) * light); };
  Color4 colour{lit(p.color.r), lit(p.color.g), lit(p.color.b), byteOf(p.color.a)};
  const float half = p.size / 2;
  DrawCommand& command =
      context.add(DrawKind::Image, RectF{p.position.x - half, p.position.y - half, p.size, p.size}, colour);
  context.list.setImage(command, kSoftDot);
  command.art.role = ArtRole::Dot;
}

void ParticleEmitter::drawPicture(DrawContext& context, const Particle& p) const {
  const float turn = p.rotation * kRadiansPerDegree, c = std::cos(turn), s = std::sin(turn);
  // A copy, so that one particle's turn does not carry over to the next.
  DrawContext turned = context;
  // Puts the origin at the particle's centre, so the box below, drawn around (0, 0), turns about
  // its middle.
  turned.transform = multiply(context.transform, Affine{c, -s, s, c, p.position.x, p.position.y});
  const float half = p.size / 2;
  Color4 colour{byteOf(p.color.r), byteOf(p.color.g), byteOf(p.color.b), byteOf(p.color.a)};
  DrawCommand& command = turned.add(DrawKind::Image, RectF{-half, -half, p.size, p.size}, colour);
  context.list.setImage(command, description_.texture);
  command.art.role = ArtRole::Dot;
}

}  // namespace engine
