#pragma once
// The team battle's main screen. During the preparation the first panel
// counts down to the start and offers the two actions that fit the player's
// state, asking the state again every 20 s; once the battle runs the second
// panel shows the current round's bracket, counting down to the next ask
// (20 during matching; 10 to 1 before the 21st second of a round). Polls are
// sent only while the screen is shown.

#include <memory>
#include <optional>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/modules/teamBattle/BattleController.h"

namespace engine {
class Label;
}

namespace client {

class PandemoniumResultItem;

class PandemoniumView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "teambattle/Pandemonium.layout";
  static constexpr ChildRef kPrepare{114};
  static constexpr ChildRef kBracket{116};
  static constexpr ChildRef kLeft{113};
  static constexpr ChildRef kRight{112};
  static constexpr ChildRef kInfo{115};
  static constexpr ChildRef kJob{89};
  static constexpr ChildRef kHelp{90};
  static constexpr ChildRef kScroll{357};
  static constexpr ChildRef kAllRecords{351};
  static constexpr ChildRef kOwnRecords{352};
  static constexpr ChildRef kRoundTitle{378};
  static constexpr ChildRef kViewChildren[] = {kPrepare, kBracket, kLeft,       kRight,      kInfo,      kJob,
                                               kHelp,    kScroll,  kAllRecords, kOwnRecords, kRoundTitle};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"PandemoniumView", kLayouts};

  static constexpr double kPreparePoll = 20;
  static constexpr int kMatchingFrom = 20;
  static constexpr int kRoundPollTick = 21;
  static constexpr float kRowHeight = 60;
  static constexpr float kInnerWidth = 530;
  static constexpr float kMinInnerHeight = 550;
  static constexpr float kRowX = -10;
  static constexpr int kHelpPage = 9;

  // Builds the screen and shows it.
  explicit PandemoniumView(ClientContext& ctx);
  ~PandemoniumView() override;

  void onEnter() override;
  // Stops every timer and hides the screen.
  void onExit() override;
  // A new state from the server.
  void setInfo(const BattleState& state);

  bool onShow() const { return onShow_; }
  const std::optional<BattleState>& vo() const { return vo_; }
  engine::Label& prepareCountdown() const { return *prepareLabel_; }
  engine::Label& matchingNumber() const { return *matchingLabel_; }
  engine::Label& roundCountdown() const { return *roundLabel_; }
  const std::vector<std::unique_ptr<PandemoniumResultItem>>& rows() const { return rows_; }

 private:
  void showPrepareInfo(const BattleState& state);
  void showDownTime(int seconds);
  void showDownTime2();
  void startRoundCountdown();
  void showResultItem(const std::vector<BattlePairing>& pairings);
  void leftPressed();
  void rightPressed();
  void poll();
  static void pulse(engine::Node& label, float low, float high);

  std::optional<BattleState> vo_;
  bool onShow_ = false;
  std::shared_ptr<engine::Label> prepareLabel_, matchingLabel_, roundLabel_;
  // The three timer carriers: the first panel's, the second panel's and the root's.
  engine::NodePtr prepareTimer_, matchingTimer_, rootTimer_;
  int prepareLeft_ = 0;
  int matchingShown_ = 0;
  int roundTicks_ = 0;
  std::vector<std::unique_ptr<PandemoniumResultItem>> rows_;
};

}  // namespace client
