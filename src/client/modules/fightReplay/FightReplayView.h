#pragma once
// The replay screens: a full screen on the upper interface layer that plays one
// fight report of the server on three fighter avatars a side, shows the two
// leaders' names, refuses touches on the field while it plays, and two seconds
// after the last action returns to its feature. The peak arena, the sky palace
// and the escort each have one member; a member says where its avatars stand,
// how a leader's name reads, what the end and the return button do.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/modules/fight/FightAvatar.h"
#include "client/modules/fight/FightReport.h"
#include "client/modules/fight/FightReportUtils.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

namespace client {

class FightReplayView : public ScreenBase {
 public:
  static constexpr ChildRef kPanel{"panel"}, kReturn{"returnBtn"}, kField{"scrollView"}, kName1{"name1Lbl"},
      kName2{"name2Lbl"}, kTouchPane{"touchPane"}, kHelp{"helpBtn"}, kAttack1{"attack1Lbl"},
      kAttack2{"attack2Lbl"};
  static constexpr ChildRef kReplayChildren[] = {kPanel,     kReturn, kField,   kName1,  kName2,
                                                 kTouchPane, kHelp,   kAttack1, kAttack2};
  static constexpr double kReturnSeconds = 2;
  static constexpr float kFieldWidth = 594, kFieldHeight = 880;
  // The waiting text of a touch on the field (or a refused return) while the fight plays.
  static constexpr const char* kFightingWords = "战斗中，请稍后";
  static constexpr int kRows = 3;

  // Where the avatars stand: on the fight field with rest positions, or on the panel without.
  struct Placement {
    std::array<engine::Vec2, kRows> attackers;
    std::array<engine::Vec2, kRows> defensers;
    bool onField = true;
    int depth = 2;
    bool restPositions = true;
  };
  // The avatars of the peak arena and the sky palace.
  static Placement fieldPlacement();

  FightReplayView(ClientContext& ctx, const ScreenChildren& children, const char* layout,
                  Placement placement);
  ~FightReplayView() override;

  // Shows the screen.
  void onEnter() override;
  // Stops the player (no end action follows) and hides the screen.
  void onExit() override;

  const FightReport& peakVo() const { return peakVo_; }
  bool playing() const { return utils_->isPlaying(); }
  FightAvatar& avatar(int side, int index) const;
  bool hasAvatars() const { return !attackerList_.empty(); }
  engine::Label& name1() const { return *name1_; }
  engine::Label& name2() const { return *name2_; }

 protected:
  // Keeps the report, binds it to the avatars and plays it; the leaders' names as given.
  void playReport(FightReport report, const std::string& leader1, const std::string& leader2);
  // The same, each leader's name made from its server id and name by `display`.
  void playNamed(FightReport report, const std::function<std::string(int, const std::string&)>& display);
  // The player reached the end of the report while the screen shows: the 2-s return is on its way.
  virtual void fightEnded() {}
  // The 2-s return after the end.
  virtual void returnAfterFight() = 0;
  // The return button.
  virtual void tapReturn() = 0;
  // Cancels a pending return and hides the screen.
  void leave();

 private:
  void buildAvatars();
  void onDone();

  Placement placement_;
  FightReport peakVo_;
  std::vector<std::unique_ptr<FightAvatar>> attackerList_, defenserList_;
  std::unique_ptr<FightReportUtils> utils_;
  std::shared_ptr<engine::Node> panel_;
  std::shared_ptr<engine::ScrollView> field_;
  std::shared_ptr<engine::Label> name1_, name2_;
};

}  // namespace client
