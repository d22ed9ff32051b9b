#pragma once
// The hang-up fight screen: the scrolling ground, three fighter avatars a
// side, the countdown between fights, the fight log and the buttons. Made
// once, hidden, by the fight controller's first onEnter and never destroyed;
// its loop (countdown, poll, replay, rewards, rest) runs whether it is shown
// or not. Being hidden only silences it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/base/ScreenBase.h"
#include "client/core/RunObject.h"
#include "client/modules/fight/FightAvatar.h"
#include "client/modules/fight/FightLog.h"
#include "client/modules/fight/FightReport.h"
#include "client/modules/fight/FightReportUtils.h"

namespace engine {
class ImageView;
class Label;
class Sprite;
class NineSliceSprite;
}  // namespace engine

namespace client {

class FightView : public ScreenBase, public RunObject {
 public:
  static constexpr const char* kLayout = "fight/fight.layout";
  static constexpr ChildRef kGround{"ground"}, kClip{"clip"}, kMapName{"mapName"}, kTitle{"titleText"},
      kVs{"vs"}, kCountNode{"countNode"}, kBanner{"countNode/banner"}, kNumber{"countNode/number"},
      kCopyBtn{"copyBtn"}, kFastBtn{"fastBtn"}, kSetBtn{"setBtn"}, kChatBtn{"chatBtn"}, kPkBtn{"pkBtn"},
      kSumBtn{"sumBtn"}, kLogPanel{"Panel_1"}, kSumPanel{"sumPanel"};
  static constexpr ChildRef kViewChildren[] = {kGround, kClip,   kMapName,  kTitle,   kVs,     kCountNode,
                                               kBanner, kNumber, kCopyBtn,  kFastBtn, kSetBtn, kChatBtn,
                                               kPkBtn,  kSumBtn, kLogPanel, kSumPanel};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"fight screen", kLayouts};

  explicit FightView(ClientContext& ctx);
  ~FightView() override;

  // Shows the screen; a name with kind 1, 98, 99 or 100 titles the next fight,
  // any other kind with a name switches to map `name`.
  void onEnter(const std::optional<std::string>& name, std::optional<int> kind);
  void onEnter() override { onEnter(std::nullopt, std::nullopt); }
  void onExit() override;
  // Shows or hides the log and the quick-fight, settings and chat buttons.
  void setVisible(bool visible);
  // Restarts the preparation countdown (5 s without a wait).
  void readyToFight(std::optional<int> wait = std::nullopt);
  void doFight(const FightReport& report);
  void setCopyById(int mapId);
  // The logout reset: fighters away, every step stopped, the log emptied, the map forgotten.
  void clearLabel();
  void Update(double now_time, double elapse_time) override;

  // Log, statistics, boss bubble and finisher.
  void addFightText(const std::string& text);
  void setLastText(int kind);
  void showSum();
  void sumRate();
  void KillAnimate();

  // What the screen holds, for its neighbours and tests.
  std::optional<int> map_id;
  double rad_level = 0;
  int fight_interval = 15;
  static constexpr int max_interval = 15;
  static constexpr int min_interval = 1;
  int interval = 5;
  double time = 0;
  std::optional<int> rate;
  bool onShow = false;
  bool onRun = false;
  FightReport report;
  const FightLog& log() const { return *log_; }
  FightReportUtils& utils() { return *utils_; }
  FightAvatar& attacker(int i) { return *attack_[static_cast<std::size_t>(i)]; }
  FightAvatar& defender(int i) { return *defense_[static_cast<std::size_t>(i)]; }
  std::string mapName() const;
  std::string nextFightTitle() const;
  bool bubbleShown() const;
  bool sumShown() const;
  // The seven texts of the statistics popup in reading order (after showSum).
  std::vector<std::string> sumTexts() const;

  static constexpr engine::Vec2 kIdlePoint{285, 890};

 private:
  void setSceneName();
  void hideComponent();
  void downTimeCount(int kind);
  void slideIn();
  void playResultEffect();
  void playResult();
  void writeRewardLines();
  void checkTime();
  void addEvents();
  void openBubbleMap();
  std::string countdownText(int kind) const;
  std::string fightText(const char* key) const;

  std::unique_ptr<FightLog> log_;
  std::vector<std::unique_ptr<FightAvatar>> attack_;
  std::vector<std::unique_ptr<FightAvatar>> defense_;
  std::unique_ptr<FightReportUtils> utils_;
  std::vector<engine::NodePtr> ground_;
  std::shared_ptr<engine::ImageView> banner_;
  std::shared_ptr<engine::Label> number_;
  std::shared_ptr<engine::Label> mapName_;
  std::shared_ptr<engine::Label> title_;
  engine::NodePtr groundNode_;
  engine::NodePtr clip_;
  engine::NodePtr vs_;
  engine::NodePtr countNode_;
  engine::NodePtr logPanel_;
  engine::NodePtr sumPanel_;
  std::vector<std::shared_ptr<engine::Label>> sumLabels_;
  engine::NodePtr boss_node;
  std::shared_ptr<engine::Sprite> role_sp;
  double t0_ = 0;
  int countKind_ = 2;
  bool foughtOnce_ = false;
};

}  // namespace client
