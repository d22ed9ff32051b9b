#pragma once
// The playback engine: binds one fight report to two rows of fighter avatars,
// then plays its actions strictly one after another (the actor's gains and
// losses, the dash, each target's reaction with its floating numbers, buff
// labels and bars, counters, stuns, the kill finisher), writing one log line
// per hit when the screen keeps a log. It keeps going while its screen is
// hidden: with `onShow` false there is no sound, no shake and no critical-hit
// presentation.
//
// An untrusted report never stops the replay: an action whose actor is not
// one of the report's fighters is skipped, a target that is not one of them
// is left out (an action without a known target completes after its dash), a
// fighter named again among one action's targets reacts only to its first
// entry, a combo of no hits counts as one, and a counter is never countered back.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/core/RunObject.h"
#include "client/modules/fight/FightAvatar.h"
#include "client/modules/fight/FightReport.h"
#include "engine/scene/Node.h"
#include "support/LifetimeGuard.h"

namespace client {

class ClientContext;

class FightReportUtils : public RunObject {
 public:
  using AvatarRow = std::vector<FightAvatar*>;
  using TextHook = std::function<void(const std::string&)>;

  explicit FightReportUtils(ClientContext& ctx);
  ~FightReportUtils() override;
  FightReportUtils(const FightReportUtils&) = delete;
  FightReportUtils& operator=(const FightReportUtils&) = delete;

  // Binds the report's fighters to the avatars (both rows of equal length;
  // places beyond a side's fighters are hidden) and clears a pending force stop.
  void analysisReport(const std::vector<FighterVo>& attackers, const std::vector<FighterVo>& defensers,
                      const FightRewards& rewards, const std::vector<FightAction>& reports,
                      std::pair<AvatarRow, AvatarRow> avatars, std::function<void()> onEnd, bool showName,
                      bool keepBars, TextHook showStr = {}, std::function<void()> killEffect = {});
  // Starts the replay of the bound report (an empty one ends at once).
  void playReport();
  // Stops at the next action boundary without onEnd or the finisher.
  void forceStop() { force_stop = true; }
  // Empties the HP bar of every bound defender (the white bars then run down).
  void killFast();
  // The white bars' trailing step.
  void Update(double now_time, double elapse_time) override;

  bool onShow = false;
  bool force_stop = false;
  bool normal_mon = true;
  static constexpr double skill_scale = 1.8;

  std::map<std::string, FighterVo> fighter_info;
  std::map<std::string, FightAvatar*> fighter_list;
  std::map<std::string, std::string> name_list;
  // Current and trailing percentage of maximum HP.
  std::map<std::string, std::pair<double, double>> percent_list;

  std::vector<FighterVo> attackers;
  std::vector<FighterVo> defensers;
  FightRewards rewards;
  std::vector<FightAction> reports;

  // True from playReport until the replay ends, stops or hands over to the finisher.
  bool isPlaying() const { return playing_; }

 private:
  struct Run;
  struct Target;

  void bindFighter(const FighterVo& fighter, FightAvatar& avatar, bool showName, bool keepBars);
  void runNext();
  bool finisherTakesOver(const std::string& actorKey);
  // True when `key` is among the action's targets already.
  static bool isTarget(const Run& run, const std::string& key);
  void playAction(const std::shared_ptr<Run>& run);
  void afterStage(const std::shared_ptr<Run>& run);
  void dash(const std::shared_ptr<Run>& run, int hit);
  void strike(const std::shared_ptr<Run>& run, int hit);
  void completion(const std::shared_ptr<Run>& run);
  void playDefenseEffect(const std::shared_ptr<Run>& run, const Target& target, int hit, bool carries);
  void counter(const std::shared_ptr<Run>& run, const Target& target);
  void floatDamage(const Run& run, const Target& target, int hit, int k);
  void setBarValue(const FightVo& entry);
  void setCurrent(const FightVo& entry);
  void showTargetEffect(const Run& run, FightAvatar& avatar, const FightVo& entry);
  std::string formatFightText(const Run& run, const FightVo& target, bool dodged) const;
  std::string introduction(const FighterVo& defender) const;
  std::string text(const char* key) const;
  void playSound();
  // `fn` guarded by this engine's life and the report it was made for.
  std::function<void()> guarded(std::function<void()> fn);

  ClientContext& ctx_;
  engine::NodePtr root_;
  engine::NodePtr temp_node_;
  std::function<void()> callback_;
  TextHook showStr_;
  std::function<void()> killEffect_;
  std::size_t next_ = 0;
  bool playing_ = false;
  std::uint64_t generation_ = 0;
  support::LifetimeGuard life_;
};

// The floating text of one hit on a combo target: whether the hit at `index`
// of `hits` shows the critical label.
bool comboHitShowsCrit(const std::vector<std::int32_t>& hits, std::size_t index);

}  // namespace client
