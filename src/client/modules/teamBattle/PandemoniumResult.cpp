#include "client/modules/teamBattle/PandemoniumResult.h"

#include <algorithm>
#include <string>

#include "client/language/TextTables.h"
#include "client/modules/teamBattle/PandemoniumResultItem.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace client {

PandemoniumResult::PandemoniumResult(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root);
  child<engine::Widget>(kPanel)->setSwallowTouches(false);
  uiToolsOf(ctx).initButtonEvent(*child<engine::Widget>(kClose),
                                 [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  onEnter();
}

PandemoniumResult::~PandemoniumResult() = default;

void PandemoniumResult::onEnter() {
  BaseView::onEnter();
  UITools::showAnimate(*root());
}

void PandemoniumResult::onExit() {
  BaseView::onExit();
  for (const auto& row : rows_) row->root()->removeFromParent();
  rows_.clear();
}

int PandemoniumResult::shownRows() const {
  return static_cast<int>(
      std::count_if(rows_.begin(), rows_.end(), [](const auto& row) { return row->root()->isVisible(); }));
}

void PandemoniumResult::setInfo(const std::vector<BattlePairing>& pairings, int type) {
  child<engine::Label>(kTitle)->setString(
      std::string(textsOf(ctx()).label("battle_lang", "title_name", type)));
  const std::size_t count = std::min(pairings.size(), kMostRows);
  auto scroll = child<engine::ScrollView>(kScroll);
  const float needed = kRowHeight * static_cast<float>(count);
  const float height = std::max(kMinInnerHeight, needed);
  scroll->setInnerContainerSize({kInnerWidth, height});
  if (needed > kMinInnerHeight) scroll->jumpToTop();
  for (std::size_t i = 0; i < count; ++i) {
    if (i >= rows_.size()) {
      rows_.push_back(
          std::make_unique<PandemoniumResultItem>(ctx(), *scroll, PandemoniumResultItem::kRecords));
      scroll->addContentChild(rows_.back()->root());
    }
    PandemoniumResultItem& row = *rows_[i];
    row.root()->setVisible(true);
    row.root()->setPosition(kRowX, height - kRowHeight * static_cast<float>(i));
    row.setInfo(pairings[i]);
    row.showResult();
  }
  for (std::size_t i = count; i < rows_.size(); ++i) rows_[i]->root()->setVisible(false);
}

}  // namespace client
