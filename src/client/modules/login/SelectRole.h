#pragma once
// The role-selection panel: one row per role of the sorted list, whose enter
// button enters the game with that role (10004). Rows are made only for the
// roles on show and one either side; scrolling hands them to the roles that
// come into view, so a list of any length costs a screenful of rows.

#include <vector>

#include "client/modules/login/LoginPanel.h"
#include "client/modules/login/RoleRow.h"
#include "engine/widgets/ScrollView.h"

namespace client {

class SelectRole : public LoginPanel {
 public:
  static constexpr const char* kLayout = "login/selectRole.layout";
  static constexpr const char* kItemLayout = "login/selectRoleItem.layout";
  static constexpr float kRowSpacing = 160;
  static constexpr float kContentWidth = 520;
  static constexpr float kMinContentHeight = 950;

  static constexpr ChildRef kScroll{127};
  static constexpr ChildRef kEnter{143}, kHead{144}, kName{146}, kLevel{147};
  static constexpr ChildRef kViewChildren[] = {kScroll};
  static constexpr ChildRef kRowChildren[] = {kEnter, kHead, kName, kLevel};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}, {kItemLayout, kRowChildren}};
  static constexpr ScreenChildren kChildren{"SelectRole", kLayouts};

  explicit SelectRole(ClientContext& ctx);
  // Takes a new list, rebuilds the rows and shows the panel.
  void show(const std::vector<RoleRow>& roles);
  // Hides the panel and removes every row.
  void onExit() override;

  // The rows made so far, top first; the first `placedRows()` of them are in the list.
  const std::vector<engine::NodePtr>& rows() const { return rows_; }
  std::size_t placedRows() const { return placedCount_; }
  // The role the row of `slot` shows.
  std::size_t roleOfRow(std::size_t slot) const { return placedFirst_ + slot; }
  engine::ScrollView* scroll() const { return scroll_.get(); }

  // "Lv." and the level, or the rebirth count, "转", and the level and "级" unless it is 0.
  static std::string formatRoleLevel(int turn, int level);

 private:
  engine::NodePtr rowAt(std::size_t slot);
  void fill(engine::Node& row, const RoleRow& role);
  // Gives the rows to the roles the scroll view shows now.
  void placeRows(bool refill);

  std::shared_ptr<engine::ScrollView> scroll_;
  std::vector<engine::NodePtr> rows_;  // made once per position, reused
  std::vector<RoleRow> roles_;
  float height_ = 0;
  std::size_t placedFirst_ = 0;
  std::size_t placedCount_ = 0;
};

}  // namespace client
