// The state the client asks for at every login and on the main screen's first
// entry, as the demo world answers it: gems, towers, skills, magic treasure,
// pets, inscriptions, world boss, peak arena, sky palace, elements and arena.

#include <memory>

#include "client/modules/element/ElementRecords.h"
#include "client/modules/magicJewel/MagicJewelRecords.h"
#include "client/modules/peakArena/PeakArenaRecords.h"
#include "client/modules/role/RoleRecords.h"
#include "client/modules/skill/SkillRecords.h"
#include "client/modules/tianGong/TianGongRecords.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

template <class T>
void answerWith(peers::MessageTable& table, int id, const char* name, T record) {
  table.teach(id, name, "", [id, record](peers::GameServer& server, const peers::ReceivedMessage& m) {
    server.send(m.connection, platform::recordMessage(id, record));
  });
}

// A message whose answer only says "nothing here" (an empty list, a zero).
void answerEmpty(peers::MessageTable& table, int id, const char* name, std::string_view format,
                 std::initializer_list<platform::FieldValue> values) {
  platform::MessageWriter reply = peers::makeMessage(id, format, values);
  table.teach(id, name, "", [reply](peers::GameServer& server, const peers::ReceivedMessage& m) {
    server.send(m.connection, reply);
  });
}

}  // namespace

DEVSERVER_TEACHES(teachRoleStatus);
void teachRoleStatus(World& /*world*/, peers::MessageTable& table) {
  answerWith(table, 14003, "inscription draw", client::InscriptionDrawRecord{1, 12, 100, 900});
  answerWith(table, 37000, "magic treasure", client::MagicJewelRecord{2, {{1, 120, 12}}, 30, 200, 50, 10});
  // The peak arena is between seasons (0 seconds: closed), which keeps its icon out of the full row.
  answerWith(table, 38008, "peak arena state", client::PeakArenaStateRecord{0});
  answerWith(table, 38100, "sky palace state", client::TianGongStatusRecord{1});
  client::ElementStateRecord elements;
  for (int type = 1; type <= 4; ++type) {
    client::ElementRow row;
    row.type = static_cast<std::int8_t>(type);
    row.step = static_cast<std::int8_t>(type + 1);
    elements.elements.push_back(row);
  }
  answerWith(table, 40001, "elements", elements);
  // Lists and states of features whose screens read them later: empty for the demo role.
  answerEmpty(table, 22001, "pet list", "h", {0});
  answerEmpty(table, 17000, "gems", "h", {0});
  answerEmpty(table, 41000, "extra gems", "h", {0});
  answerEmpty(table, 14000, "learned skills", "h", {0});
  answerEmpty(table, 21001, "arena state", "h", {0});
}

}  // namespace devserver
