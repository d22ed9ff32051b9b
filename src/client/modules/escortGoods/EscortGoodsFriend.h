#pragma once
// The rescue list: one row per friend whose ship is being robbed, each with
// its own countdown and a rescue button that fights the robbers off. Rows are
// reused by later answers; their countdowns run while the list is hidden.

#include <memory>
#include <optional>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/modules/escortGoods/EscortGoodsRecords.h"

namespace engine {
class ScrollView;
}

namespace client {

class RichLabel;

// One rescue request row.
class RescueItem : public ScreenBase {
 public:
  static constexpr const char* kLayout = "escort/rescueItem.layout";
  static constexpr ChildRef kBackground{"itembgImg"};
  static constexpr ChildRef kRescue{"rescueBtn"};
  static constexpr ChildRef kPast{"pastTxt"};
  static constexpr ChildRef kLefttime{"lefttimeTxt"};
  static constexpr ChildRef kItemChildren[] = {kBackground, kRescue, kPast, kLefttime};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kItemChildren}};
  static constexpr ScreenChildren kChildren{"RescueItem", kLayouts};
  static constexpr int kFontSize = 24;

  // A row for the list's scroll view; `onRescue` closes the list after a rescue is sent.
  RescueItem(ClientContext& ctx, engine::ScrollView& scroll, std::function<void()> onRescue);

  // Fills the row with `request` and makes it live (button shown, countdown restarted).
  void setItemInfo(const EscortFriendVo& request);
  engine::Node& getPanel() const;
  // Logout: the countdown stops.
  void stop();
  bool live() const;
  const RichLabel& text() const { return *text_; }

  static std::string rowText(const EscortFriendVo& request);

 private:
  void tick();
  engine::ScrollView& scroll_;
  std::function<void()> onRescue_;
  EscortFriendVo info_;
  int left_ = 0;
  std::optional<engine::ScheduleId> countdown_;
  std::shared_ptr<RichLabel> text_;
};

class EscortGoodsFriend : public ScreenBase {
 public:
  static constexpr const char* kLayout = "escort/friendView.layout";
  static constexpr ChildRef kClose{"closeBtn"};
  static constexpr ChildRef kScroll{"scroll"};
  static constexpr ChildRef kViewChildren[] = {kClose, kScroll};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"EscortGoodsFriend", kLayouts};

  static constexpr float kWidth = 500;
  static constexpr float kRowHeight = 113;
  static constexpr float kMinHeight = 340;
  static constexpr float kRowX = 2;

  // Made hidden.
  explicit EscortGoodsFriend(ClientContext& ctx);
  ~EscortGoodsFriend() override;

  void onEnter() override;
  // Shows the requests that have not expired.
  void setInfo(const std::vector<EscortFriendVo>& requests);
  // Logout: every row's countdown stops and the list closes.
  void stopAtLogout();

  const std::vector<EscortFriendVo>& friendlist() const { return friendlist_; }
  const std::vector<std::unique_ptr<RescueItem>>& itemlist() const { return itemlist_; }

 private:
  std::vector<EscortFriendVo> friendlist_;
  std::vector<std::unique_ptr<RescueItem>> itemlist_;
};

}  // namespace client
