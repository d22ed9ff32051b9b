#pragma once
// A small item cell for the equipment screens: the quality frame, the icon and
// the level, or the empty-slot picture. Taps go to one callback.

#include <functional>
#include <memory>

#include "client/modules/bag/GoodsVo.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"

namespace client {

class ClientContext;

class EquipCell {
 public:
  static constexpr float kSize = 96;

  explicit EquipCell(ClientContext& ctx);

  // Draws `item`; none shows the empty slot.
  void setGoodsInfo(const GoodsPtr& item);
  // -1 shows the empty-slot picture (and forgets the item).
  void setGoodsImg(int iconId);
  void setClickFun(std::function<void()> onTap) { onTap_ = std::move(onTap); }
  const GoodsPtr& getGoodsInfo() const { return item_; }
  engine::NodePtr getRoot() const { return frame_; }
  const std::string& levelText() const { return level_->text(); }

 private:
  ClientContext& ctx_;
  std::shared_ptr<engine::ImageView> frame_;
  std::shared_ptr<engine::ImageView> icon_;
  std::shared_ptr<engine::Label> level_;
  std::shared_ptr<engine::Label> strength_;
  GoodsPtr item_;
  std::function<void()> onTap_;
};

}  // namespace client
