#pragma once
// The cross-feature event ids, fired and bound on the global event system.
// What each event carries is told by the feature that fires it.

// Events that moved beside the feature that fires them, until every user
// includes its feature's header.
#include "client/modules/activenessAward/ActivenessEvents.h"
#include "client/modules/activity/ActivityEvents.h"
#include "client/modules/bag/BagEvents.h"
#include "client/modules/chat/ChatEvents.h"
#include "client/modules/dailyGift/DailyGiftEvents.h"
#include "client/modules/fight/FightEvents.h"
#include "client/modules/guild/GuildEvents.h"
#include "client/modules/magicJewel/MagicJewelEvents.h"
#include "client/modules/mail/MailEvents.h"
#include "client/modules/menu/MenuEvents.h"
#include "client/modules/peakArena/PeakArenaEvents.h"
#include "client/modules/purgatory/PurgatoryEvents.h"
#include "client/modules/redPacket/RedPacketEvents.h"
#include "client/modules/role/RoleEvents.h"
#include "client/modules/skill/SkillEvents.h"
#include "client/modules/tianGong/TianGongEvents.h"
#include "client/modules/title/TitleEvents.h"
#include "client/modules/turnLife/TurnLifeEvents.h"
#include "client/modules/worldBoss/WorldBossEvents.h"
