#pragma once
// The two prize wheels on eight slots: the spending wheel (activity 2), whose
// spins are earned by spending, and the lucky wheel (99), with free spins and
// paid spins of one or ten. The server draws; the panel turns its pointer to
// the last slot drawn and then announces every prize of the answer together.
// While a spin is asked or the pointer turns, the panel's buttons are locked.

#include <memory>
#include <string>
#include <vector>

#include "client/modules/activity/ActivityPanel.h"
#include "client/modules/activity/GiftCells.h"
#include "client/modules/activity/WheelSpin.h"

namespace engine {
class Button;
class ImageView;
class Label;
}  // namespace engine

namespace client {

struct WheelSlotRow;

class PrizeWheelPanel : public ActivityPanel {
 public:
  static constexpr const char* kSpendLayout = "activity/activityPanel3.layout";
  static constexpr const char* kLuckyLayout = "activity2/copy/activityPanel3_copy.layout";
  static constexpr ChildRef kPanel{"Panel_1"}, kClose{"Button_1"}, kOne{"Button_2"}, kTen{"Button_3"},
      kRoll{"roll"}, kTimes{"times"};
  static constexpr ChildRef kViewChildren[] = {kPanel, kClose, kOne, kTen, kRoll, kTimes};
  static constexpr LayoutChildren kLayouts[] = {{kSpendLayout, kViewChildren}, {kLuckyLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"PrizeWheelPanel", kLayouts};

  static constexpr int kSpendingWheel = 2, kLuckyWheel = 99;
  static constexpr double kSlotDegrees = 45;
  static constexpr float kRadius = 162;
  static constexpr double kTickSeconds = 0.02;
  static constexpr double kStaleLockSeconds = 6;
  static constexpr int kSpinTag = 3021;

  PrizeWheelPanel(ClientContext& ctx, int id);
  ~PrizeWheelPanel() override;

  // A tap on spin once (1) or ten times (10).
  void spin(int times);
  bool locked() const { return star_; }
  bool turning() const { return turn_.running(); }
  double rotation() const { return rotation_; }
  engine::Button& pointer() const { return *pointer_; }
  engine::Label& timesLabel() const { return *times_; }
  const GiftCells& cells() const { return *cells_; }

 protected:
  void onShown() override;
  void onClosed() override;

 private:
  const std::vector<WheelSlotRow>& slots() const;
  int spinsLeft() const;
  // The tap check: false while the lock holds (a lock older than six seconds without a turn is let go).
  bool acceptTap();
  void ask(int times);
  void refresh();
  void onStops(const std::vector<int>& stops);
  void startSpin();
  void tick();
  void endSpin();
  void announce();

  int id_;
  double rotation_ = 0;
  bool star_ = false;
  double time_ = 0;
  int result_ = 0;
  std::vector<int> resultArr_;
  WheelSpin turn_;
  int ticks_ = 0;
  std::shared_ptr<engine::Button> pointer_;
  std::shared_ptr<engine::Node> roll_;
  std::shared_ptr<engine::Label> times_;
  std::unique_ptr<GiftCells> cells_;
};

}  // namespace client
