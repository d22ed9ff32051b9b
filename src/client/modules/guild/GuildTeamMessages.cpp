// The guild controller's guild-war messages and the openers of its screens.

#include "client/base/ModulesManager.h"
#include "client/common/Alert.h"
#include "client/core/net/GameNet.h"
#include "client/modules/fight/FightUtils.h"
#include "client/modules/guild/GuildController.h"
#include "client/modules/guild/GuildEvents.h"
#include "client/modules/guild/GuildRichText.h"
#include "client/modules/guild/GuildTeamFightView.h"
#include "client/modules/guild/GuildTeamFighting.h"
#include "client/modules/guild/GuildTeamJoinView.h"
#include "client/modules/guild/GuildTeamList.h"
#include "client/utils/Message.h"
#include "platform/net/MessageAdapter.h"

namespace client {
namespace {

// Shown when an 18042 answer holds no bouts at all.
constexpr const char* kExpired = "战报已过期";

// Indexes the pairings by stage number, keeping their order; if a stage came twice, the later one
// would replace the earlier.
GuildController::Model::Stages stagesOf(const std::vector<GuildTeamStage>& stages) {
  GuildController::Model::Stages kept;
  for (const GuildTeamStage& stage : stages) kept[stage.stage] = stage.pairings;
  return kept;
}

// Keeps every squad number received, even outside 1 to 3; the member list skips those when
// drawing.
GuildController::Model::Squads squadsOf(const std::vector<GuildTeamSquad>& squads) {
  GuildController::Model::Squads kept;
  for (const GuildTeamSquad& squad : squads) kept[squad.squad] = squad.members;
  return kept;
}

}  // namespace

// 18044 and 18045 are answered with the same record type, so the type alone could not tell them
// apart and the number is given explicitly.
void GuildController::bindTeamMessages() {
  on<18040>(&GuildController::response18040);
  on<18041>(&GuildController::response18041);
  on(&GuildController::response18042);
  on(&GuildController::response18043);
  on<18044>(&GuildController::response18044);
  on<18045>(&GuildController::response18045);
  on(&GuildController::response18046);
  on(&GuildController::response18047);
}

// These three requests share one record type, so each names its message number itself.
void GuildController::request18040() { send<18040>(GuildAsk{}); }
void GuildController::request18041() { send<18041>(GuildAsk{}); }
void GuildController::request18043() { send<18043>(GuildAsk{}); }
// The number is narrowed to eight bits for the message, which the squads 1 to 3 fit easily.
void GuildController::request18044(int squad) { send(GuildTeamJoinRequest{static_cast<std::int8_t>(squad)}); }
void GuildController::request18045(int squad, const GuildTeamVo& member) {
  send(GuildTeamKickRequest{static_cast<std::int8_t>(squad), member.id, member.server_id, member.plat_id});
}
void GuildController::request18046(const GuildTeamOtherRequest& guild) { send(guild); }

// The model is filled before the event fires because listeners read the model, not the answer. The
// same order holds for the other answers here.
void GuildController::response18040(const GuildTeamFightInfo& answer) {
  model.team_fight_vo = answer;
  model.fight_list_now = stagesOf(answer.fight_list_now);
  guildDispatcher.fire(GuildEventType::GUILD_TEAM_FIGHT_INFO);
}

void GuildController::response18041(const GuildTeamLastSeason& answer) {
  model.fight_list_pre = stagesOf(answer.stages);
  guildDispatcher.fire(GuildEventType::GUILD_FIGHT_LIST_PRE);
}

// Only the bout count arrives decoded; the bouts are read here from the message still being
// handled, each as a buff pair followed by its fight report. They collect in local lists and reach
// the model only once the whole message has been read.
void GuildController::response18042(const GuildTeamReportHead& head) {
  // Cleared before anything can fail, so a refused answer leaves no bouts of an earlier match
  // behind.
  model.fight_report.clear();
  model.fight_buff.clear();
  platform::MessageReader* reader = gameNetOf(ctx()).adapter().current();
  if (reader == nullptr) return;
  std::vector<FightReport> reports;
  std::vector<std::pair<int, int>> buffs;
  for (int i = 0; i < head.count; ++i) {
    GuildTeamBoutBuff buff;
    if (!platform::readRecord(*reader, buff)) return;
    std::optional<FightReport> report = FightUtils::analysisReport(*reader);
    if (!report) return;  // a bout cut short: the whole answer is refused (the reader said why)
    buffs.emplace_back(buff.buff1, buff.buff2);
    reports.push_back(std::move(*report));
  }
  // Reading past the end of the message refuses the whole answer, even if every bout seemed to
  // parse.
  if (reader->overran()) return;
  // A count of 0 skips the loop and ends here, with the current screen left open.
  if (reports.empty()) return messageOf(ctx()).showMsg(kExpired);
  model.fight_report = std::move(reports);
  model.fight_buff = std::move(buffs);
  // Other views are closed only now that the bouts are known to be complete, and before the
  // playback screen is entered and added to the open list.
  modulesOf(ctx()).closeAllView();
  if (!team_fighting_) team_fighting_ = std::make_unique<GuildTeamFighting>(ctx());
  team_fighting_->onEnter();
  // The head carries no guild names; the pairing is the one openGuildTeamFighting stored when it
  // sent the request.
  team_fighting_->setInfo(model.fighting_info);
  modulesOf(ctx()).addOpenList(team_fighting_.get());
  guildDispatcher.fire(GuildEventType::GUILD_FIGHTING);
}

void GuildController::response18043(const GuildTeamMine& answer) {
  model.mine_team_list = squadsOf(answer.squads);
  model.mine_team_num = answer.mine_team_num;
  guildDispatcher.fire(GuildEventType::GUILD_MINE_TEAM_LIST);
}

// A join or a removal: on success the squads are asked again, whose answer redraws every squad screen.
void GuildController::response18044(const GuildResult& answer) { response18045(answer); }

void GuildController::response18045(const GuildResult& answer) {
  // Only 1 means success. Any other result is shown to the player and the squads are not requested
  // again.
  if (answer.result != 1) return showResult(answer.result);
  request18043();
}

void GuildController::response18046(const GuildTeamOther& answer) {
  model.other_team_list = squadsOf(answer.squads);
  // Name, level and head count are not stored in the model, so the event has to carry them to the
  // list popup.
  guildDispatcher.fire(GuildEventType::GUILD_OTHER_TEAM_LIST,
                       GuildEventType::OtherGuild{answer.guild_name, answer.guild_lv, answer.guild_num});
}

void GuildController::response18047(const GuildTeamMatchBegun& push) {
  AlertOptions ask;
  ask.type = 2;
  ask.title = "帮派战";
  ask.content = guildSegment("ffffff", "您的帮派与", 22) + guildSegment("ff0000", push.guild_name, 22) +
                guildSegment("ffffff", "帮派的对战已经开启，是否马上进入战场？", 22);
  ask.cancelTitle = "取 消";
  ask.confirmTitle = "确 认";
  // Nothing opens until the player confirms, and the callback uses this controller, which must
  // still exist then.
  ask.confirm = [this] { openGuildTeamFight(); };
  alertOf(ctx()).showAlert(std::move(ask));
}

// The screen is built on first use and kept, so later openings enter the same object again.
void GuildController::openGuildTeamFight() {
  modulesOf(ctx()).closeAllView();
  if (!teamView_) teamView_ = std::make_unique<GuildTeamFightView>(ctx());
  teamView_->onEnter();
  modulesOf(ctx()).addOpenList(teamView_.get());
}

void GuildController::openGuildTeamJoin() {
  modulesOf(ctx()).closeAllView();
  if (!teamJoinView_) teamJoinView_ = std::make_unique<GuildTeamJoinView>(ctx());
  teamJoinView_->onEnter();
  modulesOf(ctx()).addOpenList(teamJoinView_.get());
}

// Opens no screen itself. The pairing must be stored before the answer comes, because
// response18042 passes it to the playback.
void GuildController::openGuildTeamFighting(int type, const GuildTeamFightVo& info) {
  model.fighting_info = info;
  send(GuildTeamReportRequest{static_cast<std::int8_t>(type), info.fight_report_id});
}

// One popup serves both the own guild and others; setInfo decides which it shows.
GuildTeamList& GuildController::teamList() {
  if (!teamListView_) teamListView_ = std::make_unique<GuildTeamList>(ctx());
  return *teamListView_;
}

// Unlike the screen openers above, this closes no other view, so the popup comes up over the
// current screen.
void GuildController::openGuildTeamListView() { teamList().setInfo(GuildTeamList::kOwnGuild, std::nullopt); }

void GuildController::openGuildTeamOtherList(const GuildTeamOtherRequest& guild) {
  teamList().setInfo(GuildTeamList::kOtherGuild, guild);
}

}  // namespace client
