/*
 * Draws one equipment slot as a frame node with the icon, the name and an optional "new" mark as
 * its children. The constructor builds the frame, icon and label once; setGoods then only swaps
 * textures, text and colour. The mark is separate from the goods: setGoods leaves it alone, and it
 * changes only through addNewSign and removeNewSign.
 */
#include "client/modules/figure/EquipSlot.h"

#include "client/ContextPlatform.h"
#include "client/config/Config.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/UITools.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace client {

EquipSlot::EquipSlot(ClientContext& ctx, int position, std::function<void()> onTap) : ctx_(ctx) {
  engine::Resources& resources = directorOf(ctx).resources();
  frame_ = engine::ImageView::create(resources, "commonUI/res/quality_0.png");
  frame_->setName("equip" + std::to_string(position));
  frame_->setContentSize({kSize, kSize});
  icon_ = engine::ImageView::create(resources);
  // Leaves a border of 8 on each side, an icon of 80 centred in the frame of 96.
  icon_->setContentSize({kSize - 16, kSize - 16});
  icon_->setPosition(kSize / 2, kSize / 2);
  frame_->addChild(icon_);
  name_ = engine::Label::create(directorOf(ctx).metrics(), "", 18);
  name_->setName("name");
  name_->setPosition(kSize / 2, kSize / 2);
  frame_->addChild(name_, 1);
  uiToolsOf(ctx).initButtonEvent2(*frame_,
                                  [onTap = std::move(onTap)](engine::Widget&, engine::TouchEventType) {
                                    if (onTap) onTap();
                                  });
}

void EquipSlot::setGoods(const std::optional<GoodsRecord>& item, const char* slotName) {
  goods_ = item;
  if (!item) {
    frame_->loadTexture("commonUI/res/quality_0.png");
    // The icon is only hidden and keeps its last texture, so the filled path has to load the new
    // one and show it again.
    icon_->setVisible(false);
    name_->setString(slotName);
    name_->setTextColor(ColorUtils::engineColor(8));
    return;
  }
  int quality = item->color;
  frame_->loadTexture("commonUI/res/quality_" + std::to_string(quality) + ".png");
  icon_->loadTexture(configOf(ctx_).Goods().iconPath(item->type_id));
  icon_->setVisible(true);
  name_->setString(configOf(ctx_).Goods().name(item->type_id));
  // Colour numbers run one ahead of qualities: quality 3 takes quality_3.png and colour 4.
  name_->setTextColor(ColorUtils::engineColor(quality + 1));
}

std::string EquipSlot::caption() const { return name_->text(); }

void EquipSlot::addNewSign() {
  // A second call keeps the mark already there, so repeated checks don't stack sprites.
  if (mark_) return;
  mark_ = engine::Sprite::create(directorOf(ctx_).resources(), "bag/res/new.png");
  // Gives the mark a visible size when its texture reports no width.
  if (mark_->contentSize().width <= 0) mark_->setContentSize({30, 30});
  mark_->setAnchorPoint({1, 1});
  mark_->setPosition(kSize, kSize);
  frame_->addChild(mark_, 2);
}

void EquipSlot::removeNewSign() {
  if (!mark_) return;
  mark_->removeFromParent();
  mark_.reset();
}

}  // namespace client
