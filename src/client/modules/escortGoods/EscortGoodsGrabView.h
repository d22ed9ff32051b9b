#pragma once
// The rob popup: one ship of the route with its cargo, owner, the owner's
// level and fight number, and the robberies it can still take; its button
// robs the ship when the player and the ship both have robberies left and the
// ship is not cooling down.

#include "client/base/ScreenBase.h"
#include "client/modules/escortGoods/EscortGoodsController.h"

namespace client {

class EscortGoodsGrabView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "escort/grabView.layout";
  static constexpr ChildRef kClose{"closeBtn"};
  static constexpr ChildRef kStart{"startBtn"};
  static constexpr ChildRef kPic{"pic"};
  static constexpr ChildRef kAchieve{"achieve"};
  static constexpr ChildRef kLevel{"level"};
  static constexpr ChildRef kName{"playerName"};
  static constexpr ChildRef kState{"state"};
  static constexpr ChildRef kFight{"fight"};
  static constexpr ChildRef kViewChildren[] = {kClose, kStart, kPic, kAchieve, kLevel, kName, kState, kFight};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"EscortGoodsGrabView", kLayouts};

  // Made hidden.
  explicit EscortGoodsGrabView(ClientContext& ctx);

  // Opens for `ship`.
  void onEnter(const EscortShipVo& ship);
  using BaseView::onEnter;
  // The owner's level (as an item level) and fight number.
  void setData(int level, int fight);

 private:
  void rob();
  EscortShipVo ship_;
};

}  // namespace client
