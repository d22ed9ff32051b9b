#pragma once
// The claim-list panels: recharge on several days (4), cumulative recharge
// (5) and spending (7), VIP gifts (9), daily recharge (15), limited goals (16)
// and the merged-server carnival (19). Each showing asks the activity's list;
// the answer redraws a head (a value, a countdown or a counter) and the rows,
// each naming its goal, the gift's goods and its state or a claim button.

#include <memory>
#include <string>
#include <vector>

#include "client/modules/activity/ActivityEvents.h"
#include "client/modules/activity/ActivityPanel.h"
#include "client/modules/activity/ClaimRow.h"

namespace engine {
class ImageView;
class Label;
class ScrollView;
}  // namespace engine

namespace client {

class ClaimListPanel : public ActivityPanel {
 public:
  static constexpr const char* kLayout = "activity/activityPanel1.layout";
  static constexpr const char* kDailyLayout = "activity/activityPanel15.layout";
  static constexpr const char* kGoalsLayout = "activity/activityPanel16.layout";
  static constexpr ChildRef kPanel{"Panel_1"}, kScroll{"ScrollView_1"}, kButton1{"Button_1"},
      kButton2{"Button_2"}, kButton3{"Button_3"}, kTitle{107}, kCaption{117}, kValue{119}, kTime{118},
      kImg{121}, kGolds{200}, kDailyList{152};
  static constexpr ChildRef kListChildren[] = {kPanel, kScroll,  kButton1, kButton2, kButton3,
                                               kTitle, kCaption, kValue,   kTime,    kImg};
  static constexpr ChildRef kDailyChildren[] = {kPanel, kDailyList, kButton1, kButton2, kButton3, kGolds};
  static constexpr ChildRef kGoalsChildren[] = {kPanel,   kScroll, kButton1, kButton2,
                                                kButton3, kTitle,  kValue,   kImg};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kListChildren},
                                                {kDailyLayout, kDailyChildren},
                                                {kGoalsLayout, kGoalsChildren},
                                                {ClaimRow::kLayout, ClaimRow::kRowChildren}};
  static constexpr ScreenChildren kChildren{"ClaimListPanel", kLayouts};

  static constexpr float kPitch = 187, kDailyPitch = 188;
  static constexpr float kMinHeight = 480, kVipMinHeight = 578, kInnerWidth = 600;
  static constexpr int kCountdownTag = 3010;
  static constexpr int kDailyHelpPage = 21;

  // The panel of activity `id` (4, 5, 7, 9, 15, 16 or 19); shows it and asks its list.
  ClaimListPanel(ClientContext& ctx, int id);
  ~ClaimListPanel() override;

  // The carnival's list and the number of its met rows (the controller's answer hands them over).
  void initInfo(const std::vector<CarnivalRow>& list, int met);

  int activity() const { return id_; }
  const std::vector<std::unique_ptr<ClaimRow>>& rows() const { return rows_; }
  engine::Label& value() const { return *value_; }
  engine::Label& time() const { return *time_; }
  engine::ScrollView& scroll() const { return *scroll_; }
  engine::ImageView& picture() const { return *img_; }

 protected:
  void onShown() override;
  void onClosed() override;

 private:
  void setStaticLook();
  void bindAnswers();
  void showCumulative(const ClaimHead& head, const std::vector<ActivityVo4>& rows, const char* valueKey,
                      bool spending);
  void showRechargeDays(const ClaimHead& head);
  void showVipGifts();
  void showDailyRecharge(const DailyRechargeState& state);
  void showGoals(const GoalsState& state);
  void showCounter(int met, std::size_t rows);
  void startCountdown(int seconds);
  // Lays the rows out, highest first; returns the content height.
  float showActivity(const std::vector<ClaimRowInfo>& rows);
  // Scrolls so that the first claimable row comes to the top (goals and carnival).
  void showEff(const std::vector<ClaimRowInfo>& rows);
  ClaimRow& rowAt(std::size_t i);

  int id_;
  std::shared_ptr<engine::ScrollView> scroll_;
  std::shared_ptr<engine::Label> title_, caption_, value_, time_;
  std::shared_ptr<engine::ImageView> img_;
  std::vector<std::unique_ptr<ClaimRow>> rows_;
  int secondsLeft_ = 0;
};

}  // namespace client
