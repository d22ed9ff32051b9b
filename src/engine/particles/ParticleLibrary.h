#pragma once
// The particle files of a run, each read once: screens that make the same
// effect again (a boss flame at every boss fight) share one reading, and a
// missing or malformed file is told on the console once.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/particles/ParticleDescription.h"

namespace engine {

class ParticleEmitter;
class Resources;

class ParticleLibrary {
 public:
  explicit ParticleLibrary(Resources& resources) : resources_(resources) {}

  // The description in the file at `path`; nullptr when it is missing or malformed.
  const ParticleDescription* find(const std::string& path);
  // An emitter of that file, named after it; it emits nothing when the file could not be read.
  std::shared_ptr<ParticleEmitter> emitter(const std::string& path, uint32_t seed = 1);

 private:
  Resources& resources_;
  std::map<std::string, std::optional<ParticleDescription>, std::less<>> read_;
};

}  // namespace engine
