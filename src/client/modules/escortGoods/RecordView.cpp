/*
 * Lists the escort records as a scrolling column of rich text. setInfo turns each record into
 * markup through recordText, refills the labels kept from its last call, then stacks them from the
 * top down by their measured heights. The screen is built hidden, and the close button leaves
 * through onExit.
 */
#include "client/modules/escortGoods/RecordView.h"

#include <algorithm>

#include "client/modules/escortGoods/EscortGoodsLang.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/RichLabel.h"
#include "client/utils/RichTextMarkup.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

namespace client {

RecordView::RecordView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  UITools::alignCenter(*root);
  addToUiUpGroup(root, 3);
  root->setVisible(false);
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kClose),
                                 [this](engine::Widget&, engine::TouchEventType) { onExit(); });
}

void RecordView::onEnter() {
  BaseView::onEnter();
  UITools::showAnimate(*root());
}

// The record's content is escaped so that markup characters in it show as plain text; the type's
// two texts go in as they are.
std::string RecordView::recordText(const EscortRecordVo& record) {
  const auto [before, after] = EscortGoodsLang::record(record.type);
  return ColorUtils::formatRichText(2, EscortGoodsLang::dateText(record.time), kFontSize) +
         ColorUtils::formatRichText(5, before, kFontSize) +
         ColorUtils::formatRichText(1, escapeMarkup(record.content), kFontSize) +
         ColorUtils::formatRichText(5, after, kFontSize);
}

void RecordView::setInfo(const std::vector<EscortRecordVo>& records) {
  auto scroll = child<engine::ScrollView>(kScroll);
  float total = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (i >= label_list_.size()) {
      RichLabelOptions options;
      options.fontSize = kFontSize;
      options.dimensions = {kWidth, 0};
      auto label = uiToolsOf(ctx()).createRichLabel(options);
      label->setAnchorPoint({0.5f, 1});
      scroll->addContentChild(label);
      label_list_.push_back(label);
    }
    label_list_[i]->setLabelString(recordText(records[i]));
    total += label_list_[i]->getLabelHeight();
  }
  // Surplus labels leave the scroll as well as the list, so the loop below places one label per
  // record.
  while (label_list_.size() > records.size()) {
    label_list_.back()->removeFromParent();
    label_list_.pop_back();
  }
  const float height = std::max(kMinHeight, total);
  scroll->setInnerContainerSize({kWidth, height});
  // Labels hang from their top edge. Heights 24, 48 and 24 total 96, so the content keeps its
  // minimum of 340 and the tops are 340, 316 and 268.
  float top = height;
  for (const auto& label : label_list_) {
    label->setPosition(kWidth / 2, top);
    top -= label->getLabelHeight();
  }
  scroll->jumpToTop();
}

}  // namespace client
