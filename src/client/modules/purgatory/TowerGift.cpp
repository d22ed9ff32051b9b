/*
 * Lists a tower's star gifts and sends the claims. Rows are pooled: rowAt builds them when first
 * needed, and initView refills them for a new gift map and hides the surplus. refresh stores the
 * gift in its row, and tapClaim later reads it from there, so the button acts on what the row was
 * last filled with. onEnter shows the screen and updates the star title, while the rows come from
 * initView.
 */
#include "client/modules/purgatory/TowerGift.h"

#include <algorithm>

#include "client/config/Config.h"
#include "client/language/TextFormat.h"
#include "client/modules/bag/GoodsItem.h"
#include "client/modules/purgatory/PurgatoryController.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/RichLabel.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace client {

TowerGift::TowerGift(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  addToUiUpGroup(loadLayout(kLayout), 1);
  root()->setVisible(false);
  uiToolsOf(ctx).initButtonEvent(*child<engine::Widget>(kClose),
                                 [this](engine::Widget&, engine::TouchEventType) { onExit(); });
}

void TowerGift::onEnter() {
  root()->setVisible(true);
  const TowerVo tower = PurgatoryController::getInstance(ctx()).getNowTowerInfo();
  child<engine::Label>(kTitle)->setString(fillText("当前累计星数:%d", tower.nowMaxStar));
}

// Returns row index, building missing ones up to it. A later call that adds rows may move them, so
// the reference should not be kept.
TowerGiftItem& TowerGift::rowAt(std::size_t index) {
  while (rows_.size() <= index) {
    const std::size_t at = rows_.size();
    TowerGiftItem row;
    row.node = loadPart(kItemLayout);
    child<engine::ScrollView>(kScroll)->addContentChild(row.node);
    RichLabelOptions options;
    options.dimensions = {kContentsWidth, 0};
    row.contents = uiToolsOf(ctx()).createRichLabel(options);
    row.contents->setPosition(140 + kContentsWidth / 2, 90);
    child<engine::Node>(*row.node, kPanel)->addChild(row.contents);
    row.cell = std::make_shared<GoodsItem>(ctx());
    child<engine::Node>(*row.node, kCell)->addChild(row.cell->root);
    uiToolsOf(ctx()).initButtonEvent(*child<engine::Widget>(*row.node, kClaim),
                                     [this, at](engine::Widget&, engine::TouchEventType) { tapClaim(at); });
    rows_.push_back(row);
  }
  return rows_[index];
}

// Fills the list from gifts keyed 1, 2, 3 and so on; row i shows key i + 1, with the first gift at
// the top.
void TowerGift::initView(const std::map<int, TowerGiftRow>& gifts) {
  // Counting stops at the first missing key: keys 1, 2 and 4 give two rows, and gift 4 is not
  // shown.
  std::size_t count = 0;
  while (gifts.count(static_cast<int>(count) + 1) != 0) ++count;
  // A short list keeps the full panel height, so its rows still hang from the top edge.
  const float height = std::max(kListHeight, kRowGap * static_cast<float>(count));
  auto scroll = child<engine::ScrollView>(kScroll);
  scroll->setInnerContainerSize({kListWidth, height});
  for (std::size_t i = 0; i < count; ++i) {
    TowerGiftItem& row = rowAt(i);
    refresh(row, gifts.at(static_cast<int>(i) + 1));
    row.node->setPosition(2, height - kRowGap * static_cast<float>(i + 1));
    row.node->setVisible(true);
  }
  // Rows left from a longer list are hidden, not removed, and are used again when the list grows.
  for (std::size_t i = count; i < rows_.size(); ++i) rows_[i].node->setVisible(false);
  scroll->jumpToTop();
}

// A null gift both empties and hides the cell, so no earlier goods remain in it.
void TowerGift::showCell(TowerGiftItem& row, const config::Goods* gift) {
  row.cell->setBaseGoodsInfo(gift ? std::optional<BaseGoods>(BaseGoods{*gift, 1, 0, 0}) : std::nullopt);
  row.cell->getRoot().setVisible(gift != nullptr);
}

