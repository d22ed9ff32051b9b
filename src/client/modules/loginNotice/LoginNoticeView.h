#pragma once
// The login notice window: the notice's lines as rich labels stacked in a
// scroll view, with two buttons that close it. Rendered once, when made.

#include <map>
#include <memory>

#include "client/base/ScreenBase.h"

namespace engine {
class ScrollView;
}

namespace client {

class RichLabel;

class LoginNoticeView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "loginNotice/loginNotice.layout";
  static constexpr float kInnerWidth = 606, kMinInnerHeight = 782;
  static constexpr float kLineWidth = 550, kLineGap = 4, kLineCentre = 300;
  static constexpr int kDepth = 6;

  static constexpr ChildRef kScroll{"Panel_1/ScrollView_2"}, kClose{"Panel_1/Button_3"},
      kCloseToo{"Panel_1/Button_4"};
  static constexpr ChildRef kViewChildren[] = {kScroll, kClose, kCloseToo};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"LoginNoticeView", kLayouts};

  // Loads the layout onto the UI-up layer, renders the notice and shows it.
  explicit LoginNoticeView(ClientContext& ctx);

  // Parses the notice text and fills the labels.
  void showNotice();
  // Sizes the scroll area and stacks the labels.
  void showText();

  const std::map<int, std::shared_ptr<RichLabel>>& rich_list() const { return rich_list_; }
  // How many lines the last rendering kept.
  int lineCount() const { return lines_; }
  engine::ScrollView* scroll() const { return scroll_.get(); }

 private:
  std::shared_ptr<engine::ScrollView> scroll_;
  std::map<int, std::shared_ptr<RichLabel>> rich_list_;
  int lines_ = 0;
};

}  // namespace client
