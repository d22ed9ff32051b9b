#include "client/modules/teamBattle/BattleController.h"

#include <algorithm>

#include "client/base/ModulesManager.h"
#include "client/language/TextTables.h"
#include "client/modules/role/RoleController.h"
#include "client/modules/role/RoleUtils.h"
#include "client/modules/teamBattle/PandemoniumResult.h"
#include "client/modules/teamBattle/PandemoniumTeam.h"
#include "client/modules/teamBattle/PandemoniumView.h"
#include "client/utils/Message.h"

namespace client {

BattleController::BattleController(ClientContext& ctx) : Controller(ctx) {
  on(&BattleController::response25001);
  on<25002>(&BattleController::response25002);
  on<25003>(&BattleController::response25003);
  on(&BattleController::response25004);
  on<25005>(&BattleController::response25005);
  on(&BattleController::response25006);
  on<25007>(&BattleController::response25007);
  on(&BattleController::response25008);
}

BattleController::~BattleController() = default;

void BattleController::openPandemoniumView() {
  modulesOf(ctx()).closeAllView();
  if (pandemoniumView_)
    pandemoniumView_->onEnter();
  else
    pandemoniumView_ = std::make_unique<PandemoniumView>(ctx());
  request25001();
  modulesOf(ctx()).addOpenList(pandemoniumView_.get());
}

void BattleController::openPandemoniumTeam(int teamId, bool leaderCheck) {
  model.leader_check = leaderCheck;
  if (pandemoniumTeam_)
    pandemoniumTeam_->onEnter();
  else
    pandemoniumTeam_ = std::make_unique<PandemoniumTeam>(ctx());
  request25006(teamId);
}

void BattleController::openPandemoniumResult(int type) {
  model.result_type = type;
  if (pandemoniumResult_)
    pandemoniumResult_->onEnter();
  else
    pandemoniumResult_ = std::make_unique<PandemoniumResult>(ctx());
  request25008();
}

void BattleController::refreshTeam() {
  if (model.pteam_id) request25006(*model.pteam_id);
}

void BattleController::onLogout() {
  if (pandemoniumView_) pandemoniumView_->onExit();
  if (pandemoniumTeam_) pandemoniumTeam_->onExit();
  if (pandemoniumResult_) pandemoniumResult_->onExit();
  model = Model{};
}

void BattleController::request25001() { send<25001>(BattleAskRequest{}); }
void BattleController::request25002() { send<25002>(BattleAskRequest{}); }
void BattleController::request25003() { send<25003>(BattleAskRequest{}); }
void BattleController::request25004() { send<25004>(BattleAskRequest{}); }
void BattleController::request25005() { send<25005>(BattleAskRequest{}); }
void BattleController::request25008() { send<25008>(BattleAskRequest{}); }

void BattleController::request25006(int teamId) {
  model.pteam_id = teamId;
  send(BattleTeamRequest{teamId});
}

void BattleController::request25007(std::int32_t id, std::int16_t serverId, std::int16_t platId) {
  send(BattleKickRequest{id, serverId, platId});
}

BattlePairing BattleController::pairingOf(const BattlePairingVo& vo) const {
  BattlePairing pairing{vo, false};
  pairing.isself = model.my_team_id == vo.team_id1 || model.my_team_id == vo.team_id2;
  return pairing;
}

void BattleController::response25001(const BattleStateRecord& answer) {
  model.my_team_id = answer.team_id;
  BattleState state{answer.times, answer.state, answer.round, answer.team_id, answer.is_leader, {}};
  state.info.reserve(answer.info.size());
  for (const BattlePairingVo& vo : answer.info) state.info.push_back(pairingOf(vo));
  if (pandemoniumView_) pandemoniumView_->setInfo(state);
}

void BattleController::showError(int result) {
  std::string_view text = textsOf(ctx()).label("battle_lang", "error", result);
  // A code without a text of its own reads as a plain failure.
  if (text.empty()) text = textsOf(ctx()).label("battle_lang", "error", 0);
  messageOf(ctx()).showMsg(std::string(text));
}

void BattleController::afterAction(int result) {
  if (result == 1)
    request25001();
  else
    showError(result);
}

void BattleController::response25002(const BattleResultRecord& answer) {
  showError(answer.result);  // the join tells its outcome, success included
  if (answer.result == 1) request25001();
}

void BattleController::response25003(const BattleResultRecord& answer) { afterAction(answer.result); }
void BattleController::response25004(const BattleCreateAnswer& answer) { afterAction(answer.result); }
void BattleController::response25005(const BattleResultRecord& answer) { afterAction(answer.result); }

BattleTeam BattleController::teamOf(const BattleTeamAnswer& answer) const {
  BattleTeam team;
  team.fight_num = answer.fight_num;
  std::optional<BattleMember> leader;
  std::vector<BattleMember> others;
  for (const BattleMemberRow& row : answer.members) {
    BattleMember member{row, RoleUtils::uniqueId(row.id, row.server_id, row.plat_id)};
    if (row.is_leader == 1 && !leader)
      leader = std::move(member);
    else
      others.push_back(std::move(member));
  }
  std::stable_sort(others.begin(), others.end(),
                   [](const BattleMember& a, const BattleMember& b) { return a.fight_num > b.fight_num; });
  if (leader) {
    team.leader_name = leader->name;
    team.leader_id = leader->uid;
    team.info.push_back(std::move(*leader));
  }
  for (BattleMember& member : others) team.info.push_back(std::move(member));
  const auto& role = RoleController::getInstance(ctx()).model.mainRole;
  team.is_leader = model.leader_check && team.leader_id && role && *team.leader_id == role->uid ? 1 : 0;
  return team;
}

void BattleController::response25006(const BattleTeamAnswer& answer) {
  if (answer.result != 1) showError(answer.result);
  const BattleTeam team = teamOf(answer);
  if (pandemoniumTeam_) pandemoniumTeam_->setInfo(team);
}

void BattleController::response25007(const BattleResultRecord& answer) {
  if (answer.result == 1)
    refreshTeam();
  else
    showError(answer.result);
}

void BattleController::response25008(const BattleRecordsRecord& answer) {
  std::vector<BattlePairing> all, own;
  all.reserve(answer.info.size());
  for (const BattlePairingVo& vo : answer.info) {
    all.push_back(pairingOf(vo));
    if (all.back().isself) own.push_back(all.back());
  }
  auto latestFirst = [](const BattlePairing& a, const BattlePairing& b) { return a.round > b.round; };
  std::stable_sort(all.begin(), all.end(), latestFirst);
  std::stable_sort(own.begin(), own.end(), latestFirst);
  if (!pandemoniumResult_) return;
  if (model.result_type == kAllRecords)
    pandemoniumResult_->setInfo(all, kAllRecords);
  else if (model.result_type == kOwnRecords)
    pandemoniumResult_->setInfo(own, kOwnRecords);
}

}  // namespace client
