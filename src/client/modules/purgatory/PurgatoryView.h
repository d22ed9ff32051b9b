#pragma once
// The purgatory floor screen: the difficulty tabs (with locks over those not
// reached), one floor's boss with its picture, texts and rewards, the arrows
// to the neighbouring floors, the challenge button with its cooldown, and the
// sweep-or-reset button. Filled from the controller's model after each 12201.

#include <string>

#include "client/base/ScreenBase.h"

namespace client {

class PurgatoryView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "purgatory/layout/mainView.layout";
  static constexpr ChildRef kRedBall{"redBall"}, kHead{"head_icon"}, kFloorDec{"floorDecLbl"},
      kDungeonDec{"dungeon_dec_lbl"}, kMonsterName{"monster_name_lbl"}, kIntro{"introl_tx"},
      kSkillDec{"skill_dec_lbl"}, kCleanDec{"clean_dec_lbl"}, kFirstReward{"first_reward_lbl"},
      kRewardTitle{"rewardTitleLbl"}, kReward{"reward_lbl"}, kMark{"mark_lbl"}, kFight{"fight_btn"},
      kLeft{"toleft_btn"}, kRight{"toright_btn"}, kCleanup{"cleanup_btn"}, kLock1{"lock1Icon"},
      kLock2{"lock2Icon"}, kHelp{"helpBtn"}, kNormal{"normal_btn1"}, kHard1{"hard_btn1"}, kHard2{"hard_btn2"};
  static constexpr ChildRef kViewChildren[] = {
      kRedBall,     kHead,        kFloorDec, kDungeonDec, kMonsterName, kIntro, kSkillDec, kCleanDec,
      kFirstReward, kRewardTitle, kReward,   kMark,       kFight,       kLeft,  kRight,    kCleanup,
      kLock1,       kLock2,       kHelp,     kNormal,     kHard1,       kHard2};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"purgatory floors", kLayouts};
  static constexpr int kCountdownTag = 12204;

  explicit PurgatoryView(ClientContext& ctx);
  void onEnter() override;

  // After a 12201 answer: the floor after the highest passed, its difficulty, the locks and the cooldown.
  void refresh();
  // Shows floor `id` (nothing for an id without a row).
  void showFloor(int id);
  // The logout reset: the cooldown stops and the floor is forgotten.
  void clear();

  // The buttons, as a tap runs them.
  void tapChallenge();
  void tapArrow(int step);
  void tapNormal();
  void tapHard1();
  void tapHard2();
  void tapCleanup();

  int hellIndex = 0;
  int selectedType = 1;

  // What the screen shows, for tests.
  std::string text(const ChildRef& ref) const;
  bool shown(const ChildRef& ref) const;

 private:
  void startCountdown(int seconds);
  int vipLevel() const;

  bool locksOpened1_ = false;
  bool locksOpened2_ = false;
};

}  // namespace client
