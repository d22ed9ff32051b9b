#pragma once
// One slot of the paper doll: a frame in the colour of the worn item's
// quality with the item's icon and name, empty when nothing is worn, and the
// slot's "new" mark when the bag holds something better.

#include <functional>
#include <memory>
#include <optional>

#include "client/modules/bag/GoodsRecord.h"
#include "engine/scene/Node.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/WidgetContext.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace client {

class ClientContext;

class EquipSlot {
 public:
  static constexpr float kSize = 96;

  EquipSlot(ClientContext& ctx, int position, std::function<void()> onTap);

  // Shows `item` (nothing: the empty slot with its name).
  void setGoods(const std::optional<GoodsRecord>& item, const char* slotName);
  void addNewSign();
  void removeNewSign();
  bool hasNewSign() const { return mark_ != nullptr; }

  engine::Node& node() const { return *frame_; }
  const std::optional<GoodsRecord>& goods() const { return goods_; }
  std::string caption() const;

 private:
  ClientContext& ctx_;
  std::shared_ptr<engine::ImageView> frame_;
  std::shared_ptr<engine::ImageView> icon_;
  std::shared_ptr<engine::Label> name_;
  std::shared_ptr<engine::Sprite> mark_;
  std::optional<GoodsRecord> goods_;
};

}  // namespace client
