// Which panel shows which activity.

#include "client/modules/activity/ActivityPanel.h"
#include "client/modules/activity/ClaimListPanel.h"
#include "client/modules/activity/FirstChargePanel.h"
#include "client/modules/activity/FundInvestPane.h"
#include "client/modules/activity/LimitedPurchasePanel.h"
#include "client/modules/activity/OneGiftPanel.h"
#include "client/modules/activity/PrizeWheelPanel.h"
#include "client/modules/activity/RebateWheelView.h"
#include "client/modules/activity/RedPacketRebatePanel.h"
#include "client/modules/activity/TreasureBoxPanel.h"
#include "client/modules/activity/TreePane.h"

namespace client {
namespace {

// Several activities share a panel class: the limited purchases, prize wheels and claim lists are
// given the id so that the panel knows which activity it serves. A new activity needs a case here,
// or it has no panel.
std::unique_ptr<ActivityPanel> panelOf(ClientContext& ctx, int id) {
  switch (id) {
    case 0:
    case 18:
      return std::make_unique<LimitedPurchasePanel>(ctx, id);
    case 1:
      // Activities 1 and 6 share one class and differ only in the constant passed to it.
      return std::make_unique<FirstChargePanel>(ctx, FirstChargePanel::kFirstCharge);
    case 6:
      return std::make_unique<FirstChargePanel>(ctx, FirstChargePanel::kMonthCard);
    case 2:
    case 99:
      return std::make_unique<PrizeWheelPanel>(ctx, id);
    case 4:
    case 5:
    case 7:
    case 9:
    case 15:
    case 16:
    case 19:
      return std::make_unique<ClaimListPanel>(ctx, id);
    case 10:
      return std::make_unique<FundInvestPane>(ctx);
    case 11:
      return std::make_unique<TreePane>(ctx);
    case 12:
      return std::make_unique<OneGiftPanel>(ctx);
    case 13:
      return std::make_unique<TreasureBoxPanel>(ctx);
    case 14:
      return std::make_unique<RedPacketRebatePanel>(ctx);
    case 17:
      return std::make_unique<RebateWheelView>(ctx);
    // Ids without a case, such as 3 and 8, end here, so callers must be ready for null.
    default:
      return nullptr;
  }
}

}  // namespace

// The name is set on the panel's root, so each panel's constructor must already have loaded its
// layout. Activity 18 becomes "activityPanel_18", which tells it apart from activity 0 of the same
// class.
std::unique_ptr<ActivityPanel> makeActivityPanel(ClientContext& ctx, int id) {
  std::unique_ptr<ActivityPanel> panel = panelOf(ctx, id);
  // Named by its activity, so that scripts reach each panel whatever layout it shares.
  if (panel) panel->root()->setName("activityPanel_" + std::to_string(id));
  return panel;
}

}  // namespace client
