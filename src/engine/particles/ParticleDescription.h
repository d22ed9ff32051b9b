#pragma once
// What a particle emitter makes: how many particles live at once, for how
// long it emits, how each particle starts (life, speed, angle, size, colour,
// spin, each with a variance: the value drawn is base + variance x a number in
// [-1, 1)) and how it moves. Gravity mode: particles fly off at their angle and
// speed, pulled by gravity and by radial and tangential accelerations about the
// emitter. Radius mode: particles circle the emitter from their start radius
// towards their end radius. A particle file (ParticleFile.h) fills this in.

#include <string>

namespace engine {

enum class EmitterMode { Gravity, Radius };
// Additive particles brighten what is under them; the renderer draws with
// alpha blending only, so additive dots are drawn with a lighter core.
enum class ParticleBlend { Alpha, Additive };

struct ColorF {
  float r = 1, g = 1, b = 1, a = 1;
};

struct ParticleDescription {
  int maxParticles = 0;
  float duration = -1;      // seconds of emission; -1 = for ever
  float emissionRate = -1;  // particles per second; -1 = maxParticles / life
  EmitterMode mode = EmitterMode::Gravity;
  ParticleBlend blend = ParticleBlend::Alpha;

  float life = 1, lifeVariance = 0;                // seconds
  float angle = 90, angleVariance = 0;             // degrees, 0 = right, 90 = up
  float sourceVarianceX = 0, sourceVarianceY = 0;  // start point spread about the emitter
  float startSize = 8, startSizeVariance = 0;
  float finishSize = -1, finishSizeVariance = 0;  // -1 = the start size
  ColorF startColor, startColorVariance{0, 0, 0, 0};
  ColorF finishColor{1, 1, 1, 0}, finishColorVariance{0, 0, 0, 0};
  float rotationStart = 0, rotationStartVariance = 0;  // degrees, textured particles only
  float rotationEnd = 0, rotationEndVariance = 0;

  // Gravity mode.
  float speed = 0, speedVariance = 0;
  float gravityX = 0, gravityY = 0;
  float radialAcceleration = 0, radialAccelerationVariance = 0;
  float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;

  // Radius mode.
  float startRadius = 0, startRadiusVariance = 0;
  float endRadius = 0, endRadiusVariance = 0;
  float rotatePerSecond = 0, rotatePerSecondVariance = 0;  // degrees

  std::string texture;  // image path; empty = soft round dots

  // Particles per second this description emits.
  float rate() const {
    if (emissionRate >= 0) return emissionRate;
    return life > 0 ? static_cast<float>(maxParticles) / life : 0;
  }
};

}  // namespace engine
