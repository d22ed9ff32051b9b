/*
 * Builds the notice window and fills it with the current notice. The constructor loads the layout,
 * wires the close buttons and runs showNotice, which picks the text, splits it into lines and
 * gives each its own label. showText then stacks the labels by their heights. The scroll view must
 * be looked up before rendering, since the labels become its children.
 */
#include "client/modules/loginNotice/LoginNoticeView.h"

#include <algorithm>

#include "client/ContextPlatform.h"
#include "client/GetServerList.h"
#include "client/core/ClientInfo.h"
#include "client/modules/login/LoginWidgets.h"
#include "client/modules/loginNotice/NoticeMarkup.h"
#include "client/utils/NoticeLookup.h"
#include "client/utils/RichLabel.h"
#include "client/utils/UITools.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WidgetContext.h"

namespace client {

LoginNoticeView::LoginNoticeView(ClientContext& ctx) : ScreenBase(ctx, kChildren) {
  LoginWidgets& widgets = LoginWidgets::of(ctx);
  engine::NodePtr root = loadLayout(kLayout);
  addToUiUpGroup(root, kDepth);
  UITools::alignCenter(*root);
  scroll_ = child<engine::ScrollView>(kScroll);
  for (const ChildRef& close : {kClose, kCloseToo}) {
    widgets.tools().initButtonEvent(*child<engine::Widget>(close),
                                    [this](engine::Widget&, engine::TouchEventType) { onExit(); });
  }
  showNotice();
  onEnter();
}

void LoginNoticeView::showNotice() {
  std::optional<std::string> text;
  if (GetServerList* fetcher = serverListOf(ctx())) {
    std::optional<double> serverTime;
    // A server time of zero or less counts as unknown, so getNotice then gets no value for it,
    // just the client's clock.
    if (infoOf(ctx()).server_time > 0) serverTime = infoOf(ctx()).server_time;
    text = getNotice(fetcher->NoticeArray, "content", serverTime, clockSecondsOf(ctx()));
  }
  std::vector<std::string> lines = noticeLines(text.value_or(""));
  lines_ = static_cast<int>(lines.size());
  engine::WidgetContext wc = LoginWidgets::of(ctx()).widgetContext();
  for (int i = 0; i < lines_; ++i) {
    // Keys start at 1, as showText expects; a label that already exists is reused with the new
    // text.
    auto& label = rich_list_[i + 1];
    if (!label) {
      label = RichLabel::create(wc, RichLabelOptions{std::nullopt, 24, {255, 255, 255}, {kLineWidth, 0}});
      if (scroll_) scroll_->addContentChild(label);
    }
    label->setLabelString(lines[static_cast<std::size_t>(i)]);
  }
  showText();
}

void LoginNoticeView::showText() {
  // Two labels 30 high total 68, so the height stays at 782 and their tops sit at 778 and 744,
  // counted up from the bottom.
  float total = 0;
  for (int i = 1; i <= lines_; ++i) total += rich_list_[i]->getLabelHeight() + kLineGap;
  float height = std::max(total, kMinInnerHeight);
  if (scroll_) scroll_->setInnerContainerSize({kInnerWidth, height});
  float top = height;
  for (int i = 1; i <= lines_; ++i) {
    RichLabel& label = *rich_list_[i];
    top -= kLineGap;
    label.setPosition(kLineCentre, top);  // anchored at the middle of its top edge
    top -= label.getLabelHeight();
  }
}

}  // namespace client
