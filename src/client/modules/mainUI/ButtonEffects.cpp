#include "client/modules/mainUI/ButtonEffects.h"

#include "client/utils/UITools.h"
#include "engine/particles/FirePreset.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/widgets/Button.h"

namespace client {
namespace {

struct Placement {
  int button;
  const char* file;
  float x, y;  // in the button's space; the titles sit in the middle, the name plates at the bottom
  int depth;   // below 0: behind the button
};

// Flames rise from the top edges, the glow spreads from behind the guild button, the lava pools in the
// team-fight button's bottom corners.
constexpr Placement kPlacements[] = {
    {1, "effect/ps/fire3.plist", 85, 102, 3},  {2, "effect/ps/fire2.plist", 85, 102, 3},
    {4, "effect/ps/fire1.plist", 30, 104, 3},  {4, "effect/ps/fire1.plist", 85, 108, 3},
    {4, "effect/ps/fire1.plist", 140, 104, 3}, {5, "effect/ps/back1.plist", 85, 60, -1},
    {6, "effect/ps/lava.plist", 22, 14, 3},    {6, "effect/ps/lava.plist", 148, 14, 3},
};

// The fire stands on the fight button's top edge, clear of its title.
constexpr float kFightFireX = 110, kFightFireY = 100;

}  // namespace

void addButtonEffects(UITools& tools, const std::function<engine::Button&(int)>& buttons,
                      engine::Button& fight, const std::function<bool()>& onTop) {
  uint32_t seed = 1;
  for (const Placement& place : kPlacements) {
    auto emitter = tools.createParticle(place.file, seed++);
    emitter->setPosition(place.x, place.y);
    emitter->setShownTest(onTop);
    buttons(place.button).addChild(emitter, place.depth);
  }
  auto fire = engine::ParticleEmitter::create(engine::fireDescription(kFightFireParticles), seed);
  fire->setName("fightFire");
  fire->setPosition(kFightFireX, kFightFireY);
  fire->setShownTest(onTop);
  fight.addChild(fire, 3);
}

}  // namespace client
