#pragma once
// Role records from the messages that carry them: the own record (13001) and
// another player's (13004).

#include "client/modules/role/RoleRecords.h"
#include "client/modules/role/RoleVo.h"

namespace client {

// The own record; its uid is the player key, god_prop sums the bonuses in percent.
RoleVo roleFromRecord(const RoleRecord& record);
// Another player's record: no level (it stays 1), no currencies, the worn items in message order.
RoleVo otherRoleFromRecord(const OtherRoleRecord& record);

}  // namespace client
