#pragma once
// The hub screen: the six event cards in a scrolling column, card 1 at the top.

#include <array>
#include <memory>

#include "client/base/ScreenBase.h"

namespace client {

class TeamFightItem;

class TeamFightView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "teamFight/teamFight.layout";
  static constexpr ChildRef kPanel{"Panel_1"};
  static constexpr ChildRef kScroll{"Panel_1/ScrollView_1"};
  static constexpr ChildRef kButton{"Panel_1/Button_1"};
  static constexpr ChildRef kJob{131};
  static constexpr ChildRef kViewChildren[] = {kPanel, kScroll, kButton, kJob};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"TeamFightView", kLayouts};

  static constexpr int kCards = 6;
  static constexpr float kCardHeight = 180;
  static constexpr float kInnerWidth = 606;
  static constexpr float kMinInnerHeight = 790;
  static constexpr float kCardX = 6;

  // Builds the screen and its cards and shows it.
  explicit TeamFightView(ClientContext& ctx);
  ~TeamFightView() override;

  // The opening animation, then visible.
  void onEnter() override;
  // Places the cards in the column.
  void showActivity();
  // Card `index` (1 to 6).
  TeamFightItem& card(int index) const { return *cards_.at(static_cast<std::size_t>(index - 1)); }

 private:
  std::array<std::unique_ptr<TeamFightItem>, kCards> cards_;
};

}  // namespace client