void TowerGift::clearContents(TowerGiftItem& row) {
  showCell(row, nullptr);
  child<engine::Label>(*row.node, kText)->setString("");
  row.contents->setLabelString("");
}

// Sets the state first and the contents second. If the goods row or the gift entries are missing,
// the row stays blank, but its claim button or sign is already right.
void TowerGift::refresh(TowerGiftItem& row, const TowerGiftRow& gift) {
  row.gift = gift;
  // State 1 can be claimed and shows the button; 0 shows the not-reached sign, and any other value
  // the claimed sign.
  const bool claimable = gift.stat == 1;
  child<engine::Node>(*row.node, kClaim)->setVisible(claimable);
  auto sign = child<engine::ImageView>(*row.node, kSign);
  sign->setVisible(!claimable);
  if (!claimable) {
    sign->loadTexture(gift.stat == 0 ? kNotClaimable : kClaimed);
    sign->setArtLook(engine::captionLook(gift.stat == 0 ? "未达成" : "已领取"));
  }
  // A row shows only its own gift: what cannot be shown of it is left empty, never the last gift's.
  clearContents(row);
  const auto& goods = configOf(ctx()).Goods();
  const config::Goods* record = goods.row(gift.id);
  const auto* entries = configOf(ctx()).Gift().entries(gift.id);
  if (record == nullptr || entries == nullptr || entries->empty()) return;
  const RoleVo* roles = roleInPlay(ctx());
  // The job goes into giftLine when the contents are listed; without a role it is 0.
  const int job = roles != nullptr ? roles->job : 0;
  std::string contents;
  // Each segment carries its own palette and font size, so they are formatted one by one and
  // joined into a single rich text.
  for (const config::TextSegment& segment : config::giftLine(configOf(ctx()).Gift(), goods, gift.id, job))
    contents += ColorUtils::formatRichText(segment.palette, segment.text, segment.fontSize);
  showCell(row, record);
  child<engine::Label>(*row.node, kText)->setString(record->desc);
  row.contents->setLabelString(contents);
}

// The gift's state is not tested here; refresh shows the button for state 1 alone. Type 1 and the
// other types use different requests, both with the gift's count.
void TowerGift::tapClaim(std::size_t index) {
  if (index >= rows_.size()) return;
  const TowerGiftRow& gift = rows_[index].gift;
  PurgatoryController& purgatory = PurgatoryController::getInstance(ctx());
  if (gift.type == 1)
    purgatory.request55205(std::nullopt, gift.count);
  else
    purgatory.request55206(std::nullopt, gift.count);
  // Sent after the claim, in that order, for both kinds of gift.
  purgatory.request55210();
}

// Hidden pooled rows are left out, so this can be less than rows_.size().
std::size_t TowerGift::shownRows() const {
  return static_cast<std::size_t>(std::count_if(
      rows_.begin(), rows_.end(), [](const TowerGiftItem& row) { return row.node->isVisible(); }));
}

bool TowerGift::claimShown(std::size_t index) const {
  return index < rows_.size() && child<engine::Node>(*rows_[index].node, kClaim)->isVisible();
}

// Empty while the claim button takes the sign's place, as well as for a row not built.
std::string TowerGift::signImage(std::size_t index) const {
  if (index >= rows_.size()) return "";
  auto sign = child<engine::ImageView>(*rows_[index].node, kSign);
  return sign->isVisible() ? sign->texture() : "";
}

std::string TowerGift::rowText(std::size_t index) const {
  if (index >= rows_.size()) return "";
  return child<engine::Label>(*rows_[index].node, kText)->text() + "|" + rows_[index].contents->labelString();
}

// 0 stands for no goods: an unbuilt row, a hidden cell or one without goods info.
int TowerGift::cellGoods(std::size_t index) const {
  if (index >= rows_.size() || !rows_[index].cell->getRoot().isVisible()) return 0;
  const std::optional<BaseGoods>& shown = rows_[index].cell->getBaseGoodsInfo();
  return shown ? shown->row.goods_type : 0;
}

std::string TowerGift::title() const { return child<engine::Label>(kTitle)->text(); }

}  // namespace client
