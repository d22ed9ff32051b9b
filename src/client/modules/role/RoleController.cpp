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

RoleController::RoleController(ClientContext& ctx) : Controller(ctx) {
  defineMethod("response13001", [this] { response13001(); });
  registerAllProtocals();
  timerNode = &createTimerNode();
  oneTimeSign = false;
}

void RoleController::registerAllProtocals() { registerResponses({{13001, 13004}, {13010, 13014}, 18021}); }

void RoleController::onEnter() { request13001(); }

void RoleController::request13001() { SendFmtToGame(13001, ""); }

void RoleController::request13010() { SendFmtToGame(13010, ""); }

RoleVo RoleController::readRole() {
  RoleVo vo;
  auto a = ReadFmt("ihhsccchch");
  vo.id = static_cast<int>(a[0].asInt());
  vo.server_id = static_cast<int>(a[1].asInt());
  vo.plat_id = static_cast<int>(a[2].asInt());
  vo.name = a[3].asText();
  vo.sex = static_cast<int>(a[4].asInt());
  vo.job = static_cast<int>(a[5].asInt());
  vo.realm = static_cast<int>(a[6].asInt());
  vo.level = static_cast<int>(a[7].asInt());
  vo.turn = static_cast<int>(a[8].asInt());
  vo.turn_lv = static_cast<int>(a[9].asInt());
  auto b = ReadFmt("IIiihII");
  vo.golds = b[0].asInt();
  vo.coins = b[1].asInt();
  vo.popular = static_cast<int>(b[2].asInt());
  vo.honour = static_cast<int>(b[3].asInt());
  vo.scene_id = static_cast<int>(b[4].asInt());
  vo.current_exp = b[5].asInt();
  vo.max_exp = b[6].asInt();
  auto c = ReadFmt("iiiiiiiiii");
  int* attributes[] = {&vo.hp_max, &vo.hp,  &vo.mp_max, &vo.mp,  &vo.att,
                       &vo.str,    &vo.agi, &vo.int_,   &vo.sta, &vo.def};
  for (std::size_t i = 0; i < 10; ++i) *attributes[i] = static_cast<int>(c[i].asInt());
  auto d = ReadFmt("iiiiiiicc");
  int* rest[] = {&vo.a_def, &vo.m_def,     &vo.dot,       &vo.crit,      &vo.hit,
                 &vo.ten,   &vo.fight_num, &vo.vip_level, &vo.title_type};
  for (std::size_t i = 0; i < 9; ++i) *rest[i] = static_cast<int>(d[i].asInt());
  for (const auto& row : ReadList("ci"))
    vo.god_prop[static_cast<int>(row[0].asInt())] += row[1].asInt() / 10.0;
  vo.kill_rate = static_cast<int>(ReadFmt("h")[0].asInt());
  vo.uid = uniqueId(vo.id, vo.server_id, vo.plat_id);
  return vo;
}

void RoleController::response13001() {
  RoleVo vo = readRole();
  ctx().info().server_time = static_cast<double>(static_cast<std::int32_t>(ReadFmt("i")[0].asInt()));
  ctx().cfg().server_id = std::to_string(vo.server_id);
  if (model.mainRole) vo.vip_exp = model.mainRole->vip_exp;
  if (auto* guild = GuildController::Instance(ctx())) {
    if (guild->model.guildName) vo.guild_name = *guild->model.guildName;
  }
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
