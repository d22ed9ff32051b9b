#pragma once
// The escort start popup: the three grades with their diamond prices, the
// chosen grade's highlight, and the start button, which reads the chosen
// grade's current price at each press.

#include "client/base/ScreenBase.h"

namespace client {

class EscortGoodsStartView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "escort/escortView.layout";
  static constexpr ChildRef kClose{"closeBtn"};
  static constexpr ChildRef kNormal{"normalBtn"};
  static constexpr ChildRef kMedium{"mediumBtn"};
  static constexpr ChildRef kAdvanced{"advancedBtn"};
  static constexpr ChildRef kStart{"startBtn"};
  static constexpr ChildRef kCost[] = {ChildRef{"cost1Txt"}, ChildRef{"cost2Txt"}, ChildRef{"cost3Txt"}};
  static constexpr ChildRef kShine[] = {ChildRef{"shine1"}, ChildRef{"shine2"}, ChildRef{"shine3"}};
  static constexpr ChildRef kCoin[] = {ChildRef{"coin1Img"}, ChildRef{"coin2Img"}, ChildRef{"coin3Img"}};
  static constexpr ChildRef kEnergy[] = {ChildRef{"energy1Img"}, ChildRef{"energy2Img"},
                                         ChildRef{"energy3Img"}};
  static constexpr ChildRef kAchieve[] = {ChildRef{"achieve1"}, ChildRef{"achieve2"}, ChildRef{"achieve3"}};
  static constexpr ChildRef kViewChildren[] = {kClose,     kNormal,    kMedium,     kAdvanced,   kStart,
                                               kCost[0],   kCost[1],   kCost[2],    kShine[0],   kShine[1],
                                               kShine[2],  kCoin[0],   kCoin[1],    kCoin[2],    kEnergy[0],
                                               kEnergy[1], kEnergy[2], kAchieve[0], kAchieve[1], kAchieve[2]};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"EscortGoodsStartView", kLayouts};

  // Made hidden.
  explicit EscortGoodsStartView(ClientContext& ctx);

  // The prices of the three grades ("免费" for a first price of 0).
  void showCost(int cost1, int cost2, int cost3);
  // Opens for cargo `kind` (1 gold coins: coin pictures; else shard pictures).
  void onEnter(int kind);
  void onEnter() override { onEnter(1); }

 private:
  void choose(int level);
  void start();
};

}  // namespace client
