#pragma once
// The world boss screen: the shared boss with its HP bar, the player's
// damage, rank and free attacks, the round countdown, the attack-now and
// strong-attack buttons with their costs, and from VIP 5 two boxes that let
// the client attack by itself every 6 seconds for the rest of the login.
// Made on first opening and then only shown and hidden; the automatic attack
// goes on while it is hidden.

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/core/event/EventBinding.h"
#include "client/modules/worldBoss/WorldBossRecords.h"

namespace engine {
class Button;
class CheckBox;
class ImageView;
class Label;
class LoadingBar;
}  // namespace engine

namespace client {

class WorldBossView : public ScreenBase {
 public:
  static constexpr const char* kLayout = "worldBoss/worldBoss.layout";
  static constexpr ChildRef kBossTab{"Button_1"}, kRankTab{"Button_2"}, kAttack{"Button_3"},
      kStrong{"Button_4"}, kForge{"Button_5"}, kHelp{"helpBtn"}, kClose{"closeBtn"}, kBossName{"bossName"},
      kHpBar{"hpBar"}, kBossImg{"bossImg"}, kMyAtt{"myAtt"}, kMyRank{"myRank"}, kFreeTimes{"freeTimes"},
      kRoleImg{"roleImg"}, kCountdown{"countdown"}, kCost1{"cost1"}, kCost2{"cost2"}, kAutoBox1{"autoBox1"},
      kAutoText1{"autoText1"}, kAutoBox2{"autoBox2"}, kAutoText2{"autoText2"};
  static constexpr ChildRef kViewChildren[] = {kBossTab,   kRankTab,  kAttack,    kStrong,  kForge, kHelp,
                                               kClose,     kBossName, kHpBar,     kBossImg, kMyAtt, kMyRank,
                                               kFreeTimes, kRoleImg,  kCountdown, kCost1,   kCost2, kAutoBox1,
                                               kAutoText1, kAutoBox2, kAutoText2};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"world boss", kLayouts};

  static constexpr int kAutoVipLevel = 5;
  static constexpr double kAutoStepSeconds = 6;
  static constexpr double kSameAttackSeconds = 5;
  static constexpr double kHitLabelSeconds = 3;
  static constexpr int kFullRound = 60;
  static constexpr int kCoolingSteps = 4;

  // Shows itself and asks for the boss now and again 1.2 s later.
  explicit WorldBossView(ClientContext& ctx);
  ~WorldBossView() override;
  // Shows the screen; coming back from hidden it forgets the attack under way and asks for the boss.
  void onEnter() override;
  // Hides the screen, stopping the boss's animations and the countdown (not the automatic attack).
  void onExit() override;
  // Redraws from `record`; `noHitLabel` draws it without the label of the player's last hit.
  void setInfo(const WorldBossVo& record, bool noHitLabel);
  // Buttons 1 to 5 of the screen.
  void btnHandler(int button);
  // Starts (on) or stops the automatic attack of `kind` (1 attack now, 2 strong attack).
  void setAutoFight(bool on, int kind);
  // The hit animation of `kind` (1 attack now and the end of a round, 2 strong attack).
  void playEffect(int kind);
  // The automatic attack belongs to the login: both boxes unticked, no step and no request left.
  void stopAutoFightAtLogout();

  // What the screen holds, for its neighbours and tests.
  std::optional<WorldBossVo> info;
  bool starAtt = false;
  int autoKind() const { return autoKind_; }
  std::string countdownText() const;
  float countdownFontSize() const;
  std::string text(const ChildRef& ref) const;
  int hpPercent() const;
  bool attackButtonsEnabled() const;
  bool autoBoxesShown() const;
  bool autoBoxTicked(int kind) const;
  // The hit labels on the screen now.
  std::vector<std::string> hitLabels() const;
  // The hit animations playing now.
  int effectsPlaying() const;

 private:
  void bindEvents();
  void addButtons();
  void drawRecord(const WorldBossVo& record);
  void showHitLabel(const WorldBossVo& record);
  void flyLabel(const std::string& font, const std::string& text);
  void startCountdown(int seconds);
  void stopCountdown();
  void countdownTick();
  void showCooling();
  void showSeconds();
  void attackNow();
  void strongAttack();
  void startAttack(int kind);
  void setAttackButtons(bool enabled);
  void tickBox(int kind, bool selected);
  void autoStep();
  void burst(double frameSeconds, float scale, engine::Vec2 at);
  std::shared_ptr<engine::CheckBox> box(int kind) const;
  std::int64_t diamonds() const;
  std::string worldBossText(const char* key) const;

  std::shared_ptr<engine::Label> countdown_;
  std::shared_ptr<engine::ImageView> bossImg_;
  std::shared_ptr<engine::Button> attackBtn_, strongBtn_;
  EventBindings bindings_;
  int job_ = 1;
  int d_ = 0;
  int c_ = 0;
  int autoKind_ = 0;
  static constexpr double kNever = -std::numeric_limits<double>::infinity();
  double time = kNever;   // the last paid attack-now confirmed
  double _time = kNever;  // the last strong attack confirmed
  double time1 = kNever;  // the last hit label shown
};

}  // namespace client
