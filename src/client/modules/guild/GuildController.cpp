/*
 * Sends the guild requests and turns each answer into model changes, messages and events. The
 * usual path is request, response handler, model update, then an event on guildDispatcher that
 * makes the screens read the model again, so the model must be written before the event fires.
 * Handlers whose answer carries only a result code ask for fresh records instead of changing the
 * model by guesswork. response18004 is the centre of this: it decides whether the player has a
 * guild, and joining, creating and donating all lead back to it.
 */
#include "client/modules/guild/GuildController.h"

#include <algorithm>

#include "client/base/ModulesManager.h"
#include "client/core/event/EventSystem.h"
#include "client/language/TextFormat.h"
#include "client/language/TextTables.h"
#include "client/modules/GlobalEventType.h"
#include "client/modules/guild/GuildEvents.h"
#include "client/modules/guild/GuildTeamFightView.h"
#include "client/modules/guild/GuildTeamFighting.h"
#include "client/modules/guild/GuildTeamJoinView.h"
#include "client/modules/guild/GuildTeamList.h"
#include "client/modules/guild/GuildView.h"
#include "client/modules/role/RoleController.h"
#include "client/utils/Message.h"

namespace client {
namespace {
// Shown by response18002 when a search brings back no guilds.
constexpr const char* kNotFound = "您查找的帮派不存在";
}  // namespace

GuildController::GuildController(ClientContext& ctx) : Controller(ctx) {
  bindMessages();
  bindTeamMessages();
}

GuildController::~GuildController() = default;

// Handlers bound with an explicit number take GuildResult or GuildFoundAnswer, which several
// messages share, so the record type alone could not tell them apart. The others each have a
// record type of their own.
void GuildController::bindMessages() {
  on(&GuildController::response18000);
  on<18001>(&GuildController::response18001);
  on<18002>(&GuildController::response18002);
  on<18003>(&GuildController::response18003);
  on(&GuildController::response18004);
  on(&GuildController::response18005);
  on(&GuildController::response18006);
  on(&GuildController::response18007);
  on(&GuildController::response18008);
  on(&GuildController::response18009);
  on(&GuildController::response18010);
  on(&GuildController::response18011);
  on<18012>(&GuildController::response18012);
  on(&GuildController::response18013);
  on(&GuildController::response18014);
  on<18015>(&GuildController::response18015);
  on<18016>(&GuildController::response18016);
  on<18017>(&GuildController::response18017);
  on<18018>(&GuildController::response18018);
  on(&GuildController::response18019);
  on(&GuildController::response18020);
  on(&GuildController::response18030);
  on<18031>(&GuildController::response18031);
  on(&GuildController::response18032);
  on<18033>(&GuildController::response18033);
}

void GuildController::onEnter(std::optional<int> index) {
  // The hall is built on its first opening and kept, so later openings reuse it.
  if (!view_) view_ = std::make_unique<GuildView>(ctx());
  view_->onEnter(index);
  modulesOf(ctx()).closeAllView();
  // Added after closeAllView(), so the hall just entered is not among the listed views being
  // closed.
  modulesOf(ctx()).addOpenList(view_.get());
}

void GuildController::onExit() {
  if (view_) view_->onExit();
}

std::optional<std::string> GuildController::guildName() const {
  if (!model.guildVo) return std::nullopt;
  return model.guildVo->guildName;
}

// A code without a text of its own borrows that of code 0; if that is empty too, the result is an
// empty string.
std::string GuildController::resultText(int code) const {
  std::string_view text = textsOf(ctx()).result("guild_lang", "result", code);
  if (text.empty()) text = textsOf(ctx()).result("guild_lang", "result", 0);
  return std::string(text);
}

void GuildController::showResult(int code) { messageOf(ctx()).showMsg(resultText(code)); }

void GuildController::showLines(const std::vector<std::string>& lines) {
  std::vector<MessageLine> shown;
  for (const std::string& line : lines) shown.push_back(MessageLine{line, std::nullopt, std::nullopt});
  messageOf(ctx()).showMsgs(std::move(shown));
}

// --- List, search, creation, application ---

void GuildController::request18000() { send<18000>(GuildAsk{}); }
void GuildController::request18001() { send<18001>(GuildAsk{}); }
void GuildController::request18002(const std::string& text) { send<18002>(GuildTextRequest{text}); }
void GuildController::request18003(const std::string& name) { send<18003>(GuildTextRequest{name}); }
// A guild is named by three values together: its id, server and platform. Sending the id alone
// would lose the other two.
void GuildController::request18016(const GuildListVo& guild) {
  send(GuildJoinRequest{guild.guildId, guild.serverId, guild.platId});
}

void GuildController::response18000(const GuildListAnswer& answer) {
  model.guildList = answer.guilds;
  guildDispatcher.fire(GuildEventType::GUILD_LIST_SHOW);
}

// The list is replaced and redrawn whatever the result; only a result other than 1 also shows a
// message.
void GuildController::response18001(const GuildFoundAnswer& answer) {
  if (answer.result != 1) showResult(answer.result);
  model.guildList = answer.guilds;
  guildDispatcher.fire(GuildEventType::GUILD_LIST_SHOW);
}

void GuildController::response18002(const GuildFoundAnswer& answer) {
  // An empty search returns early, so the list already on screen stays as it was and no event
  // fires.
  if (answer.guilds.empty()) {
    messageOf(ctx()).showMsg(kNotFound);
    return;
  }
  showResult(answer.result);
  model.guildList = answer.guilds;
  guildDispatcher.fire(GuildEventType::GUILD_LIST_SHOW);
}

void GuildController::response18003(const GuildResult& answer) {
  showResult(answer.result);
  // The answer carries no guild record, so success asks for the own guild, and response18004
  // stores it.
  if (answer.result == 1) request18004();
}

void GuildController::response18016(const GuildResult& answer) {
  showResult(answer.result);
  if (answer.result == 1) request18004();
}

// --- The own guild ---

void GuildController::request18004() { send<18004>(GuildAsk{}); }

// Reached both when response18004 reports no guild and when response18012 succeeds. It ends by
// asking for the guild list again.
void GuildController::leftGuild() {
  // The old record goes with the guild: the next role record must not bring its name back.
  model.guildVo.reset();
  RoleController::getInstance(ctx()).setGuildName("");
  request18000();
}

// There are three outcomes: no guild clears the own record, any other code but kHasGuild only
// shows its text and keeps the old record, and kHasGuild stores the new one. Since donations also
// end here, they refresh the beast's state as well.
void GuildController::response18004(const GuildOwnAnswer& answer) {
  if (answer.result == GuildOwnAnswer::kNoGuild) return leftGuild();
  if (answer.result != GuildOwnAnswer::kHasGuild) return showResult(answer.result);
  model.guildVo = answer.guild;
  request18030();
  RoleController::getInstance(ctx()).setGuildName(answer.guild.guildName);
  // Fired after the record is stored, so that listeners find the new guild in the model.
  guildDispatcher.fire(GuildEventType::GUILD_VIEW);
  if (answer.guild.guildDailySign > 0) globalEventsOf(ctx()).fire(GlobalEventType::GUILD_SIGN_NEW);
}

// --- Sign-in and donation ---

void GuildController::request18005() { send<18005>(GuildAsk{}); }
void GuildController::request18006(int coins, int golds) { send(GuildDonateRequest{coins, golds}); }

void GuildController::response18005(const GuildSignAnswer& answer) {
  if (answer.result == 1) {
    RoleController::getInstance(ctx()).setCoins(answer.coins);
    globalEventsOf(ctx()).fire(GlobalEventType::COIN_AND_GOLD_UPDATE);
  }
  // The message depends on the coins gained, not on the result: a gain of 500 shows the result
  // text and a second line ending in x500, while 0 shows the result text alone.
  if (answer.coinsGained <= 0) return showResult(answer.result);
  showLines({resultText(answer.result), fillText("获得金币x%s", answer.coinsGained)});
}

void GuildController::response18006(const GuildDonateAnswer& answer) {
  // Stored before the result is checked, so a refused donation still updates ownBuild.
  model.ownBuild = answer.ownBuild;
  if (answer.result != 1) return showResult(answer.result);
  RoleController& role = RoleController::getInstance(ctx());
  role.setCoins(answer.coins);
  role.setGolds(answer.golds);
  globalEventsOf(ctx()).fire(GlobalEventType::COIN_AND_GOLD_UPDATE);
  showLines({resultText(1), fillText("帮派资金增加+%s", answer.moneyGained),
             fillText("帮派个人贡献增加+%s", answer.buildGained)});
  // The answer holds the amounts gained, not the guild's new totals, so the own guild is asked for
  // again.
  request18004();
}

// --- Members and posts ---

void GuildController::request18011() { send<18011>(GuildAsk{}); }
void GuildController::request18012() { send<18012>(GuildActionAsk{}); }
void GuildController::request18015(const GuildPeopleVo& member) {
  send(GuildMemberRequest{member.peopleId, member.server_id, member.plat_id});
}
void GuildController::request18017(const GuildPeopleVo& member, int pos) {
  // The post is narrowed to 8 bits for the message, so `pos` must lie within -128 to 127.
  send(GuildAppointRequest{member.peopleId, member.server_id, member.plat_id, static_cast<std::int8_t>(pos)});
}

void GuildController::response18011(const GuildPeopleAnswer& answer) {
  model.peopleList = answer.people;
  // Sorts by ascending peoplePos. Being stable, it keeps the order of arrival within a post: 3, 1,
  // 3, 2 becomes 1, 2, 3, 3 with the two 3s in their old order.
  std::stable_sort(model.peopleList.begin(), model.peopleList.end(),
                   [](const GuildPeopleVo& a, const GuildPeopleVo& b) { return a.peoplePos < b.peoplePos; });
  guildDispatcher.fire(GuildEventType::GUILD_PEOPLE_LIST);
}

void GuildController::response18012(const GuildResult& answer) {
  showResult(answer.result);
  if (answer.result == 1) leftGuild();
}

void GuildController::response18015(const GuildResult& answer) {
  showResult(answer.result);
  if (answer.result != 1) return;
  // Success makes both the member list and the own guild's record out of date, so both are asked
  // for; response18017 needs only the list.
  request18011();
  request18004();
}

void GuildController::response18017(const GuildResult& answer) {
  showResult(answer.result);
  if (answer.result == 1) request18011();
}

// --- Settings ---

void GuildController::request18013(int score) { send(GuildConditionRequest{score, 0}); }
void GuildController::request18014(const std::string& notice) { send<18014>(GuildTextRequest{notice}); }

void GuildController::response18013(const GuildConditionAnswer& answer) {
  showResult(answer.result);
  // The own guild may have been cleared before this answer arrives; without the check the next
  // line would use an empty optional.
  if (answer.result != 1 || !model.guildVo) return;
  model.guildVo->guildJoinFightNum = answer.score;
  guildDispatcher.fire(GuildEventType::GUILD_SETTING);
}

void GuildController::response18014(const GuildNoticeAnswer& answer) {
  showResult(answer.result);
  if (answer.result != 1 || !model.guildVo) return;
  // Takes the notice from the answer, not the text that was sent, so the screen shows what the
  // server reports.
  model.guildVo->guildNotice = answer.notice;
  guildDispatcher.fire(GuildEventType::GUILD_SETTING);
}

}  // namespace client
