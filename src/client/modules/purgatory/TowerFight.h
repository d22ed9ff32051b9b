#pragma once
// The tower fight: the reports of one challenge answer played one after
// another on six fighter avatars (three a side), 2 s apart, with a running
// log, closed by a dialog that refreshes the tower. It covers the bottom menu
// and answers taps with a warning until the dialog is confirmed.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/modules/fight/FightAvatar.h"
#include "client/modules/fight/FightReport.h"
#include "client/modules/fight/FightReportUtils.h"

namespace client {

class RichLabel;

class TowerFight : public ScreenBase {
 public:
  static constexpr const char* kLayout = "purgatory/tower/towerFight.layout";
  static constexpr ChildRef kSearch{"ttfSearch"}, kCover{"Panel_4"}, kLog{"Panel_1"};
  static constexpr ChildRef kViewChildren[] = {kSearch, kCover, kLog};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"tower fight", kLayouts};
  static constexpr double kPauseSeconds = 2;
  static constexpr float kLogWidth = 580, kLogX = 300, kLineGap = 20;
  static constexpr int kLogLines = 40;

  // `towerId` is the tower the challenge was for; the end dialog refreshes it.
  TowerFight(ClientContext& ctx, int towerId);
  ~TowerFight() override;

  // Plays `reports` one after another; `result` 1 is a won challenge; a mystery boss passes its reward.
  void initView(std::vector<FightReport> reports, int result, int goodsId = 0, int count = 0);
  // Adds one line at the bottom of the log; the lines above rise.
  void updateFightInfo(const std::string& text);

  // What the screen shows, for tests.
  std::vector<std::string> logLines() const;
  int reportsLeft() const { return static_cast<int>(reports_.size()); }
  bool playing() const { return utils_->isPlaying(); }
  bool searching() const;
  int towerId() const { return towerId_; }
  FightAvatar& avatar(int side, int index) const;

 private:
  void playNext();
  void finish();
  void confirm();

  int towerId_ = 0;
  int result_ = 0;
  int goodsId_ = 0;
  int count_ = 0;
  std::deque<FightReport> reports_;
  FightReport playing_;
  std::vector<std::unique_ptr<FightAvatar>> side1_, side2_;
  std::unique_ptr<FightReportUtils> utils_;
  std::deque<std::shared_ptr<RichLabel>> lines_;
};

}  // namespace client
