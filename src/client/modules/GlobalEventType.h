#pragma once
// The cross-feature event ids, fired and bound on the global event system.
// What each event carries is told by the feature that fires it.

// Events that moved beside the feature that fires them, until every user
// includes its feature's header.
#include "client/modules/activenessAward/ActivenessEvents.h"
#include "client/modules/activity/ActivityEvents.h"
#include "client/modules/chat/ChatEvents.h"
#include "client/modules/dailyGift/DailyGiftEvents.h"
#include "client/modules/guild/GuildEvents.h"
#include "client/modules/mail/MailEvents.h"
#include "client/modules/redPacket/RedPacketEvents.h"
#include "client/modules/skill/SkillEvents.h"
#include "client/modules/turnLife/TurnLifeEvents.h"

namespace client::GlobalEventType {

inline constexpr int GOODS_UPDATE = 100;          // location
inline constexpr int FIGURE_UPDATE = 101;         // no values
inline constexpr int FIGURE_NEW_EQUIP = 102;      // location
inline constexpr int COIN_AND_GOLD_UPDATE = 103;  // no values
inline constexpr int ROLE_UP_LEVEL = 104;         // no values
inline constexpr int GET_REWARD = 110;            // experience, coins
// The end of a hang-up fight, before the map list, purgatory and field PK refresh:
// the role feature plays its level-up and applies a stored map change here.
inline constexpr int HANG_UP_FIGHT_END = 111;  // no values
inline constexpr int EQUIP_UPSELF = 200;
inline constexpr int EQUIP_NEW_SIGN = 300;  // new-item mark
inline constexpr int FIRE_NEW_SIGN = 303;   // bool
inline constexpr int TITLE_NEW = 306;
inline constexpr int NEW_ACTIVITY_1 = 401;
inline constexpr int NEW_ACTIVITY_3 = 403;
inline constexpr int ACTIVITY_1_GET = 405;
inline constexpr int ACTIVITY_16_REMOVE = 411;
inline constexpr int SHOW_CROSS_LIMIT = 413;
inline constexpr int WORLD_BOSS_OPEN = 500;      // boss record
inline constexpr int MAGIC_JEWEL_CHANGE = 600;   // treasure level
inline constexpr int PEAK_ARENA_IS_OPEN = 700;   // open flag, value read
inline constexpr int TIANGONG_FIGHT_OPEN = 701;  // open flag
inline constexpr int UPDATE_TOWERINFO = 1201;    // tower id, record, clean flag
inline constexpr int NEW_TOWER_PACKET = 1202;    // tower packets

}  // namespace client::GlobalEventType
