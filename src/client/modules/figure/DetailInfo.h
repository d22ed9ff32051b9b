#pragma once
// The attribute detail sheet over the character screen: a scrolling list of
// rich-text lines built from the own role record each time it is filled.
// Not on the open-view record; its close button hides it.

#include <memory>
#include <string>
#include <vector>

#include "client/base/ScreenBase.h"

namespace engine {
class ScrollView;
}

namespace client {

class RichLabel;

class DetailInfo : public ScreenBase {
 public:
  static constexpr const char* kLayout = "figure/DetailInfo.layout";
  static constexpr ChildRef kScroll{"ScrollView_1"};
  static constexpr ChildRef kClose{"Button_close"};
  static constexpr ChildRef kViewChildren[] = {kScroll, kClose};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"DetailInfo", kLayouts};
  static constexpr float kLineWidth = 450;
  static constexpr float kContentWidth = 470;
  static constexpr float kMinContentHeight = 590;
  static constexpr float kAxis = 230;

  explicit DetailInfo(ClientContext& ctx);

  void onEnter() override;
  // Builds every line anew from the own role record.
  void initInfo();
  // Places `lines` (rich-text markup) down from the top, in place of the lines shown.
  void showLines(const std::vector<std::string>& lines);
  // Hides the sheet and drops its lines.
  void onExit() override;

  const std::vector<std::shared_ptr<RichLabel>>& labels() const { return label_list; }
  engine::ScrollView& scroll() const { return *scroll_; }

 private:
  std::shared_ptr<engine::ScrollView> scroll_;
  std::vector<std::shared_ptr<RichLabel>> label_list;
};

}  // namespace client
