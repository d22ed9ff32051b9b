/*
 * Caches particle descriptions by path and builds emitters from copies of them.
 */
#include "engine/particles/ParticleLibrary.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleFile.h"

namespace engine {

const ParticleDescription* ParticleLibrary::find(const std::string& path) {
  auto found = read_.find(path);
  // A failed reading is stored too, as an empty optional, so it is not tried again.
  if (found == read_.end()) found = read_.emplace(path, loadParticleFile(resources_, path)).first;
  // Map entries stay put, so the pointer outlives later insertions.
  return found->second ? &*found->second : nullptr;
}

std::shared_ptr<ParticleEmitter> ParticleLibrary::emitter(const std::string& path, uint32_t seed) {
  const ParticleDescription* description = find(path);
  auto made = ParticleEmitter::create(description ? *description : ParticleDescription{}, seed);
  made->setName(path);
  return made;
}

}  // namespace engine
