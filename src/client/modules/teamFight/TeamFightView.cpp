/*
 * Builds the hub's column of six cards inside a scroll view and shows it with an opening
 * animation. The constructor places the cards through showActivity before calling onEnter, so the
 * column is complete when the animation starts; later entries replay the animation on the same
 * cards.
 */
#include "client/modules/teamFight/TeamFightView.h"

#include <algorithm>
#include <string>

#include "client/modules/role/RoleController.h"
#include "client/modules/teamFight/TeamFightItem.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ScrollView.h"

namespace client {

TeamFightView::TeamFightView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  addToUiGroup(root);
  const RoleController& role = RoleController::getInstance(ctx);
  if (role.model.mainRole)
    child<engine::ImageView>(kJob)->loadTexture("commonUI/res/role" +
                                                std::to_string(role.model.mainRole->job) + ".png");
  // The layout's button has no action of its own.
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kButton),
                                 [](engine::Widget&, engine::TouchEventType) {});
  showActivity();
  onEnter();
}

TeamFightView::~TeamFightView() = default;

void TeamFightView::onEnter() {
  BaseView::onEnter();
  UITools::showAnimate(*root());
}

void TeamFightView::showActivity() {
  auto scroll = child<engine::ScrollView>(kScroll);
  // Six cards of 180 need 1080, which exceeds the minimum of 790, so the column scrolls.
  const float height = std::max(kMinInnerHeight, kCardHeight * kCards);
  scroll->setInnerContainerSize({kInnerWidth, height});
  for (int i = 1; i <= kCards; ++i) {
    auto& card = cards_[static_cast<std::size_t>(i - 1)];
    // A card is created once, so calling this again moves the existing cards and adds none.
    if (!card) {
      card = std::make_unique<TeamFightItem>(ctx(), i);
      scroll->addContentChild(card->root());
    }
    // Heights count from the bottom: card 1 sits at 1080 - 0 - 2 = 1078, card 2 at 898 and card 6
    // at 178.
    card->root()->setPosition(kCardX, height - kCardHeight * static_cast<float>(i - 1) - 2);
  }
  scroll->jumpToTop();
}

}  // namespace client
