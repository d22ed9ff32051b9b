/*
 * Overrides the defaults of a gravity-mode description. No emission rate is set, so rate() divides
 * the particle count by the 0.9 s life: 90 particles means 100 per second.
 */
#include "engine/particles/FirePreset.h"

namespace engine {

ParticleDescription fireDescription(int particles) {
  ParticleDescription d;
  d.maxParticles = particles;
  d.blend = ParticleBlend::Additive;
  d.life = 0.9f;
  d.lifeVariance = 0.25f;
  d.angle = 90;
  d.angleVariance = 10;
  d.speed = 34;
  d.speedVariance = 10;
  d.sourceVarianceX = 70;
  d.sourceVarianceY = 4;
  d.startSize = 30;
  d.startSizeVariance = 8;
  d.finishSize = 8;
  d.startColor = {1.0f, 0.62f, 0.18f, 0.85f};
  d.startColorVariance = {0, 0.08f, 0.05f, 0.1f};
  d.finishColor = {0.85f, 0.12f, 0.02f, 0};
  return d;
}

}  // namespace engine
