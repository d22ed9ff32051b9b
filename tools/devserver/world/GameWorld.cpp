/*
 * Runs the registered teaching functions against one message table in name order, so which answer
 * stands for a message taught twice does not depend on registration order.
 */
#include "tools/devserver/world/GameWorld.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "support/Console.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {

void teachGameWorld(World& world, peers::MessageTable& table) {
  // Sorts a copy, leaving the shared registry in the order the static initialisers filled it.
  std::vector<RegisteredTeaching> teachings = registeredTeachings();
  std::sort(teachings.begin(), teachings.end(), [](const RegisteredTeaching& a, const RegisteredTeaching& b) {
    return std::strcmp(a.name, b.name) < 0;
  });
  for (const RegisteredTeaching& teaching : teachings) {
    // Entries past this count were added by this teaching, so the console line names the right
    // function.
    const std::size_t before = table.retaught().size();
    teaching.teach(world, table);
    for (std::size_t i = before; i < table.retaught().size(); ++i)
      console::print(std::string("devserver: ") + teaching.name + " teaches message " +
                     std::to_string(table.retaught()[i]) + " again; its answer replaces the earlier one");
  }
}

}  // namespace devserver
