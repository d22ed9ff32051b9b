/*
 * Lets the player pick a source element by tab and offers one row for each remaining element. The
 * chosen source is the state everything hangs on: target() derives a row's element from it, both
 * when updateRows() writes the offers and when a row's button is pressed, so text and request
 * agree. The shard labels come from the model, and the exchange itself goes out through
 * ElementController.
 */
#include "client/modules/element/ElementExchangeView.h"

#include <string>

#include "client/common/CustomTabbar.h"
#include "client/language/TextFormat.h"
#include "client/modules/element/ElementController.h"
#include "client/modules/element/ElementShards.h"
#include "client/modules/element/ElementTabs.h"
#include "client/modules/element/ElementWords.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace client {
namespace {
constexpr float kTabsX = 65, kTabsY = 680;
constexpr int kOfferSize = 20;

std::string offerText(int type, int count) {
  return ColorUtils::formatRichText(ElementType::color(type),
                                    std::string(ElementType::shardName(type)) + std::to_string(count),
                                    kOfferSize);
}
}  // namespace

ElementExchangeView::ElementExchangeView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  setRoot(loadLayout(kLayout));
  TabbarOptions tabs;
  tabs.normalSkin = "commonUI/res/btn2.png";
  tabs.selectedSkin = "commonUI/res/btn3.png";
  for (int type = ElementType::kFirst; type <= ElementType::kLast; ++type)
    tabs.titles.emplace_back(ElementType::shardName(type));
  tabs.width = 130;
  tabs.height = 52;
  tabs.gap = 20;
  tabs.onSelect = [this](int index) { chooseSource(index); };
  tabbar_ = CustomTabbar::create(widgetContext(), uiToolsOf(ctx), std::move(tabs));
  tabbar_->setName("tabs");
  tabbar_->setPosition(kTabsX, kTabsY);
  nameTabs(*tabbar_);
  child<engine::Node>(kPanel)->addChild(tabbar_, 2);

  auto list = child<engine::ScrollView>(kList);
  list->setInnerContainerSize({kListWidth, kListHeight});
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    rows_[i] = std::make_unique<ElementItem>(ctx);
    rows_[i]->root()->setName("row" + std::to_string(i + 1));
    // Rows stack downwards from the top of the 400-high container: y is 267, 134 and 1.
    rows_[i]->root()->setPosition(0, kListHeight - kRowPitch * static_cast<float>(i + 1));
    const int index = static_cast<int>(i) + 1;
    // The target is worked out at the press, not captured here, so the callbacks stay right after
    // the source changes.
    rows_[i]->setCallback([this, index](engine::Widget& button) {
      if (!UITools::isInScroll(*child<engine::ScrollView>(kList), button)) return;
      ElementController::getInstance(this->ctx()).exchange(source_, target(index));
    });
    list->addContentChild(rows_[i]->root());
  }
  // The offers need no model, so the rows can be filled before the first answer.
  updateRows();
}

ElementExchangeView::~ElementExchangeView() = default;

// Walks the types in order, skipping the source, and returns the row-th one left. With source 2,
// rows 1, 2 and 3 give 1, 3 and 4; a row outside that range gives 0.
int ElementExchangeView::target(int row) const {
  int found = 0;
  for (int type = ElementType::kFirst; type <= ElementType::kLast; ++type) {
    if (type == source_) continue;
    if (++found == row) return type;
  }
  return 0;
}

void ElementExchangeView::chooseSource(int type) {
  if (!ElementType::valid(type)) return;
  source_ = type;
  tabbar_->changeIndex(type);
  updateRows();
}

void ElementExchangeView::updateView(const ElementModel& model) {
  // Until the first answer the labels stay as they are, rather than showing zeros as if held.
  if (!model.loaded) return;
  for (int type = ElementType::kFirst; type <= ElementType::kLast; ++type)
    showShards(*child<engine::Label>(kShards[type - 1]), type, model.chipOf(type));
  updateRows();
}

void ElementExchangeView::updateRows() {
  for (int index = 1; index <= static_cast<int>(rows_.size()); ++index)
    row(index).updateView(fillText(ElementWords::word(ElementWords::kExchangeRow), offerText(source_, kGiven),
                                   offerText(target(index), kTaken)));
}

}  // namespace client
