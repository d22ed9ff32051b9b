/*
 * Builds one list row from a loaded layout plus widgets made in code, and fills it from a
 * god-equipment entry. setInfo() stores the entry and writes the cell, slot name and text lines;
 * build() later reads the stored entry to find the price and puts the request behind an alert. The
 * same row is refilled with other entries as the page is redrawn, so the text labels come from
 * line(), which makes them on demand and keeps them for reuse.
 */
#include "client/modules/equipFire/EquipSpecialBuildItem.h"

#include "client/ContextPlatform.h"
#include "client/common/Alert.h"
#include "client/config/Config.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/equipFire/EquipFireController.h"
#include "client/modules/role/RoleUtils.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/UITools.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ImageView.h"

namespace client {
namespace {

constexpr int kRed = 6;
constexpr float kTextX = 150;
constexpr float kFirstLineY = -30;
constexpr float kLineStep = 28;

}  // namespace

EquipSpecialBuildItem::EquipSpecialBuildItem(ClientContext& ctx, engine::ScrollView& scroll)
    : ctx_(ctx), parts_(layoutsOf(ctx), kChildren), scroll_(scroll) {
  root_ = parts_.load(kLayout);
  // A panel that does not swallow touches lets a drag begun on the row still scroll the list.
  parts_.child<engine::Widget>(*root_, kPanel)->setSwallowTouches(false);
  button_ = parts_.child<engine::Button>(*root_, kBuild);
  cell_ = std::make_unique<GoodsItem>(ctx);
  cell_->getRoot().setPosition(70, -70);
  root_->addChild(cell_->root, 1);
  subtype_ = engine::Label::create(directorOf(ctx).metrics(), "", 24);
  subtype_->setBitmapFont("fnt/equipfont.fnt");
  subtype_->setPosition(70, -128);
  root_->addChild(subtype_, 1);
  uiToolsOf(ctx).initButtonEvent(*button_, [this](engine::Widget& widget, engine::TouchEventType) {
    if (UITools::isInScroll(scroll_, widget)) build();
  });
}

// Makes labels until `index` exists, so no caller has to check the count first. The height follows
// from the number already made: the third label sits at -30 - 28 * 2 = -86.
engine::Label& EquipSpecialBuildItem::line(std::size_t index) {
  while (texts_.size() <= index) {
    auto label = engine::Label::create(directorOf(ctx_).metrics(), "", kTextSize);
    label->setAnchorPoint({0, 0.5F});
    label->setPosition(kTextX, kFirstLineY - kLineStep * static_cast<float>(texts_.size()));
    root_->addChild(label, 1);
    texts_.push_back(std::move(label));
  }
  return *texts_[index];
}

void EquipSpecialBuildItem::setInfo(const GodEquipVo& entry) {
  info_ = entry;
  std::optional<config::Goods> goods = configOf(ctx_).Goods().record(entry.typeId);
  if (!goods) return;
  cell_->setBaseGoodsInfo(BaseGoods{*goods, {}, 1, static_cast<int>(entry.propArr.size())});
  // A negative subtype becomes 0 before the cast, which would otherwise wrap to a huge index; one
  // past the table's end gives an empty slot name.
  std::size_t subtype = goods->subtype >= 0 ? static_cast<std::size_t>(goods->subtype) : 0;
  subtype_->setString(subtype < GoodsUtils::SubtypeName.size() ? GoodsUtils::SubtypeName[subtype] : "");
  engine::Label& title = line(0);
  title.setString(RoleUtils::formatLevelString(goods->lv) + " " + goods->goods_name);
  title.setFontSize(kNameSize);
  title.setTextColor(ColorUtils::engineColor(goods->color + 1));
  line(1).setString(GoodsUtils::getInstance(ctx_).getBaseGoodsMainPropStr(entry.typeId));
  std::size_t shown = 2;
  for (const std::string& text : entry.propArr) {
    engine::Label& label = line(shown++);
    label.setString(text);
    label.setTextColor(ColorUtils::engineColor(kRed));
  }
  // Blanks labels left from a longer entry: after two god attributes, an entry with one ends at
  // `shown` 3, and texts_[3] is cleared.
  for (std::size_t i = shown; i < texts_.size(); ++i) texts_[i]->setString("");
}

void EquipSpecialBuildItem::build() {
  // Without a price for this level and god type no alert opens, so nothing can be requested.
  std::optional<config::GodGoodsPrice> price = configOf(ctx_).GodGoods().cost(info_.equipLv, info_.godType);
  if (!price) return;
  AlertOptions options;
  options.content =
      fillText(textsOf(ctx_).text("equipFire_lang", "content5").value_or(""), price->prestige, price->smelt);
  // The ids are copied now because setInfo() may refill the row while the alert is open; reading
  // info_ on confirming could then build another item than the one priced.
  options.confirm = [this, typeId = info_.typeId, godType = info_.godType] {
    EquipFireController::getInstance(ctx_).request16013(typeId, godType);
  };
  alertOf(ctx_).showAlert(std::move(options));
}

std::vector<std::string> EquipSpecialBuildItem::lines() const {
  std::vector<std::string> shown;
  for (const auto& label : texts_) shown.push_back(label->text());
  return shown;
}

}  // namespace client
