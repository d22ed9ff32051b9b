// Particle files can arrive in resource updates: any bytes given to the
// particle reader must give a description within its bounds or a reason,
// and an emitter of that description must run a few steps without harm.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view xml(reinterpret_cast<const char*>(data), size);
  engine::ParticleFileResult result = engine::parseParticleFile(xml);
  if (!result.description) {
    if (result.error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  if (result.description->maxParticles > engine::kMostParticles) std::abort();
  auto emitter = engine::ParticleEmitter::create(*result.description);
  for (int step = 0; step < 8; ++step) emitter->update(0.25);
  if (emitter->particleCount() > static_cast<std::size_t>(engine::kMostParticles)) std::abort();
  return 0;
}
