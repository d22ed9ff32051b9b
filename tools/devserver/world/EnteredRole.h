#pragma once
// Changing the role entered on a connection (and the account's stored copy)
// from a feature's answer, and the currency push that tells the client.

#include <optional>

#include "client/modules/role/RoleRecords.h"
#include "platform/net/Record.h"
#include "tools/devserver/world/RoleWorld.h"
#include "tools/devserver/world/World.h"

namespace devserver {

// Runs `change` on the role entered on `connection` under the world's lock and keeps the stored
// copy equal; the changed role, or nothing when no role is entered.
template <class Change>
std::optional<DemoRole> changeEnteredRole(World& world, int connection, Change change) {
  std::lock_guard<std::mutex> lock(world.mutex);
  auto entered = world.enteredByConnection.find(connection);
  if (entered == world.enteredByConnection.end()) return std::nullopt;
  change(entered->second);
  auto account = world.accountByConnection.find(connection);
  if (account != world.accountByConnection.end()) {
    for (DemoRole& stored : world.rolesByAccount[account->second]) {
      if (stored.id == entered->second.id) stored = entered->second;
    }
  }
  return entered->second;
}

// 13003: the role's diamonds and coins now, with the prestige and honour its role record (13001) gave, so
// that the push never contradicts it. Takes the role part's lock: call it holding none.
inline client::CurrencyPushRecord currencyPush(World& world, const DemoRole& role) {
  client::CurrencyPushRecord push;
  push.golds = static_cast<std::uint32_t>(role.golds);
  push.coins = static_cast<std::uint32_t>(role.coins);
  {
    std::lock_guard<std::mutex> lock(world.part<RoleWorld>().mutex);
    const RoleProgress& progress = world.part<RoleWorld>().of(role);
    push.popular = progress.popular;
    push.honour = progress.honour;
  }
  return push;
}

}  // namespace devserver
