/*
 * Keeps one role record in model.mainRole and changes it in two ways: a 13001 answer replaces it
 * whole, while the smaller pushes and the setters overwrite single fields. The 13001 answer drives
 * most of the flow: it compares the held record with the new one, swaps them, then fires events
 * and, once per login, starts the other features' requests. oneTimeSign marks that this login has
 * had its record. A level gain and a map change are only noted when pushed (level_up, c_map) and
 * take effect at the end of a hang-up fight.
 */
#include "client/modules/role/RoleController.h"

#include <cstdlib>

#include "client/ClientCfg.h"
#include "client/core/BuildSettings.h"
#include "client/core/ClientInfo.h"
#include "client/core/GameContrl.h"
#include "client/core/display/Display.h"
#include "client/core/event/EventSystem.h"
#include "client/core/net/GameNet.h"
#include "client/core/ports/ChannelService.h"
#include "client/core/state/ClientState.h"
#include "client/language/TextTables.h"
#include "client/modules/GlobalConfigType.h"
#include "client/modules/arena/ArenaController.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/chat/ChatController.h"
#include "client/modules/fight/FightController.h"
#include "client/modules/fight/FightEvents.h"
#include "client/modules/figure/FigureController.h"
#include "client/modules/gem/GemController.h"
#include "client/modules/guild/GuildController.h"
#include "client/modules/magicJewel/MagicJewelController.h"
#include "client/modules/pet/PetController.h"
#include "client/modules/purgatory/PurgatoryController.h"
#include "client/modules/recharge/RechargeController.h"
#include "client/modules/role/ChangeName.h"
#include "client/modules/role/RoleEvents.h"
#include "client/modules/role/RoleInPlay.h"
#include "client/modules/role/RoleRecordConversion.h"
#include "client/modules/role/RoleRecords.h"
#include "client/modules/skill/SkillController.h"
#include "client/modules/worldBoss/WorldBossController.h"
#include "client/utils/ColorUtils.h"
#include "client/utils/Message.h"
#include "client/utils/StringUtils.h"
#include "client/utils/UITools.h"
#include "engine/actions/Composites.h"
#include "support/Console.h"

