#pragma once
// One bracket row of the team battle: the two team names, the centre text
// and each side's win or lose stamp. On the main screen (kind 1) the names
// clash 5 to 10 times before the stamps show; in the record popup (kind 2)
// the stamps show at once and the centre tells the round.

#include <memory>
#include <optional>

#include "client/base/ScreenBase.h"
#include "client/modules/teamBattle/BattleController.h"

namespace engine {
class ImageView;
class Label;
class ScrollView;
}  // namespace engine

namespace client {

class PandemoniumResultItem : public ScreenBase {
 public:
  static constexpr const char* kLayout = "teambattle/PandemoniumResultItem.layout";
  static constexpr ChildRef kName1{363};
  static constexpr ChildRef kName2{364};
  static constexpr ChildRef kCentre{365};
  static constexpr ChildRef kArea1{361};
  static constexpr ChildRef kArea2{362};
  static constexpr ChildRef kItemChildren[] = {kName1, kName2, kCentre, kArea1, kArea2};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kItemChildren}};
  static constexpr ScreenChildren kChildren{"PandemoniumResultItem", kLayouts};

  static constexpr int kMainScreen = 1;
  static constexpr int kRecords = 2;
  static constexpr float kRestX1 = 175, kRestX2 = 375, kNameY = -28;
  static constexpr float kMeetX1 = 205, kMeetX2 = 345;

  // A row of `kind` in `scroll` (a press counts only when its touch began inside it).
  PandemoniumResultItem(ClientContext& ctx, engine::ScrollView& scroll, int kind = kMainScreen);
  ~PandemoniumResultItem() override;

  void setInfo(const BattlePairing& info);
  // The clash animation, then the stamps (a bye shows its stamp at once).
  void playAnimate();
  void showResultAnimate();
  // The stamps at once, without motion.
  void showResult();

  engine::Label& name(int side) const { return side == 1 ? *name1_ : *name2_; }
  engine::Label& centre() const { return *centre_; }
  engine::ImageView& stamp(int side) const { return side == 1 ? *stamp1_ : *stamp2_; }
  const BattlePairing& info() const { return info_; }
  // Clashes made by the running animation.
  int clashes() const { return clashes_; }

 private:
  void clash();
  void stopTimer();
  bool bye(int side) const { return (side == 1 ? info_.team_id1 : info_.team_id2) == 0; }
  engine::ScrollView& scroll_;
  int kind_;
  BattlePairing info_;
  std::shared_ptr<engine::Label> name1_, name2_, centre_;
  std::shared_ptr<engine::ImageView> stamp1_, stamp2_;
  std::optional<engine::ScheduleId> timer_;
  int clashes_ = 0;
  int clashCount_ = 0;
};

}  // namespace client
