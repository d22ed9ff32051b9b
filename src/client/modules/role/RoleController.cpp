#include "client/modules/role/RoleController.h"

#include "client/GameContrl.h"
#include "client/core/net/GameNet.h"
#include "client/core/state/ClientState.h"
#include "client/modules/GlobalEventType.h"
#include "client/modules/bag/BagController.h"
#include "client/modules/fight/FightController.h"
#include "client/modules/guild/GuildController.h"
#include "engine/actions/Composites.h"

namespace client {
namespace {

RoleVo roleFromRecord(const RoleRecord& record) {
  RoleVo vo;
  vo.id = record.id;
  vo.server_id = record.server_id;
  vo.plat_id = record.plat_id;
  vo.name = record.name;
  vo.sex = record.sex;
  vo.job = record.job;
  vo.realm = record.realm;
  vo.level = record.level;
  vo.turn = record.turn;
  vo.turn_lv = record.turn_lv;
  vo.golds = record.golds;
  vo.coins = record.coins;
  vo.popular = record.popular;
  vo.honour = record.honour;
  vo.scene_id = record.scene_id;
  vo.current_exp = record.current_exp;
  vo.max_exp = record.max_exp;
  vo.hp_max = record.hp_max;
  vo.hp = record.hp;
  vo.mp_max = record.mp_max;
  vo.mp = record.mp;
  vo.att = record.att;
  vo.str = record.str;
  vo.agi = record.agi;
  vo.int_ = record.int_;
  vo.sta = record.sta;
  vo.def = record.def;
  vo.a_def = record.a_def;
  vo.m_def = record.m_def;
  vo.dot = record.dot;
  vo.crit = record.crit;
  vo.hit = record.hit;
  vo.ten = record.ten;
  vo.fight_num = record.fight_num;
  vo.vip_level = record.vip_level;
  vo.title_type = record.title_type;
  for (const GodPropRow& row : record.god_prop) vo.god_prop[row.type] += row.value / 10.0;
  vo.kill_rate = record.kill_rate;
  vo.uid = uniqueId(vo.id, vo.server_id, vo.plat_id);
  return vo;
}

}  // namespace

RoleController::RoleController(ClientContext& ctx) : Controller(ctx) {
  BIND_PROTOCAL(13001, response13001);
  registerAllProtocals();
  timerNode = &createTimerNode();
  oneTimeSign = false;
}

void RoleController::registerAllProtocals() { registerResponses({{13002, 13004}, {13010, 13014}, 18021}); }

void RoleController::onGameStart() { request13001(); }

void RoleController::onReconnected() { request13001(); }

void RoleController::onLogout() {
  oneTimeSign = false;
  if (model.mainRole) model.mainRole->uid = "0";
}

void RoleController::request13001() { SendFmtToGame(13001, ""); }

void RoleController::request13010() { SendFmtToGame(13010, ""); }

void RoleController::response13001() {
  std::optional<RoleRecord> record = ReadRecord<RoleRecord>();
  if (!record) return;
  RoleVo vo = roleFromRecord(*record);
  ctx().info().server_time = static_cast<double>(record->server_time);
  ctx().cfg().server_id = std::to_string(vo.server_id);
  if (model.mainRole) vo.vip_exp = model.mainRole->vip_exp;
  if (auto* guild = GuildController::Instance(ctx())) {
    if (const auto& name = guild->guildName()) vo.guild_name = *name;
  }
  ctx().info().player_role = PlayerRoleSummary{std::to_string(vo.id), vo.name,     vo.level,
                                               vo.vip_level,           vo.golds,   vo.guild_name};
  model.mainRole = std::move(vo);
  auto& bag = BagController::getInstance(ctx());
  if (!oneTimeSign) {
    ctx().gameContrl().currentState().onRun(15);
    bag.request15001(1);
    bag.request15001(2);
    timerNode->runAction(engine::sequenceOf(engine::delayTime(kFirstRequestsDelay),
                                            engine::callFunc([this] { sendFirstRequests(); })));
    oneTimeSign = true;
    request13010();
  }
  if (ctx().gameNet().is_reconnect) {
    bag.request15001(1);
    bag.request15001(2);
    FightController::getInstance(ctx()).readyToFight();
    SendFmtToGame(31000, "");
  }
  ctx().globalEvents().Fire(GlobalEventType::FIGURE_UPDATE);
}

void RoleController::sendFirstRequests() {
  // Guild, pets, VIP, gems, extra gems, towers, skills and the magic treasure;
  // their answers belong to those features.
  for (int id : {18004, 22001, 28000, 17000, 41000, 55210, 14000, 37000}) SendFmtToGame(id, "");
}

}  // namespace client
