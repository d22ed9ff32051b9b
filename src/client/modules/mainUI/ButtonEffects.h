#pragma once
// The particle effects that decorate the main screen's buttons: flames on the
// arena, purgatory and smelting buttons, a glow behind the guild button, lava
// on the team-fight button and a fire on the fight button. They stand still
// while another recorded screen lies over the main screen.

#include <functional>

namespace engine {
class Button;
}

namespace client {

class UITools;

// The fight button's fire: the built-in fire with this many particles.
inline constexpr int kFightFireParticles = 23;

// Adds the effects to `buttons` (feature buttons 1 to 12 by number) and `fight`; `onTop` answers
// whether the main screen is the topmost screen.
void addButtonEffects(UITools& tools, const std::function<engine::Button&(int)>& buttons,
                      engine::Button& fight, const std::function<bool()>& onTop);

}  // namespace client
