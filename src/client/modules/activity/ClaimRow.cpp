/*
 * Fills one reusable row: setItemInfo stores the info and shows either the state text or the
 * button. The button is wired once in the constructor and calls whichever claim info_ holds at the
 * tap, so a refill redirects it.
 */
#include "client/modules/activity/ClaimRow.h"

#include "client/modules/activity/ActivityUtils.h"
#include "client/modules/activity/PanelTools.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace client {
namespace {

constexpr float kCellX = 70, kCellY = 80, kCellStep = 110;

}  // namespace

// cells_ is built from parts_.layer, so parts_ must stay declared before it; the parameter has
// already been moved from by then.
ClaimRow::ClaimRow(ClientContext& ctx, Parts parts)
    : ctx_(ctx),
      parts_(std::move(parts)),
      cells_(ctx, *parts_.layer, gridPlacement({kCellX, kCellY}, {kCellStep, 0}, 0), 0.8f) {
  parts_.text3->setVisible(false);
  uiToolsOf(ctx).initButtonEvent(*parts_.btn, [this](engine::Widget&, engine::TouchEventType) {
    if (info_.claim) info_.claim();
  });
}

ClaimRow::~ClaimRow() = default;

void ClaimRow::setItemInfo(ClaimRowInfo info) {
  info_ = std::move(info);
  parts_.text1->setString(info_.goal);
  parts_.text2->setString(claimStateText(ctx_, info_.sign));
  bool claimable = info_.sign == 2;
  parts_.text2->setVisible(!claimable);
  parts_.btn->setVisible(claimable);
  // Set on each refill, as the row may have shown a remaining line before.
  parts_.text3->setVisible(info_.remaining.has_value());
  if (info_.remaining) parts_.text3->setString(*info_.remaining);
  cells_.show(ActivityUtils::getGoodsInfo(ctx_, info_.giftId));
}

}  // namespace client
