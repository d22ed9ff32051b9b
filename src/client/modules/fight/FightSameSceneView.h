#pragma once
// The field PK window: the plunders left, the own protection countdown, and
// one card per player met in the hang-up map (head, protection countdown and
// shield, and once revealed the name and level). A tap attacks; the buttons
// reveal the names, buy a plunder or ask for a new list. Made on first use,
// then shown and hidden; the countdowns lower the controller's record itself.

#include <memory>
#include <string>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/modules/fight/FieldPkRecords.h"

namespace engine {
class ImageView;
class Label;
}  // namespace engine

namespace client {

class FightSameSceneView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "fight/fightSameScene.layout";
  static constexpr ChildRef kClose{"closeBtn"}, kFind{"findBtn"}, kBuy{"buyBtn"}, kRefresh{"refreshBtn"},
      kScroll{"scrollView"}, kCount{"countLbl"}, kRoleTime{"roleTimeLbl"}, kRoleStatus{"roleStatus"},
      kMark{"markLbl"};
  static constexpr ChildRef kViewChildren[] = {kClose, kFind,     kBuy,        kRefresh, kScroll,
                                               kCount, kRoleTime, kRoleStatus, kMark};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"field PK", kLayouts};
  static constexpr float kCardSize = 90;
  // The most players the list shows (sixteen rows of four); a longer list from the server shows its first.
  static constexpr std::size_t kMostCards = 64;

  // One player's card.
  struct Card {
    engine::NodePtr node;
    std::shared_ptr<engine::Label> countdown, name, level;
    std::shared_ptr<engine::ImageView> shield;
    std::size_t index = 0;
  };

  // Builds the window and opens it.
  explicit FightSameSceneView(ClientContext& ctx);
  // Shows the window: the stored list while a plunder is pending, else a new one is asked.
  void onEnter() override;
  // Redraws from the controller's record.
  void updateView();
  // A tap on card `index`.
  void tapCard(std::size_t index);

  bool findStatus = false;
  const std::vector<Card>& cards() const { return itemList; }
  std::string text(const ChildRef& ref) const;
  bool shown(const ChildRef& ref) const;

 private:
  void addButtons();
  void startOwnCountdown();
  void ownCountdownTick();
  Card makeCard(const PkRoleRow& row, std::size_t index, engine::Vec2 at);
  void cardCountdownTick(Card& card);
  PkTargetRequest targetOf(const PkRoleRow& row) const;
  void confirm(std::string text, std::function<void()> onConfirm);

  std::vector<Card> itemList;
};

}  // namespace client
