#pragma once
// The gem rules the client checks by itself: the role level at which each equipment part opens its gems,
// the essence held, and the flags that say where a gem can be raised now (the badges of the character
// screen's gem button, the bottom menu and the gem screen's parts). One per gem controller.

#include <array>
#include <map>

#include "client/core/event/EventBinding.h"

namespace client {

class ClientContext;

// One gem: its level (0 not opened) and the experience gathered towards the next.
struct GemEntry {
  int level = 0;
  int exp = 0;
};
// The gems of one part by index 1 to 3.
using PartGems = std::map<int, GemEntry>;

class GemUtils {
 public:
  static constexpr int kParts = 10;
  static constexpr int kTopLevel = 10;
  // The role level at which part 1 to 10 opens.
  static constexpr std::array<int, kParts> open_level = {0, 0, 10, 20, 30, 40, 50, 60, 70, 80};
  static int openLevel(int part) { return part >= 1 && part <= kParts ? open_level[part - 1] : 0; }

  explicit GemUtils(ClientContext& ctx) : ctx_(ctx) {}

  // Recounts the essence and recomputes the flags of the open parts from `gems` (by part); binds the bag's
  // update once, so that a changed essence count recomputes them again.
  void checkGemStone(const std::map<int, PartGems>& gems);
  // True when some gem of `part` below the top level can take its next level with the essence held.
  bool checkPart(const PartGems* gems, int part) const;
  // Every flag false again, the essence uncounted (a logout).
  void reset();

  int stone_num = 0;
  bool can_upgrade_main = false;
  // can_upgrade_part1 .. can_upgrade_part10.
  std::array<bool, kParts> can_upgrade_part{};
  bool canUpgradePart(int part) const { return part >= 1 && part <= kParts && can_upgrade_part[part - 1]; }

 private:
  ClientContext& ctx_;
  const std::map<int, PartGems>* gems_ = nullptr;
  EventBindings updateEve;
};

}  // namespace client
