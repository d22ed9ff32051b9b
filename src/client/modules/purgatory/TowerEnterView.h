#pragma once
// The entry screen of purgatory and the demon towers: two cards, each opening
// its feature when the role's level allows, else showing the condition. The
// tower card carries the badge of a star gift to claim.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"

namespace client {

class TowerEnterView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "purgatory/towerEnter.layout";
  static constexpr const char* kItemLayout = "purgatory/towerEnterItem.layout";
  static constexpr ChildRef kScroll{"scrollView"};
  static constexpr ChildRef kEnter{"btnEnter"}, kCondition{"ttfNeedCondition"}, kName{"cardName"};
  static constexpr ChildRef kViewChildren[] = {kScroll};
  static constexpr ChildRef kItemChildren[] = {kEnter, kCondition, kName};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}, {kItemLayout, kItemChildren}};
  static constexpr ScreenChildren kChildren{"purgatory entry", kLayouts};
  static constexpr const char* kTowerBadge = "tower_enter_new_packet";
  static constexpr float kCardGap = 180;

  explicit TowerEnterView(ClientContext& ctx);
  ~TowerEnterView() override;
  void onEnter() override;

  // One card: its picture, the level it needs, its condition text and what a tap opens.
  struct Card {
    engine::NodePtr node;
    int level = 0;
    bool open = false;
  };
  const std::vector<Card>& cards() const { return cards_; }
  // A tap on card `index`, as the player makes it.
  void tapCard(std::size_t index);
  bool conditionShown(std::size_t index) const;
  std::string conditionText(std::size_t index) const;

 private:
  void refreshCards();
  Card& cardAt(std::size_t index);

  std::vector<Card> cards_;
  EventBindings bindings_;
};

}  // namespace client
