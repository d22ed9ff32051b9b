/*
 * Draws the gift window from the list held by DailyGiftController. Opening the window only sends a
 * request; the answer fires DAILY_GIFT_LIST, and the binding made in the constructor then runs
 * initItems. Rows are built on demand, kept for the life of the window and refilled for each list.
 * A claim button sends its row's gift type to the controller, and the row changes only when a new
 * list arrives.
 */
#include "client/modules/dailyGift/DailyGiftView.h"

#include <algorithm>

#include "client/config/Config.h"
#include "client/core/BuildSettings.h"
#include "client/language/TextTables.h"
#include "client/modules/bag/GoodsItem.h"
#include "client/modules/bag/GoodsUtils.h"
#include "client/modules/dailyGift/DailyGiftController.h"
#include "client/modules/dailyGift/DailyGiftEvents.h"
#include "client/modules/dailyGift/GiftsView.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/RichLabel.h"
#include "client/utils/UITools.h"
#include "engine/render/ArtLook.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace client {

DailyGiftView::DailyGiftView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root, 1);
  scroll_ = child<engine::ScrollView>(kScroll);
  const TextTables& texts = textsOf(ctx);
  child<engine::Label>(kText1)->setString(
      std::string(texts.entry("dailyGift_lang", "content", 1).value_or("")));
  child<engine::Label>(kText2)->setString(
      std::string(texts.entry("dailyGift_lang", "content", 2).value_or("")));
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kClose),
                                 [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  auto code = child<engine::Button>(kCode);
  code->setVisible(!buildOf(ctx).VARNOLT_EXAMINE);
  // For other SDK types the button keeps the title from the layout.
  if (buildOf(ctx).VARNOLT_SDK_TYPE == "fanti")
    code->setTitleText(std::string(texts.entry("dailyGift_lang", "content", 3).value_or("")));
  uiToolsOf(ctx).initButtonEvent(*code, [this](engine::Widget&, engine::TouchEventType) { openCode(); });
  bindings_ += DailyGiftController::getInstance(ctx).dailyGiftDispatcher.bind(
      DailyGiftEventType::DAILY_GIFT_LIST, [this] { initItems(); });
}

DailyGiftView::~DailyGiftView() = default;

// The window appears before the answer does, so until then it shows the rows of the previous list,
// or none on the first opening.
void DailyGiftView::onEnter() {
  UITools::showAnimate(*root());
  root()->bringToFront();
  BaseView::onEnter();
  DailyGiftController::getInstance(ctx()).request24000();
}

void DailyGiftView::openCode() {
  if (!codeView_) codeView_ = std::make_unique<GiftsView>(ctx());
  codeView_->refresh();
}

// Lays the rows out from the top down, with the first gift at the highest y. Three gifts need 420,
// so the height is raised to 712 and the rows sit at 572, 432 and 292. Six gifts need 840, which
// puts the first at 700 and the last at 0.
void DailyGiftView::initItems() {
  const std::vector<DailyGiftVo>& gifts = DailyGiftController::getInstance(ctx()).model.giftList;
  // Rows are never removed, so all are hidden first; otherwise a shorter list would leave old
  // gifts visible below the new ones.
  for (const auto& row : rows_) row->node->setVisible(false);
  float height = std::max(kMinHeight, kRowHeight * static_cast<float>(gifts.size()));
  scroll_->setInnerContainerSize({scroll_->contentSize().width, height});
  scroll_->jumpToTop();
  for (std::size_t i = 0; i < gifts.size(); ++i) {
    Row& row = rowAt(i);
    row.node->setPosition(0, height - kRowHeight * static_cast<float>(i + 1));
    setItemInfo(row, gifts[i]);
    row.node->setVisible(true);
  }
}

// Makes rows up to and including index, so a request past the end fills the gap as well. Event
// handlers are attached here once, not on each redraw.
DailyGiftView::Row& DailyGiftView::rowAt(std::size_t index) {
  while (rows_.size() <= index) {
    auto row = std::make_unique<Row>();
    row->node = loadPart(kItemLayout);
    row->name = child<engine::Label>(*row->node, kRowName);
    row->desc = child<engine::Label>(*row->node, kRowDesc);
    row->claim = child<engine::Button>(*row->node, kRowClaim);
    row->sign = child<engine::ImageView>(*row->node, kRowSign);
    row->sign->setArtLook(engine::captionLook("已领取"));  // the sign's art carries the words
    row->contents = RichLabel::create(
        widgetContext(),
        RichLabelOptions{std::nullopt, kContentsFontSize, {255, 255, 255}, {kContentsWidth, 0}});
    row->contents->setName("contents");
    child<engine::Node>(*row->node, kRowContents)->addChild(row->contents);
    row->cell = std::make_unique<GoodsItem>(ctx());
    child<engine::Node>(*row->node, kRowCell)->addChild(row->cell->root);
    // The handler keeps a plain pointer to the row. It stays valid when rows_ grows because the
    // vector moves the unique_ptrs, not the Row objects. The gift type is read at the tap, so a
    // reused row claims the gift it shows now.
    Row* held = row.get();
    uiToolsOf(ctx()).initButtonEvent(*row->claim, [this, held](engine::Widget&, engine::TouchEventType) {
      DailyGiftController::getInstance(ctx()).request24001(held->gift.gift_type);
    });
    scroll_->addContentChild(row->node);
    rows_.push_back(std::move(row));
  }
  return *rows_[index];
}

void DailyGiftView::setItemInfo(Row& row, const DailyGiftVo& gift) {
  row.gift = gift;
  if (gift.isCanGet <= 1) {
    row.claim->setVisible(gift.isCanGet == 1);
    row.sign->setVisible(gift.isCanGet == 0);
  }
  // The contents line depends on the role's job; with no role in play, job 0 is used.
  const RoleVo* role = roleInPlay(ctx());
  int job = role != nullptr ? role->job : 0;
  std::string contents;
  for (const config::TextSegment& segment :
       config::giftLine(configOf(ctx()).Gift(), configOf(ctx()).Goods(), gift.gift_typeId, job))
    contents += ColorUtils::formatRichText(segment.palette, segment.text, segment.fontSize);
  row.contents->setLabelString(contents);
  // An unknown item id blanks the name, the description and the cell, so a reused row does not
  // keep the previous gift's item.
  std::optional<config::Goods> item = GoodsUtils::getInstance(ctx()).getGoodsInfoByTypeId(gift.gift_typeId);
  row.name->setString(item ? item->goods_name : "");
  row.desc->setString(item ? config::withLineBreaks(item->desc) : "");
  if (item) {
    row.cell->setBaseGoodsInfo(BaseGoods{*item, std::nullopt});
  } else {
    row.cell->setBaseGoodsInfo(std::nullopt);
  }
}

}  // namespace client
