#pragma once
// The rebate wheel (activity 17): six sectors of recharge multipliers. The
// server draws the multiplier; the panel turns the pointer to its sector,
// sometimes after a repeat landing on sector 3 that it adds itself, and then
// offers a top-up at the multiplier won.

#include <memory>
#include <optional>
#include <string>

#include "client/modules/activity/ActivityPanel.h"
#include "client/modules/activity/WheelSpin.h"

namespace engine {
class Button;
class ImageView;
class Label;
}  // namespace engine

namespace client {

class RebateWheelView : public ActivityPanel {
 public:
  static constexpr const char* kLayout = "activity/rotateRebateView.layout";
  static constexpr ChildRef kPanel{"Panel_1"}, kStart{"startBtn"}, kClose{"closeBtn"}, kCount{"countLbl"},
      kTip{"tipLbl"}, kTimes{"timesLbl"}, kLight{"light"};
  static constexpr ChildRef kViewChildren[] = {kPanel, kStart, kClose, kCount, kTip, kTimes, kLight};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"RebateWheelView", kLayouts};

  static constexpr double kSectorDegrees = 60;
  static constexpr int kRepeatSector = 3;
  static constexpr double kTickSeconds = 0.02;
  static constexpr double kPromptDelay = 0.3;
  static constexpr int kSpinTag = 3161, kPromptTag = 3162;

  explicit RebateWheelView(ClientContext& ctx);
  ~RebateWheelView() override;

  // Redraws from the controller's model; with `spin` the pointer turns to the multiplier won.
  void updateView(bool spin);
  void startBtn();
  void closeBtn();

  // The sector of a multiplier text, or nothing for one outside the wheel.
  static std::optional<int> sectorOf(const std::string& times);
  // The seed of a spin's draw: the last six digits of the Unix time in reverse order, read as a number.
  static double seedOf(long long unixSeconds);

  double rotation() const { return rotation_; }
  bool runningFlag() const { return running_; }
  bool runAgain() const { return runAgain_; }
  engine::Label& countLbl() const { return *count_; }
  engine::Label& tipLbl() const { return *tip_; }
  engine::Label& timesLbl() const { return *times_; }

 protected:
  void onShown() override;
  void onClosed() override;

 private:
  void refreshLabels(bool ending);
  void spinTo(int sector);
  void tick();
  void drawAt(double angle);
  void showLight(int sector, double angle);

  double rotation_ = 0;
  bool running_ = false;
  bool runAgain_ = false;
  WheelSpin turn_;
  std::shared_ptr<engine::Node> pointer_, light_;
  std::shared_ptr<engine::Label> count_, tip_, times_;
};

}  // namespace client
