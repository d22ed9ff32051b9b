#include "client/modules/worldBoss/WorldBossReward.h"

#include "client/ClientContext.h"
#include "client/config/Config.h"
#include "client/utils/ColorUtils.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"

namespace client {

WorldBossReward rewardOfPlace(int place) {
  struct Band {
    int last;
    WorldBossReward reward;
  };
  static constexpr Band kBands[] = {{1, {240, 200}},  {2, {220, 180}}, {3, {200, 160}}, {5, {180, 140}},
                                    {10, {150, 100}}, {20, {100, 80}}, {50, {50, 50}}};
  for (const Band& band : kBands) {
    if (place <= band.last) return band.reward;
  }
  return {30, 20};
}

WorldBossRewardCell::WorldBossRewardCell(ClientContext& ctx) : ctx_(ctx) {
  engine::Resources& resources = ctx.director().resources();
  frame_ = engine::ImageView::create(resources, "commonUI/res/quality_0.png");
  frame_->setContentSize({kSize, kSize});
  frame_->setAnchorPoint({0.5f, 0.5f});
  icon_ = engine::ImageView::create(resources);
  icon_->setContentSize({kSize - 14, kSize - 14});
  icon_->setPosition(kSize / 2, kSize / 2);
  frame_->addChild(icon_);
  name_ = engine::Label::create(ctx.director().metrics(), "", 16);
  name_->setPosition(kSize / 2, kSize / 2 + 8);
  frame_->addChild(name_, 1);
  count_ = engine::Label::create(ctx.director().metrics(), "", 18);
  count_->setAnchorPoint({1, 0});
  count_->setPosition(kSize - 6, 4);
  count_->enableOutline({0, 0, 0}, 2);
  frame_->addChild(count_, 2);
}

void WorldBossRewardCell::setGoods(int goodsId, int count) {
  goodsId_ = goodsId;
  const config::Goods* row = ctx_.config().Goods().row(goodsId);
  const int quality = row != nullptr ? row->color : 0;
  frame_->loadTexture("commonUI/res/quality_" + std::to_string(quality) + ".png");
  icon_->setVisible(row != nullptr);
  if (row != nullptr) icon_->loadTexture(ctx_.config().Goods().iconPath(goodsId));
  name_->setString(row != nullptr ? row->goods_name : "");
  name_->setTextColor(ColorUtils::engineColor(quality + 1));
  count_->setString(std::to_string(count));
}

std::string WorldBossRewardCell::countText() const { return count_->text(); }

}  // namespace client
