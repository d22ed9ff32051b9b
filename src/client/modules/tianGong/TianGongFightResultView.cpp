/*
 * Shows the player's fight log as a column of reusable rows. The screen is built hidden; onEnter
 * shows it, and updateView fills it once the log has arrived. Both buttons hide it and ask the
 * sign-up state again, whose answer decides the next screen.
 */
#include "client/modules/tianGong/TianGongFightResultView.h"

#include <algorithm>

#include "client/modules/tianGong/TianGongFightResultItem.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

namespace client {

TianGongFightResultView::TianGongFightResultView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiGroup(root);
  root->setVisible(false);
  engine::Node& panel = *child<engine::Node>(kPanel);
  scroll_ = child<engine::ScrollView>(panel, kScroll);
  for (const ChildRef& button : {kReturn, kClose})
    uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(panel, button), [this](engine::Widget&, auto) {
      TianGongFightController::getInstance(this->ctx()).onEnter();
      onExit();
    });
}

TianGongFightResultView::~TianGongFightResultView() = default;

void TianGongFightResultView::onEnter() {
  // Already shown, so the opening animation is not replayed.
  if (root()->isVisible()) return;
  root()->setVisible(true);
  UITools::showAnimate(*root());
}

void TianGongFightResultView::onExit() { root()->setVisible(false); }

void TianGongFightResultView::updateView(const std::vector<TianGongPair>& list) {
  const float height = std::max(kLeastHeight, kRowHeight * static_cast<float>(list.size()));
  scroll_->setInnerContainerSize({kWidth, height});
  // Rows are kept between lists; hiding them all first keeps leftovers of a longer list out of
  // sight.
  for (const auto& item : itemList_) item->node().setVisible(false);
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (itemList_.size() <= i)
      itemList_.push_back(std::make_unique<TianGongFightResultItem>(ctx(), scroll_->innerContainer(),
                                                                    TianGongResultType::Log));
    TianGongFightResultItem& item = *itemList_[i];
    // Rows run downwards from the top: 12 fights give a height of 780, with rows at 780, 715, 650
    // and so on. Up to 10 fights keep the least height of 700.
    item.node().setPosition(6, height - kRowHeight * static_cast<float>(i));
    item.updateView(list[i]);
    item.node().setVisible(true);
  }
  child<engine::Node>(kMark)->setVisible(list.empty());
}

}  // namespace client
