/*
 * Shows the attribute sheet as a column of rich-text labels in a scroll view. The constructor
 * loads the layout and shows the sheet, but the lines come only with initInfo or showLines. Each
 * fill drops the old labels first, and hiding the sheet drops them too, so it has to be filled
 * again after onExit.
 */
#include "client/modules/figure/DetailInfo.h"

#include <algorithm>

#include "client/language/TextTables.h"
#include "client/modules/figure/DetailLines.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/utils/RichLabel.h"
#include "client/utils/UITools.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WidgetContext.h"

namespace client {

DetailInfo::DetailInfo(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  engine::NodePtr root = loadLayout(kLayout);
  addToUiUpGroup(root);
  UITools::alignCenter(*root);
  scroll_ = child<engine::ScrollView>(kScroll);
  uiToolsOf(ctx).initButtonEvent(*child<engine::Button>(kClose),
                                 [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  onEnter();
}

void DetailInfo::onEnter() {
  BaseView::onEnter();
  UITools::showAnimate(*root());
}

void DetailInfo::initInfo() {
  for (auto& label : label_list) label->removeFromParent();
  label_list.clear();
  const RoleVo* role = roleInPlay(ctx());
  // Without a role the sheet stays empty, as the old lines are already gone.
  if (role == nullptr) return;
  // Works on a copy, so that the escaped name never gets into the shared role record.
  RoleVo shown = *role;
  shown.name = escapeMarkup(shown.name);
  std::string job(textsOf(ctx()).entry("role_lang", "jobType", shown.job).value_or(""));
  showLines(detailLines(shown, job, LevelWords::from(textsOf(ctx()))));
}

void DetailInfo::showLines(const std::vector<std::string>& lines) {
  for (auto& label : label_list) label->removeFromParent();
  label_list.clear();
  // The heights are summed before anything is placed, because positions run down from the
  // container's top. Lines of 400 in all still get a container of 590 and start at 590; lines of
  // 800 start at 800.
  float height = 0;
  for (const std::string& line : lines) {
    auto label =
        RichLabel::create(widgetContext(), RichLabelOptions{line, 24, {255, 255, 255}, {kLineWidth, 0}});
    height += label->getLabelHeight();
    label_list.push_back(label);
  }
  float contentHeight = std::max(height, kMinContentHeight);
  scroll_->setInnerContainerSize({kContentWidth, contentHeight});
  float top = contentHeight;
  for (auto& label : label_list) {
    label->setPosition(kAxis, top);
    top -= label->getLabelHeight();
    scroll_->addContentChild(label);
  }
  scroll_->jumpToTop();
}

void DetailInfo::onExit() {
  BaseView::onExit();
  for (auto& label : label_list) label->removeFromParent();
  label_list.clear();
}

}  // namespace client
