#pragma once
// The tower choice screen: one page per tower with its picture, recommended
// levels, entries left and rewards, and the enter button behind a dialog.
// Once the day's tower is picked (only it can be entered), opening the screen
// or turning a page goes straight to that tower's floors.

#include <memory>
#include <string>

#include "client/base/ScreenBase.h"

namespace client {

class TowerInfo;

// The towers as the choice screen and the floor screen name them.
struct TowerRow {
  int id;
  const char* name;
  const char* recommed;
  const char* reward;
};
inline constexpr TowerRow towerData[] = {
    {1, "封妖塔", "100-230", "元神精华,强化精华,神器碎片"},
    {2, "镇魔塔", "200-380", "低级进阶丹,元神精华,强化精华..."},
    {3, "仙瓷塔", "350-520", "法宝精华,中级进阶丹,元神精华..."},
    {4, "琉璃塔", "500-600", "飞升丹,法宝精华,高级进阶丹..."},
    {5, "玲珑塔", "600", "战魂碎片,飞升丹,高级进阶丹..."},
    {6, "玄天塔", "600", "战魂碎片,飞升丹,高级进阶丹..."},
};
inline constexpr int kTowerCount = 6;
// The name of tower `id`, "" for an id that is no tower.
const char* towerName(int id);

class TowerMain : public ScreenBase {
 public:
  static constexpr const char* kLayout = "purgatory/tower/towerMain.layout";
  static constexpr ChildRef kTitle{"ttfTitle"}, kHelp{"btnHelp"}, kPages{"pageView"}, kPicture{"sprTower"},
      kLeft{"btnLeft"}, kRight{"btnRight"}, kRecommend{"ttfRecommendAbility"}, kRemain{"ttfRemainNumber"},
      kReward{"ttfReward"}, kEnter{"btnEnter"}, kNeedLv{"ttfNeedLv"};
  static constexpr ChildRef kViewChildren[] = {kTitle,     kHelp,   kPages,  kPicture, kLeft,  kRight,
                                               kRecommend, kRemain, kReward, kEnter,   kNeedLv};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"tower choice", kLayouts};
  static constexpr int kHighTowerLevel = 500;

  explicit TowerMain(ClientContext& ctx);
  ~TowerMain() override;
  void onEnter() override;

  // Shows tower `towerId`, or enters the day's tower when only one can be entered.
  void updateView(int towerId);
  // Enters tower `towerId`: asks its boss and floors and opens the floor screen on it.
  void enterTower(int towerId);
  // Turns to page `index` (0 to 5) as the arrows do.
  void turnTo(int index);
  // The logout reset: back to the first page.
  void clear();

  TowerInfo* floorScreen() const { return info_.get(); }
  int shownTower() const { return shown_; }
  std::string text(const ChildRef& ref) const;
  bool shown(const ChildRef& ref) const;

 private:
  void tapEnter();

  std::unique_ptr<TowerInfo> info_;
  int shown_ = 1;
  bool building_ = false;
};

}  // namespace client
