#pragma once
// The sky-palace sign-up screen: the countdown to the start (or, outside the
// sign-up window, the weekday on which signing up opens), the join button with
// the sign-up state; at zero it hands over to the battle screen.

#include "client/base/ScreenBase.h"
#include "client/modules/tianGong/TianGongFightController.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace client {

class TianGongJoinView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "tianGong/tgjoinView.layout";
  static constexpr ChildRef kPanel4{"panel4"}, kHelp{"helpBtn"}, kJob{"jobIcon"}, kPanel2{"panel2"},
      kTimePanel{"timePanel"}, kJoin{"joinBtn"}, kShow{"showLbl"}, kTime{"timeLbl"}, kMark{"markLbl"},
      kBg1{"bg1"};
  static constexpr ChildRef kViewChildren[] = {kPanel4, kHelp, kJob,  kPanel2, kTimePanel,
                                               kJoin,   kShow, kTime, kMark,   kBg1};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"TianGongJoinView", kLayouts};
  static constexpr int kHelpPage = 23;
  // Further than this from the start, the sign-up day is the next day's.
  static constexpr int kNextDaySeconds = 72000;

  explicit TianGongJoinView(ClientContext& ctx);

  void onEnter() override;
  void onExit() override;
  void updateView(const TianGongFightController::Model& model);
  void updateButtonStatus(int result);

  engine::Label& timeText() const { return *time_; }
  engine::Node& mark() const { return *mark_; }
  engine::Button& joinButton() const { return *join_; }
  // "周%s可报名" for `weekday` and the seconds left.
  static std::string dayText(int weekday, int secondsLeft);

 private:
  void tick();
  void setJoined(bool joined);

  std::shared_ptr<engine::Label> time_;
  std::shared_ptr<engine::Node> mark_;
  std::shared_ptr<engine::Button> join_;
};

}  // namespace client
