#pragma once
// The team battle: a server-run tournament of teams of up to five roles.
// During the preparation a role creates, joins or leaves a team; then the
// server pairs the teams round by round (a team without an opponent has a
// bye) and the client shows the current round's bracket and the records. The
// controller owns 25001-25008, the player's team id and the three screens.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/base/Controller.h"
#include "client/modules/teamBattle/BattleRecords.h"

namespace client {

class PandemoniumView;
class PandemoniumTeam;
class PandemoniumResult;

// A pairing with the client's flag: the player's team stands in it.
struct BattlePairing : BattlePairingVo {
  bool isself = false;
};

// One 25001 answer as the main screen shows it.
struct BattleState {
  int times = 0;
  int state = 0;
  int round = 0;
  int team_id = 0;
  int is_leader = 0;
  std::vector<BattlePairing> info;
};

struct BattleMember : BattleMemberRow {
  std::string uid;
};

// One 25006 answer: the leader first, then the others by power, highest first.
struct BattleTeam {
  int fight_num = 0;
  std::vector<BattleMember> info;
  std::optional<std::string> leader_name;
  std::optional<std::string> leader_id;
  int is_leader = 0;  // 1: the popup may manage this team
};

class BattleController : public Controller<BattleController> {
 public:
  static constexpr int kAllRecords = 1;
  static constexpr int kOwnRecords = 2;

  explicit BattleController(ClientContext& ctx);
  ~BattleController() override;
  const char* className() const override { return "BattleController"; }

  // Builds or shows the main screen, asks the state, closes every other open screen and records it.
  void openPandemoniumView();
  // The team popup for `teamId`; with `leaderCheck` it may manage the team.
  void openPandemoniumTeam(int teamId, bool leaderCheck = false);
  // The record popup of all pairings (1) or the player's own (2).
  void openPandemoniumResult(int type);
  // Asks the team last asked again; nothing before one.
  void refreshTeam();
  // Logout: the polls stop and the screens close.
  void onLogout() override;

  void request25001();
  void request25002();
  void request25003();
  void request25004();
  void request25005();
  void request25006(int teamId);
  void request25007(std::int32_t id, std::int16_t serverId, std::int16_t platId);
  void request25008();
  void response25001(const BattleStateRecord& answer);
  void response25002(const BattleResultRecord& answer);
  void response25003(const BattleResultRecord& answer);
  void response25004(const BattleCreateAnswer& answer);
  void response25005(const BattleResultRecord& answer);
  void response25006(const BattleTeamAnswer& answer);
  void response25007(const BattleResultRecord& answer);
  void response25008(const BattleRecordsRecord& answer);

  // The pairing with its flag against the player's team.
  BattlePairing pairingOf(const BattlePairingVo& vo) const;
  // The team record of an answer, members ordered and the manage right decided.
  BattleTeam teamOf(const BattleTeamAnswer& answer) const;

  struct Model {
    int my_team_id = 0;
    std::optional<int> pteam_id;
    bool leader_check = false;
    int result_type = kAllRecords;
  };
  Model model;

  PandemoniumView* pandemoniumView() const { return pandemoniumView_.get(); }
  PandemoniumTeam* pandemoniumTeam() const { return pandemoniumTeam_.get(); }
  PandemoniumResult* pandemoniumResult() const { return pandemoniumResult_.get(); }

 private:
  // The action answers: 25001 again on success, else the error text.
  void afterAction(int result);
  void showError(int result);
  std::unique_ptr<PandemoniumView> pandemoniumView_;
  std::unique_ptr<PandemoniumTeam> pandemoniumTeam_;
  std::unique_ptr<PandemoniumResult> pandemoniumResult_;
};

}  // namespace client
