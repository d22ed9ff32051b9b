/*
 * Finds an id's offset within its table range, or else its remainder by 1000.
 */
#include "client/utils/ServerNumber.h"

namespace client {

namespace {

struct ServerRange {
  int from, below;
};

constexpr ServerRange kRanges[] = {{3200, 3500}, {3500, 4000}, {4300, 4600}, {4600, 5000}, {8100, 8300}};

}  // namespace

int getServerId(int serverId) {
  for (const ServerRange& range : kRanges) {
    if (serverId >= range.from && serverId < range.below) return serverId - range.from;
  }
  // The remainder takes the id's sign, so -1 gives -1 and then 999.
  int rest = serverId % 1000;
  return rest < 0 ? rest + 1000 : rest;
}

}  // namespace client
