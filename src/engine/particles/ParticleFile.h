#pragma once
// Particle files: an XML property list whose top dictionary names an
// emitter's settings (maxParticles, duration, emitterType, angle, speed,
// gravityx, particleLifespan, startParticleSize, startColorRed, ...,
// blendFuncDestination, textureFileName). Keys it does not know are skipped.
// A file that cannot be read as such (not a property list, a value that is
// not a number, no particle count or life) gives nothing and a reason.

#include <optional>
#include <string>
#include <string_view>

#include "engine/particles/ParticleDescription.h"

namespace engine {

class Resources;

// The most particles one emitter keeps alive; a file asking more is held to it.
inline constexpr int kMostParticles = 500;

struct ParticleFileResult {
  std::optional<ParticleDescription> description;
  std::string error;  // why there is no description
};

ParticleFileResult parseParticleFile(std::string_view xml);

// Reads the particle file at `path` through `resources`. A texture is looked for beside the file,
// then as a path of its own; one that is not there leaves the particles as dots. A missing or
// malformed file prints one console line and gives nothing.
std::optional<ParticleDescription> loadParticleFile(Resources& resources, const std::string& path);

}  // namespace engine
