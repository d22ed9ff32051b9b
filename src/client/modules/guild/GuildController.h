#pragma once
// The guild: the one owner of the guild's state on the client. It answers
// every guild message (18000-18020, 18030-18033, 18040-18047), keeps the
// player's own guild, the guild list, the members, the shop, the skills, the
// divine beast and the guild war, tells the guild screens through its own
// dispatcher, and opens the hall and the guild-war screens.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/base/Controller.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/fight/FightReport.h"
#include "client/modules/guild/GuildRecords.h"
#include "client/modules/guild/GuildTeamRecords.h"

namespace client {

class GuildView;
class GuildTeamFightView;
class GuildTeamFighting;
class GuildTeamJoinView;
class GuildTeamList;

class GuildController : public Controller<GuildController> {
 public:
  static constexpr int kCreatePrice = 300;
  static constexpr int kMember = 3;

  explicit GuildController(ClientContext& ctx);
  ~GuildController() override;
  const char* className() const override { return "GuildController"; }

  // Opens the hall; `index` (1 to 7) is the hall button pressed once the own guild has arrived.
  void onEnter(std::optional<int> index);
  void onEnter() override { onEnter(std::nullopt); }
  void onExit() override;

  // --- List, search, creation, application ---
  void request18000();
  void request18001();
  void request18002(const std::string& text);
  void request18003(const std::string& name);
  void request18016(const GuildListVo& guild);
  void response18000(const GuildListAnswer& answer);
  void response18001(const GuildFoundAnswer& answer);
  void response18002(const GuildFoundAnswer& answer);
  void response18003(const GuildResult& answer);
  void response18016(const GuildResult& answer);
  // --- The own guild ---
  void request18004();
  void response18004(const GuildOwnAnswer& answer);
  // --- Sign-in and donation ---
  void request18005();
  void request18006(int coins, int golds);
  void response18005(const GuildSignAnswer& answer);
  void response18006(const GuildDonateAnswer& answer);
  // --- Shop ---
  void request18007();
  void request18008();
  void request18009(int typeId);
  void request18010();
  void response18007(const GuildShopAnswer& answer);
  void response18008(const GuildShopRefreshAnswer& answer);
  void response18009(const GuildBuyAnswer& answer);
  void response18010(const GuildShopUpgradeAnswer& answer);
  // --- Members and posts ---
  void request18011();
  void request18012();
  void request18015(const GuildPeopleVo& member);
  void request18017(const GuildPeopleVo& member, int pos);
  void response18011(const GuildPeopleAnswer& answer);
  void response18012(const GuildResult& answer);
  void response18015(const GuildResult& answer);
  void response18017(const GuildResult& answer);
  // --- Settings ---
  void request18013(int score);
  void request18014(const std::string& notice);
  void response18013(const GuildConditionAnswer& answer);
  void response18014(const GuildNoticeAnswer& answer);
  // --- Skills ---
  void request18018(int skillId);
  void request18019();
  void request18020();
  void response18018(const GuildResult& answer);
  void response18019(const GuildAcademyAnswer& answer);
  void response18020(const GuildSkillAnswer& answer);
  // --- Divine beast ---
  void request18030();
  void request18031();
  void request18032();
  void request18033();
  void response18030(const GuildBossVo& boss);
  void response18031(const GuildResult& answer);
  void response18032(const GuildBlessAnswer& answer);
  void response18033(const GuildResult& answer);
  // --- Guild war ---
  void request18040();
  void request18041();
  void request18043();
  void request18044(int squad);
  void request18045(int squad, const GuildTeamVo& member);
  void request18046(const GuildTeamOtherRequest& guild);
  void response18040(const GuildTeamFightInfo& answer);
  void response18041(const GuildTeamLastSeason& answer);
  void response18042(const GuildTeamReportHead& head);
  void response18043(const GuildTeamMine& answer);
  void response18044(const GuildResult& answer);
  void response18045(const GuildResult& answer);
  void response18046(const GuildTeamOther& answer);
  void response18047(const GuildTeamMatchBegun& push);
  // Closes the open views and shows the guild war's main screen (asking its state).
  void openGuildTeamFight();
  // Closes the open views and shows the own squads (asking them).
  void openGuildTeamJoin();
  // Keeps the pairing and asks its bouts; `type` 1 this season, 2 last season.
  void openGuildTeamFighting(int type, const GuildTeamFightVo& info);
  // Opens the member list on the own guild's squads.
  void openGuildTeamListView();
  // Opens the member list on another guild's squads.
  void openGuildTeamOtherList(const GuildTeamOtherRequest& guild);

  // The own guild's name while the player is in a guild.
  std::optional<std::string> guildName() const;
  // The text of result `code` (that of 0 for a code without one).
  std::string resultText(int code) const;
  // Shows the result text as a floating message.
  void showResult(int code);
  // Floating lines (one message).
  void showLines(const std::vector<std::string>& lines);

  GuildView* view() const { return view_.get(); }
  GuildTeamFightView* teamView() const { return teamView_.get(); }
  GuildTeamJoinView* teamJoinView() const { return teamJoinView_.get(); }
  GuildTeamList* teamListView() const { return teamListView_.get(); }
  GuildTeamFighting* teamFighting() const { return team_fighting_.get(); }
  // The guild's own events (GuildEvents.h); only guild screens bind it.
  EventSystem guildDispatcher;

  struct Model {
    std::optional<GuildVo> guildVo;
    std::vector<GuildListVo> guildList;
    std::optional<int> ownBuild;
    std::vector<GuildShopVo> guildShopList;
    std::vector<GuildPeopleVo> peopleList;
    std::vector<GuildSkillVo> skillList;
    std::map<int, int> my_skill_list;
    std::optional<GuildBossVo> bossVo;
    // The guild war. A stage (or squad) number that comes twice keeps the list read last.
    using Stages = std::map<int, std::vector<GuildTeamFightVo>>;
    using Squads = std::map<int, std::vector<GuildTeamVo>>;
    std::optional<GuildTeamFightInfo> team_fight_vo;
    Stages fight_list_now;
    std::optional<Stages> fight_list_pre;
    std::optional<GuildTeamFightVo> fighting_info;
    std::vector<FightReport> fight_report;
    std::vector<std::pair<int, int>> fight_buff;
    int mine_team_num = 0;
    std::optional<Squads> mine_team_list;
    std::optional<Squads> other_team_list;
  };
  Model model;

 private:
  void leftGuild();
  void bindMessages();
  void bindTeamMessages();
  GuildTeamList& teamList();
  std::unique_ptr<GuildView> view_;
  std::unique_ptr<GuildTeamFightView> teamView_;
  std::unique_ptr<GuildTeamJoinView> teamJoinView_;
  std::unique_ptr<GuildTeamList> teamListView_;
  std::unique_ptr<GuildTeamFighting> team_fighting_;
};

}  // namespace client
