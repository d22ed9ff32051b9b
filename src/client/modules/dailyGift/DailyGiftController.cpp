/*
 * Keeps the daily gift list and handles the answers to gift requests. A list answer is stored in
 * the model, sorted and then announced on dailyGiftDispatcher, which makes the window redraw from
 * that model. A successful claim changes nothing locally but asks for the list again, so the rows
 * update by the same path.
 */
#include "client/modules/dailyGift/DailyGiftController.h"

#include <algorithm>

#include "client/core/event/EventSystem.h"
#include "client/modules/GlobalConfigType.h"
#include "client/modules/activity/FloatingText.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/dailyGift/DailyGiftEvents.h"
#include "client/modules/dailyGift/DailyGiftView.h"

namespace client {

DailyGiftController::DailyGiftController(ClientContext& ctx) : Controller(ctx) {
  on(&DailyGiftController::response24000);
  // DailyGiftResult and DailyGiftRequest each list two message ids, so these handlers must name
  // theirs; the list record has just one.
  on<24001>(&DailyGiftController::response24001);
  on<24002>(&DailyGiftController::response24002);
  on<27000>(&DailyGiftController::response27000);
}

DailyGiftController::~DailyGiftController() = default;

void DailyGiftController::onEnter() {
  if (!view_) view_ = std::make_unique<DailyGiftView>(ctx());
  view_->onEnter();
}

void DailyGiftController::onExit() {
  if (view_) view_->onExit();
}

void DailyGiftController::response24000(const DailyGiftListRecord& answer) {
  model.giftList = answer.gifts;
  // Stable, so gifts with equal isCanGet keep the server's order: 0, 1, 0, 1 becomes second,
  // fourth, first, third. The front() test below relies on this sort.
  std::stable_sort(model.giftList.begin(), model.giftList.end(),
                   [](const DailyGiftVo& a, const DailyGiftVo& b) { return a.isCanGet > b.isCanGet; });
  dailyGiftDispatcher.fire(DailyGiftEventType::DAILY_GIFT_LIST);
  bool claimable = !model.giftList.empty() && model.giftList.front().isCanGet > 0;
  bool showing = view_ && view_->isShown();
  if (claimable && !showing) globalEventsOf(ctx()).fire(GlobalEventType::GIFTS_NEW_SIGN);
}

void DailyGiftController::response24001(const DailyGiftResult& answer) {
  if (answer.result == 1) return request24000();
  showResultText(ctx(), "dailyGift_lang", "result", answer.result);
}

void DailyGiftController::response24002(const DailyGiftRequest&) {
  globalEventsOf(ctx()).fire(GlobalEventType::GIFTS_NEW_SIGN);
}

void DailyGiftController::response27000(const DailyGiftResult& answer) {
  if (answer.result == 1)
    return BagController::getInstance(ctx()).request15001(GlobalConfigType::LOCATION_BAG);
  showResultText(ctx(), "other_lang", "giftResult", answer.result);
}

}  // namespace client