namespace client {

// The pointer looks into model.mainRole, whose content later answers and pushes overwrite, so read
// it at once and do not keep it as a snapshot. It is nullptr both without a controller and before
// the first record.
const RoleVo* roleInPlay(ClientContext& ctx) {
  const RoleController* roles = RoleController::Instance(ctx);
  return roles != nullptr && roles->model.mainRole ? &*roles->model.mainRole : nullptr;
}

namespace {

// The attributes whose changes a new record announces, with their labels.
struct AnnouncedAttribute {
  // A member pointer lets announceChanges read the same attribute from the held and the new
  // record; only int fields of RoleVo fit.
  int RoleVo::*field;
  const char* label;
};
// The order here is the order of the lines in the announcement.
constexpr AnnouncedAttribute kPropKey[] = {
    {&RoleVo::hp_max, "气血上限"},
    {&RoleVo::hp, "气血"},
    {&RoleVo::mp_max, "魔法上限"},
    {&RoleVo::mp, "魔法"},
    {&RoleVo::att, "攻击"},
    {&RoleVo::str, "力量"},
    {&RoleVo::agi, "敏捷"},
    {&RoleVo::int_, "灵力"},
    {&RoleVo::sta, "体质"},
    {&RoleVo::def, "防御"},
    {&RoleVo::a_def, "物理防御"},
    {&RoleVo::m_def, "魔法防御"},
    {&RoleVo::dot, "闪避"},
    {&RoleVo::crit, "暴击"},
    {&RoleVo::hit, "命中"},
    {&RoleVo::ten, "坚韧"},
    {&RoleVo::fight_num, "人物战斗力"},
};

// Indexed by the result code of 13014, so the order must follow the codes: 1 is success, 2 shows
// "名字已经存在".
constexpr const char* kRenameTexts[] = {"改名失败", "改名成功", "名字已经存在", "非法字符", "更名卡不存在"};

}  // namespace

RoleController::RoleController(ClientContext& ctx) : Controller(ctx) {
  on(&RoleController::response13001);
  on(&RoleController::response13002);
  on(&RoleController::response13003);
  on(&RoleController::response13004);
  // The id is spelled out for handlers taking TextRecord or ResultRecord, since those types serve
  // several messages; the other record types bound here list a single id.
  on<13010>(&RoleController::response13010);
  on<13011>(&RoleController::response13011);
  on(&RoleController::response13012);
  on(&RoleController::response13013);
  on<13014>(&RoleController::response13014);
  on<18021>(&RoleController::response18021);
  timerNode = &createTimerNode();
  // The end of every hang-up fight: a level gained meanwhile shows, a pushed map change applies.
  bindings_ += globalEventsOf(ctx).bind(GlobalEventType::HANG_UP_FIGHT_END, [this] {
    playLevelUp();
    isMapChange();
  });
}

// Defined here because the header only forward-declares ChangeName, and destroying the unique_ptr
// needs the complete type.
RoleController::~RoleController() = default;

void RoleController::onGameStart() { request13001(); }

void RoleController::onReconnected() { request13001(); }

void RoleController::onLogout() {
  oneTimeSign = false;
  // The record stays held after a logout; only the uid "0" tells mainRoleId() that no role is in
  // play.
  if (model.mainRole) model.mainRole->uid = "0";
  otherRoleAsked_.forget();
}

void RoleController::request13001() { send<13001>(RoleAsk{}); }

void RoleController::request13004(std::optional<std::int64_t> id, std::optional<std::int64_t> serverId,
                                  std::optional<std::int64_t> platId) {
  if (!id || !serverId || !platId) return;
  RoleKey asked{*id, *serverId, *platId};
  // Identity is the three ids: two roles can share a key text.
  if (model.mainRole && model.mainRole->key() == asked) return;
  OtherRoleRequest request;
  // The message holds a 32-bit id and 16-bit server and platform ids, so the values passed in must
  // fit those widths.
  request.id = static_cast<std::int32_t>(*id);
  request.server_id = static_cast<std::int16_t>(*serverId);
  request.plat_id = static_cast<std::int16_t>(*platId);
  // Noted before sending, because response13004 drops an answer that nobody is waiting for.
  otherRoleAsked_.asked(ctx());
  send(request);
}

void RoleController::request13010() { send<13010>(RoleAsk{}); }

void RoleController::request13011(const std::vector<std::string>& flags) {
  // The 13011 answer brings back only a result byte, so the flags wait here until response13011
  // can store them.
  settings_array = flags;
  send<13011>(TextRecord{Join(flags, ",")});
}

void RoleController::request13014(const std::string& name) { send<13014>(TextRecord{name}); }

void RoleController::request18021(const std::string& name) { send<18021>(TextRecord{name}); }

void RoleController::openChangeName(int kind) {
  // Built on first use and then kept, so later calls reopen the same popup for another kind.
  if (!changeView_) changeView_ = std::make_unique<ChangeName>(ctx());
  changeView_->open(kind);
}

void RoleController::response13001(const RoleRecord& record) {
  RoleVo next = roleFromRecord(record);
  infoOf(ctx()).server_time = static_cast<double>(record.server_time);
  cfgOf(ctx()).server_id = std::to_string(next.server_id);
  // The 13001 record carries no guild name, so it is taken from the guild controller if that
  // exists and knows one.
  if (GuildController* guild = GuildController::Instance(ctx())) {
    if (auto name = guild->guildName()) next.guild_name = *name;
  }
  // oneTimeSign is still false for the first record of a login, so that record is not compared
  // with one held from before.
  if (oneTimeSign && model.mainRole) announceChanges(*model.mainRole, next);
  std::optional<int> heldLevel;
  if (model.mainRole) {
    // The record has no VIP experience either; without this copy each answer would lose what
    // setVip stored.
    next.vip_exp = model.mainRole->vip_exp;
    heldLevel = model.mainRole->level;
  }
  // Must come before the move below, which empties next.
  infoOf(ctx()).player_role = PlayerRoleSummary{std::to_string(next.id), next.name,  next.level,
                                                next.vip_level,          next.golds, next.guild_name};
  model.mainRole = std::move(next);
  EventSystem& events = globalEventsOf(ctx());
  // Fired after the swap, so listeners reading the role see the new level. A level already stored
  // by a 13002 push compares equal here and is not announced twice.
  if (heldLevel && *heldLevel != model.mainRole->level) events.fire(GlobalEventType::ROLE_UP_LEVEL);
  BagController& bag = BagController::getInstance(ctx());
  if (!oneTimeSign) {
    gameContrlOf(ctx()).currentState().onRun(15);
    bag.request15001(GlobalConfigType::LOCATION_FIGURE);
    bag.request15001(GlobalConfigType::LOCATION_BAG);
    // The callback captures this, so timerNode must not run it once the controller is gone.
    timerNode->runAction(engine::sequenceOf(engine::delayTime(kFirstRequestsDelay),
                                            engine::callFunc([this] { sendFirstRequests(); })));
    // Set without waiting for the delay, so another record arriving within that second does not
    // schedule the requests again.
    oneTimeSign = true;
    request13010();
  }
  events.fire(GlobalEventType::FIGURE_UPDATE);
  // After a reconnect without a logout oneTimeSign is still true and the block above is skipped,
  // so the figure and bag lists are requested here.
  if (gameNetOf(ctx()).is_reconnect) {
    bag.request15001(GlobalConfigType::LOCATION_FIGURE);
    bag.request15001(GlobalConfigType::LOCATION_BAG);
    FightController::getInstance(ctx()).readyToFight();
    WorldBossController::getInstance(ctx()).request31000();
  }
}

void RoleController::sendFirstRequests() {
  GuildController::getInstance(ctx()).request18004();
  PetController::getInstance(ctx()).request22001();
  RechargeController::getInstance(ctx()).request28000();
  GemController& gems = GemController::getInstance(ctx());
  gems.request17000();
  gems.request41000();
  PurgatoryController::getInstance(ctx()).request55210();
  SkillController::getInstance(ctx()).getSkillInfo();
  MagicJewelController::getInstance(ctx()).request37000();
}

void RoleController::announceChanges(const RoleVo& held, const RoleVo& next) {
  std::vector<MessageLine> lines;
  for (const AnnouncedAttribute& attribute : kPropKey) {
    // Widened before subtracting so that neither the difference nor its negation can overflow.
    // Attack going from 10 to 15 gives "攻击+5" in colour 2; from 15 to 10 it gives "攻击-5" in colour
    // 6.
    long long change = static_cast<long long>(next.*attribute.field) - held.*attribute.field;
    if (change == 0) continue;
    bool rose = change > 0;
    std::string text =
        std::string(attribute.label) + (rose ? "+" : "-") + std::to_string(rose ? change : -change);
    lines.push_back(MessageLine{text, ColorUtils::getc4bColor(rose ? 2 : 6), std::nullopt});
  }
  if (!lines.empty()) messageOf(ctx()).showMsgs(std::move(lines));
}

void RoleController::response13002(const ExpPushRecord& push) {
  if (!model.mainRole) return;
  RoleVo& role = *model.mainRole;
  role.current_exp = push.current_exp;
  if (push.level_up >= 1) {
    // Only a mark: the effect waits for playLevelUp. The level itself is stored before the report
    // and the event, since both need the new value.
    level_up = true;
    role.level = push.level;
    reportLevelUp(role);
    globalEventsOf(ctx()).fire(GlobalEventType::ROLE_UP_LEVEL);
  }
  globalEventsOf(ctx()).fire(GlobalEventType::FIGURE_UPDATE);
}

void RoleController::reportLevelUp(const RoleVo& role) {
  UserInfoReport report;
  report.kind = 3;
  report.server_id = std::to_string(role.server_id);
  report.server_name = cfgOf(ctx()).server_name.value_or("");
  report.role_id = std::to_string(role.id);
  report.role_name = role.name;
  report.level = role.level;
  report.vip_level = role.vip_level;
  report.golds = role.golds;
  report.guild_name = role.guild_name.empty() ? "unknown" : role.guild_name;
  channelOf(ctx()).uploadUserInfo(report);
  if (buildOf(ctx()).VARNOLT_SDK_TYPE == "appstore") channelOf(ctx()).uploadLevelUpInfo(report);
}

void RoleController::playLevelUp() {
  if (!level_up) return;
  // The 13002 push brings only experience and level, so a full record is requested for the rest,
  // such as max_exp and the attributes.
  request13001();
  level_up = false;
  auto effect = uiToolsOf(ctx()).createAnimate("level_up", "level_up00", 1, 24, {}, 0.09);
  effect->setName("level_up");
  effect->setScale(2);
  effect->setPosition(310, 568);
  // A shared pointer in the callback would make the node's own action keep the node alive. The
  // removal comes after 24 frames of 0.09 seconds, 2.16 seconds in all.
  std::weak_ptr<engine::Node> weak = effect;
  effect->runAction(engine::sequenceOf(engine::delayTime(24 * 0.09), engine::callFunc([weak] {
                                         if (auto node = weak.lock()) node->removeFromParent();
                                       })));
  displayOf(ctx()).UI_UP_GROUP().addChild(effect, kLevelUpDepth);
}

void RoleController::isMapChange() {
  // 0 means that no map is waiting; resetting it below keeps the next fight's end from applying
  // the same map again.
  if (c_map == 0) return;
  FightController::getInstance(ctx()).setCopyById(c_map);
  c_map = 0;
}

void RoleController::response13003(const CurrencyPushRecord& push) {
  if (!model.mainRole) return;
  RoleVo& role = *model.mainRole;
  // The push carries totals, not differences, so the values replace the held ones.
  role.golds = push.golds;
  role.coins = push.coins;
  role.popular = push.popular;
  role.honour = push.honour;
  globalEventsOf(ctx()).fire(GlobalEventType::COIN_AND_GOLD_UPDATE);
}

void RoleController::response13004(const OtherRoleRecord& record) {
  if (!otherRoleAsked_.answered(ctx())) return;
  FigureController::getInstance(ctx()).showOthersInfo(otherRoleFromRecord(record));
}

void RoleController::response13010(const TextRecord& answer) {
  model.fightSettings = Split(answer.text, ",");
  const std::vector<std::string>& flags = *model.fightSettings;
  // The sixth flag set to 1 closes the chat: "0,0,0,0,0,1" does, while a list shorter than six
  // leaves it open.
  bool chatOff = flags.size() >= 6 && std::atoi(flags[5].c_str()) == 1;
  ChatController::getInstance(ctx()).setChatOpen(!chatOff);
}

void RoleController::response13011(const ResultRecord& answer) {
  if (answer.result == 1) {
    model.fightSettings = settings_array;
    return;
  }
  // A refused save keeps the stored flags; the player is told it did not take.
  messageOf(ctx()).showMsg(std::string(textsOf(ctx()).entry("fight_lang", "resultList", 0).value_or("失败")));
}

void RoleController::response13012(const MapChangeRecord& push) {
  // Kept until isMapChange runs; a second push before that replaces the first.
  if (push.kind == 1) c_map = push.value;
  if (push.kind == 2) ArenaController::getInstance(ctx()).request21001();
}

void RoleController::response13013(const PaymentPushRecord& push) {
  if (!model.mainRole) return;
  // The message declares this field signed while 13001 and 13003 carry golds unsigned; the cast
  // reads the same 32 bits as unsigned, so amounts above 2147483647 do not turn negative.
  model.mainRole->golds = static_cast<std::uint32_t>(push.golds);
  globalEventsOf(ctx()).fire(GlobalEventType::COIN_AND_GOLD_UPDATE);
  RechargeController& recharge = RechargeController::getInstance(ctx());
  recharge.request29000();
  recharge.request28000();
}

void RoleController::response13014(const ResultRecord& answer) {
  int result = answer.result;
  // A code outside 0 to 4 falls back to the general failure text instead of reading past the
  // table.
  afterRename(result, result >= 0 && result <= 4 ? kRenameTexts[result] : kRenameTexts[0]);
}

void RoleController::response18021(const ResultRecord& answer) {
  afterRename(answer.result, std::string(textsOf(ctx()).result("guild_lang", "result", answer.result)));
}

void RoleController::afterRename(int result, const std::string& text) {
  messageOf(ctx()).showMsg(text);
  if (result != 1) return;
  // The answer does not contain the new name, so the role's name changes only when the fresh
  // record arrives.
  request13001();
  BagController::getInstance(ctx()).request15001(GlobalConfigType::LOCATION_BAG);
}

// This setter and those below only write the held record and fire no event; a caller that wants
// listeners told has to fire one itself.
void RoleController::setCoins(std::int64_t coins) {
  if (model.mainRole) model.mainRole->coins = coins;
}

void RoleController::setGolds(std::int64_t golds) {
  if (model.mainRole) model.mainRole->golds = golds;
}

void RoleController::setPopular(int popular) {
  if (model.mainRole) model.mainRole->popular = popular;
}

void RoleController::setGuildName(const std::string& name) {
  if (model.mainRole) model.mainRole->guild_name = name;
}

void RoleController::setVip(int level, std::int64_t exp) {
  if (!model.mainRole) return;
  // The next 13001 record replaces the level, but the experience is carried over from here.
  model.mainRole->vip_level = level;
  model.mainRole->vip_exp = exp;
}

void RoleController::setScene(int sceneId) {
  if (model.mainRole) model.mainRole->scene_id = sceneId;
}

}  // namespace client
