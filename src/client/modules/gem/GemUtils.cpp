/*
 * Works out which parts have a gem that the essence in the bag can raise now. checkGemStone fills
 * the flags through checkPart, and the bag listener it binds calls it again once the essence count
 * differs from the last one.
 */
#include "client/modules/gem/GemUtils.h"

#include "client/config/Config.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/GlobalConfigType.h"
#include "client/modules/bag/BagEvents.h"
#include "client/modules/bag/BagUtils.h"
#include "client/modules/role/RoleInPlay.h"

namespace client {

void GemUtils::checkGemStone(const std::map<int, PartGems>& gems) {
  // The map is kept by address for the listener, so it has to stay alive as long as updates can
  // arrive.
  gems_ = &gems;
  stone_num = BagUtils::getBagGoodsNumByTypeId(ctx_, BagUtils::GEM_STONE_TYPEID);
  if (updateEve.size() == 0) {
    updateEve += globalEventsOf(ctx_).bind(GlobalEventType::GOODS_UPDATE, [this](const int& location) {
      if (location != GlobalConfigType::LOCATION_BAG || gems_ == nullptr) return;
      if (BagUtils::getBagGoodsNumByTypeId(ctx_, BagUtils::GEM_STONE_TYPEID) != stone_num)
        checkGemStone(*gems_);
    });
  }
  const RoleVo* role = roleInPlay(ctx_);
  int level = role ? role->level : 0;
  bool any = false;
  for (int part = 1; part <= kParts; ++part) {
    // open_level never falls from one part to the next, so the first closed part ends the loop.
    if (openLevel(part) > level) break;
    auto found = gems.find(part);
    bool can = checkPart(found == gems.end() ? nullptr : &found->second, part);
    can_upgrade_part[static_cast<std::size_t>(part - 1)] = can;
    any = any || can;
  }
  can_upgrade_main = any;
}

bool GemUtils::checkPart(const PartGems* gems, int part) const {
  if (gems == nullptr) return false;
  for (const auto& [index, gem] : *gems) {
    if (gem.level >= kTopLevel) continue;
    // A level without a table entry costs 1. With a cost of 50 and 20 gathered, 30 essence is
    // enough.
    int cost = configOf(ctx_).Gemstone().upgradeNeed(part, gem.level).value_or(1);
    if (cost - gem.exp <= stone_num) return true;
  }
  return false;
}

void GemUtils::reset() {
  stone_num = 0;
  can_upgrade_main = false;
  can_upgrade_part.fill(false);
}

}  // namespace client
