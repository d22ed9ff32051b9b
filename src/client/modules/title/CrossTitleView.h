#pragma once
// The holders of the cross-server titles: one row per seat with the title,
// how it is earned and its holder, or "空缺中" for a vacant seat. A holder's
// row opens that player's popup.

#include <memory>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/modules/title/TitleRecords.h"

namespace client {

class CrossTitleView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "title/crossTitleView.layout";
  static constexpr const char* kItemLayout = "title/crossTitleItem.layout";
  static constexpr ChildRef kScroll{"ScrollView_1"};
  static constexpr ChildRef kClose{"Button_close"};
  static constexpr ChildRef kButton{"Button_1"};
  static constexpr ChildRef kTitle{"Image_title"};
  static constexpr ChildRef kDesc{"Text_desc"};
  static constexpr ChildRef kHead{"Image_head"};
  static constexpr ChildRef kName{"Text_name"};
  static constexpr ChildRef kViewChildren[] = {kScroll, kClose};
  // The seats are titles, one per title type: a longer list from the server shows its first sixteen.
  static constexpr std::size_t kMostRows = 16;
  static constexpr ChildRef kItemChildren[] = {kButton, kTitle, kDesc, kHead, kName};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}, {kItemLayout, kItemChildren}};
  static constexpr ScreenChildren kChildren{"CrossTitleView", kLayouts};
  static constexpr float kRowSpacing = 130;

  explicit CrossTitleView(ClientContext& ctx);

  // Plays the opening, shows the window and asks 30174.
  void onEnter() override;
  // Removes every row and hides the window.
  void onExit() override;
  // One row per seat, in the order given.
  void fill(const std::vector<CrossTitleSeat>& seats);

  const std::vector<engine::NodePtr>& rows() const { return rows_; }
  void tapRow(std::size_t index);

 private:
  std::vector<engine::NodePtr> rows_;
  std::vector<CrossTitleSeat> seats_;
};

}  // namespace client
