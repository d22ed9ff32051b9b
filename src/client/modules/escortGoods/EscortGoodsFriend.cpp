/*
 * Fills a scrolling list with rescue requests and lets the player answer one. setInfo() drops
 * expired requests and hands the others to row widgets, which it creates on demand and keeps for
 * later answers. Each row counts its own seconds down and swaps its button for the expired text at
 * the end. A press sends the row's request, then calls back into the list to close it.
 */
#include "client/modules/escortGoods/EscortGoodsFriend.h"

#include <algorithm>

#include "client/modules/escortGoods/EscortGoodsController.h"
#include "client/modules/escortGoods/EscortGoodsLang.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/DownTime.h"
#include "client/utils/RichLabel.h"
#include "client/utils/RichTextMarkup.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace client {

RescueItem::RescueItem(ClientContext& ctx, engine::ScrollView& scroll, std::function<void()> onRescue)
    : ScreenBase(ctx, kChildren), scroll_(scroll), onRescue_(std::move(onRescue)) {
  loadLayout(kLayout);
  auto background = child<engine::Widget>(kBackground);
  // The background covers the row, so it passes touches on to let a drag that starts on a row
  // reach the scroll view.
  background->setSwallowTouches(false);
  background->setPropagateTouchEvents(true);
  child<engine::Node>(kPast)->setVisible(false);
  RichLabelOptions options;
  options.fontSize = kFontSize;
  options.dimensions = {480, 0};
  text_ = uiToolsOf(ctx).createRichLabel(options);
  text_->setPosition(250, 100);
  root()->addChild(text_, 1, "text");
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kRescue), [this](engine::Widget& button,
                                                                         engine::TouchEventType) {
    if (!UITools::isInScroll(scroll_, button)) return;
    // info_ is read at the press, so a reused row sends the key of the request it shows now. Kind
    // 2 asks for a rescue.
    EscortGoodsController::getInstance(this->ctx()).request62003(info_.friendID, info_.sever, info_.plat, 2);
    if (onRescue_) onRescue_();
  });
}

std::string RescueItem::rowText(const EscortFriendVo& request) {
  return ColorUtils::formatRichText(2, EscortGoodsLang::dateText(request.time), kFontSize) +
         ColorUtils::formatRichText(5, EscortGoodsLang::record(5).first, kFontSize) +
         ColorUtils::formatRichText(1, escapeMarkup(request.name), kFontSize) +
         ColorUtils::formatRichText(5, EscortGoodsLang::rescue, kFontSize);
}

void RescueItem::setItemInfo(const EscortFriendVo& request) {
  info_ = request;
  text_->setLabelString(rowText(request));
  child<engine::Node>(kRescue)->setVisible(true);
  child<engine::Node>(kPast)->setVisible(false);
  // A reused row may still be counting. Without this stop the old schedule's id would be
  // overwritten and the row would tick twice a second.
  stop();
  left_ = request.lefttime;
  // Scheduled before the direct tick(), so that a count of 0 or less finds countdown_ set and can
  // cancel it at once.
  countdown_ = child<engine::Label>(kLefttime)->schedule([this](double) { tick(); }, 1);
  tick();
}

void RescueItem::tick() {
  if (left_ > 0) {
    // Counts before showing: with 10 left the row reads 9 at once and 0 nine seconds later, and
    // the next tick expires it.
    --left_;
    child<engine::Label>(kLefttime)->setString(std::string(EscortGoodsLang::kTimeLeft) +
                                               formatDownTime3(left_));
    return;
  }
  stop();
  child<engine::Node>(kRescue)->setVisible(false);
  child<engine::Node>(kPast)->setVisible(true);
}

void RescueItem::stop() {
  if (countdown_) child<engine::Label>(kLefttime)->unschedule(*countdown_);
  countdown_.reset();
}

bool RescueItem::live() const { return child<engine::Node>(kRescue)->isVisible(); }

engine::Node& RescueItem::getPanel() const { return *child<engine::Node>(kBackground); }

EscortGoodsFriend::EscortGoodsFriend(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root, 3);
  root->setVisible(false);
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kClose),
                                 [this](engine::Widget&, engine::TouchEventType) { onExit(); });
}

EscortGoodsFriend::~EscortGoodsFriend() = default;

void EscortGoodsFriend::onEnter() {
  BaseView::onEnter();
  UITools::showAnimate(*root());
}

void EscortGoodsFriend::setInfo(const std::vector<EscortFriendVo>& requests) {
  friendlist_.clear();
  std::copy_if(requests.begin(), requests.end(), std::back_inserter(friendlist_),
               [](const EscortFriendVo& request) { return request.lefttime != 0; });
  auto scroll = child<engine::ScrollView>(kScroll);
  // Three rows need 339, so the minimum of 340 applies; four need 452 and sit at y 452, 339, 226
  // and 113, hanging from their top edge.
  const float height = std::max(kMinHeight, kRowHeight * static_cast<float>(friendlist_.size()));
  scroll->setInnerContainerSize({kWidth, height});
  // Hides rows left over from a longer earlier answer; the loop shows again those it fills.
  for (const auto& row : itemlist_) row->root()->setVisible(false);
  for (std::size_t k = 0; k < friendlist_.size(); ++k) {
    if (k >= itemlist_.size()) {
      itemlist_.push_back(std::make_unique<RescueItem>(ctx(), *scroll, [this] { onExit(); }));
      itemlist_.back()->root()->setAnchorPoint({0, 1});
      scroll->addContentChild(itemlist_.back()->root());
    }
    RescueItem& row = *itemlist_[k];
    row.root()->setPosition(kRowX, height - kRowHeight * static_cast<float>(k));
    row.setItemInfo(friendlist_[k]);
    row.root()->setVisible(true);
  }
  scroll->jumpToTop();
}

void EscortGoodsFriend::stopAtLogout() {
  // Covers hidden rows too, since their countdowns may still run.
  for (const auto& row : itemlist_) row->stop();
  onExit();
}

}  // namespace client
