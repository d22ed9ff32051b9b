#pragma once
// The built-in fire: a file-less emitter of flames that rise from a wide base,
// shrink and fade from yellow-orange to red, with `particles` alive at most.

#include "engine/particles/ParticleDescription.h"

namespace engine {

ParticleDescription fireDescription(int particles);

}  // namespace engine
