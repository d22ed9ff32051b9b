#pragma once
// What a place of the world boss's damage ranking earns: prestige (item 1002)
// and gem stones (item 63001); the last blow has a reward of its own. A
// reward shows in the item cell, with its count.

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace client {

class ClientContext;
class GoodsItem;

struct WorldBossReward {
  int prestige = 0;
  int stones = 0;
};

inline constexpr int kPrestigeItem = 1002;
inline constexpr int kGemStoneItem = 63001;

// The reward of damage place `place` (1 the best).
WorldBossReward rewardOfPlace(int place);
// The reward of the player who deals the last blow.
inline constexpr WorldBossReward kLastBlowReward{200, 160};

// The item cell of a reward.
class WorldBossRewardCell {
 public:
  explicit WorldBossRewardCell(ClientContext& ctx);
  ~WorldBossRewardCell();

  // Shows `count` of catalogue item `goodsId`; an id without a row shows the count alone.
  void setGoods(int goodsId, int count);
  engine::Node& node() const;
  int goodsId() const { return goodsId_; }
  std::string countText() const;

 private:
  ClientContext& ctx_;
  std::unique_ptr<GoodsItem> cell_;
  int goodsId_ = 0;
};

}  // namespace client
