/*
 * Looks up the reward of a ranking place in a table of bands and shows reward items with their
 * counts in an item cell.
 */
#include "client/modules/worldBoss/WorldBossReward.h"

#include "client/config/Config.h"
#include "client/modules/bag/GoodsItem.h"

namespace client {

WorldBossReward rewardOfPlace(int place) {
  struct Band {
    int last;
    WorldBossReward reward;
  };
  // The bands must stay in ascending order, since the first one whose last place is not below the
  // given place wins. Place 4 passes 1, 2 and 3 and takes the band up to 5, 180 and 140; place 51
  // passes them all and gets 30 and 20.
  static constexpr Band kBands[] = {{1, {240, 200}},  {2, {220, 180}}, {3, {200, 160}}, {5, {180, 140}},
                                    {10, {150, 100}}, {20, {100, 80}}, {50, {50, 50}}};
  for (const Band& band : kBands) {
    if (place <= band.last) return band.reward;
  }
  return {30, 20};
}

WorldBossRewardCell::WorldBossRewardCell(ClientContext& ctx)
    : ctx_(ctx), cell_(std::make_unique<GoodsItem>(ctx)) {}

WorldBossRewardCell::~WorldBossRewardCell() = default;

void WorldBossRewardCell::setGoods(int goodsId, int count) {
  goodsId_ = goodsId;
  const config::Goods* row = configOf(ctx_).Goods().row(goodsId);
  cell_->setBaseGoodsInfo(row != nullptr ? std::optional<BaseGoods>(BaseGoods{*row, count, 0, 0})
                                         : std::nullopt);
  // Without a catalogue row there is no BaseGoods to carry the count, so it is set separately.
  if (row == nullptr) cell_->setGoodsNum(count);
}

engine::Node& WorldBossRewardCell::node() const { return cell_->getRoot(); }

std::string WorldBossRewardCell::countText() const { return cell_->goodNumTxt->text(); }

}  // namespace client
