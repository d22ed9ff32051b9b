#pragma once
// The tower floor screen: the tower's floors top down (the lowest not passed
// centred, with its two challenges), the mystery boss, the star counts with
// the gift button, the sweep button and the countdown to the daily reset,
// which returns the player to the main screen when the day ends. Refreshed
// on every tower record the server sends, also while hidden.

#include <optional>
#include <string>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"
#include "client/modules/purgatory/PurgatoryController.h"
#include "engine/widgets/ScrollView.h"

namespace client {

// One floor row of the list.
struct TowerInfoItem {
  engine::NodePtr node;
  TowerFloorVo floor;
  bool isNew = false;
  int order = 0;
};

class TowerInfo : public ScreenBase {
 public:
  static constexpr const char* kLayout = "purgatory/tower/towerInfo.layout";
  static constexpr const char* kItemLayout = "purgatory/tower/towerInfoItem.layout";
  static constexpr ChildRef kTitle{"ttfTitle"}, kHelp{"btnHelp"}, kList{"scrollView"}, kBoss{"sprBoss"},
      kBossAnim{"bossAnim"}, kBossHead{"imgBossHead"}, kBossName{"ttfName"}, kBossLv{"ttfLv"},
      kBossCount{"ttfCount"}, kChallenge{"btnChallenge"}, kRewardArea{"imgReward"}, kReward{"btnReward"},
      kFirstReward{"imgFirstReward"}, kNowLevel{"ttfNowLevel"}, kMaxLevel{"ttfMaxLevel"}, kClear{"btnClear"},
      kResetTime{"ttfTime"};
  static constexpr ChildRef kHead{"imgHead"}, kLevel{"ttfTowerLevel"}, kSuffix{"ttfSuffix"}, kStar{"ttfStar"},
      kWon{"sprOreadyWin"}, kMonName{"ttfMonName"}, kMonLevel{"ttfMonLevel"}, kMonCount{"ttfMonCount"},
      kOnlyMe{"btnOnlyMe"}, kTogether{"btnTogether"}, kNodeTime{"nodeTime"}, kRowTime{"nodeTime/ttfTime"};
  static constexpr ChildRef kViewChildren[] = {
      kTitle,     kHelp,       kList,   kBoss,        kBossAnim, kBossHead, kBossName, kBossLv,   kBossCount,
      kChallenge, kRewardArea, kReward, kFirstReward, kNowLevel, kMaxLevel, kClear,    kResetTime};
  static constexpr ChildRef kItemChildren[] = {kHead,     kLevel,    kSuffix, kStar,     kWon,      kMonName,
                                               kMonLevel, kMonCount, kOnlyMe, kTogether, kNodeTime, kRowTime};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}, {kItemLayout, kItemChildren}};
  static constexpr ScreenChildren kChildren{"tower floors", kLayouts};
  static constexpr float kRowGap = 180;
  static constexpr float kListWidth = 600, kListHeight = 640, kListHeightWithBoss = 440;
  static constexpr const char* kRewardBadge = "purgatory_new_packet";
  static constexpr int kResetTag = 55202, kRowTimeTag = 55207, kWobbleTag = 55203;
  static constexpr int kDaySeconds = 86400;
  static constexpr std::size_t kMostRows = 200;

  explicit TowerInfo(ClientContext& ctx);
  ~TowerInfo() override;
  void onEnter() override;
  void onExit() override;
  // Shows tower `towerId` as its record stands.
  void updateView(int towerId);
  // The logout reset: the countdowns stop, the rows and the tower are forgotten.
  void clear();

  // --- A row ---
  void updateRow(TowerInfoItem& row, const TowerFloorVo& floor, bool isNew = false, int order = 1);
  void setCanFighting(TowerInfoItem& row, bool shown);
  void setRemainTime(TowerInfoItem& row, int seconds);

  // What the screen shows, for its neighbours and tests.
  int towerId = 0;
  std::optional<TowerVo> towerInfo;
  std::vector<TowerFloorVo> newPassTower;
  bool isFirstEnter = true;
  const std::vector<TowerInfoItem>& listItem() const { return listItem_; }
  bool rowCanFight(std::size_t index) const;
  bool rowWon(std::size_t index) const;
  bool rowCounting(std::size_t index) const;
  std::string rowStars(std::size_t index) const;
  int rowStarSprites(std::size_t index) const;
  bool bossShown() const;
  std::string text(const ChildRef& ref) const;
  engine::ScrollView& list() const;
  bool rewardBadged() const;

 private:
  TowerInfoItem& rowAt(std::size_t index);
  void showStars(TowerInfoItem& row);
  void showBoss(const std::optional<TowerBossVo>& boss);
  void moveListTo(std::size_t index, double seconds);
  void startResetCountdown(int seconds);
  void showRewardBadge(const std::vector<int>& towers);
  void tapClear();
  void resizeList(float height);

  std::vector<TowerInfoItem> listItem_;
  EventBindings bindings_;
  engine::Vec2 rewardHome_;
};

}  // namespace client
