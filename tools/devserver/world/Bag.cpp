// The item messages of the demo world (15001-15006, 16000-16031): every role
// has a bag of demo items; each request is answered with a success or one of
// the refusals of the client's result tables, the items change, and the lists
// (and the role's currencies) are sent again so the client follows.

#include <functional>
#include <optional>

#include "client/modules/bag/BagRecords.h"
#include "tools/devserver/world/BagWorld.h"
#include "tools/devserver/world/EnteredRole.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

template <class T>
std::optional<T> recordOf(const peers::ReceivedMessage& message) {
  platform::MessageReader reader = message.reader();
  reader.quiet();
  T record{};
  if (!platform::readRecord(reader, record)) return std::nullopt;
  return record;
}

// What an answer changed, to push after it.
struct Pushes {
  bool currencies = false;
  std::vector<int> lists;
};

// Runs `rule` on the bag and the role entered on the connection (both locked), keeps the role's
// stored copy in step, and sends what the rule asks for afterwards.
class BagTeacher {
 public:
  BagTeacher(World& world, peers::MessageTable& table) : world_(world), table_(table) {}

  using Rule =
      std::function<void(RoleBag&, DemoRole&, const peers::ReceivedMessage&, peers::GameServer&, Pushes&)>;
  void teach(int id, const char* what, const char* format, Rule rule) {
    World* world = &world_;
    table_.teach(id, what, format, [world, rule](peers::GameServer& server, const peers::ReceivedMessage& m) {
      Pushes pushes;
      client::ItemListRecord lists[4];
      BagWorld& bags = world->part<BagWorld>();
      std::optional<DemoRole> changed = changeEnteredRole(*world, m.connection, [&](DemoRole& entered) {
        std::lock_guard<std::mutex> lock(bags.mutex);
        RoleBag& bag = bags.of(entered);
        rule(bag, entered, m, server, pushes);
        for (int location : pushes.lists) lists[location] = bag.listOf(location);
      });
      if (!changed) return;
      const DemoRole& role = *changed;
      if (pushes.currencies) {
        platform::MessageWriter money(13003);
        money.writeFmt("IIii", {role.golds, role.coins, 0, 0});
        server.send(m.connection, money);
      }
      for (int location : pushes.lists)
        server.send(m.connection, platform::recordMessage(15001, lists[location]));
    });
  }

 private:
  World& world_;
  peers::MessageTable& table_;
};

template <class T>
void reply(peers::GameServer& server, const peers::ReceivedMessage& m, const T& record) {
  server.send(m.connection, platform::recordMessage(m.messageId, record));
}

void result(peers::GameServer& server, const peers::ReceivedMessage& m, int code) {
  reply(server, m, client::GoodsResultRecord{static_cast<std::int8_t>(code)});
}

client::GoodsRecord copyOf(RoleBag& bag, int id) {
  client::GoodsRecord* item = bag.find(id);
  return item ? *item : client::GoodsRecord{};
}

void teachLists(BagTeacher& bag) {
  bag.teach(
      15001, "item list", "c",
      [](RoleBag& held, DemoRole&, const peers::ReceivedMessage& m, peers::GameServer& server, Pushes&) {
        auto asked = recordOf<client::ItemListRequest>(m);
        if (!asked || asked->location < 1 || asked->location > 3) return;
        reply(server, m, held.listOf(asked->location));
      });
}

void teachSales(BagTeacher& bag, BagWorld& world) {
  bag.teach(15002, "bulk sale", "c",
            [&world](RoleBag& held, DemoRole& role, const peers::ReceivedMessage& m,
                     peers::GameServer& server, Pushes& pushes) {
              auto asked = recordOf<client::WholeSaleRequest>(m);
              if (!asked) return;
              std::int32_t gained = 0;
              int sold = world.sellColor(held, role, asked->color, gained);
              reply(server, m, client::WholeSaleRecord{static_cast<std::int8_t>(sold), gained});
              pushes = {true, {2}};
            });
  bag.teach(
      15003, "expand bag", "",
      [&world](RoleBag& held, DemoRole& role, const peers::ReceivedMessage& m, peers::GameServer& server,
               Pushes&) {
        int code = world.expand(held, role);
        reply(server, m,
              client::BagExpandRecord{static_cast<std::int8_t>(code), static_cast<std::int16_t>(held.maxNum),
                                      held.upNeedGolds, static_cast<std::int32_t>(role.golds)});
      });
  bag.teach(15004, "use item", "ih",
            [&world](RoleBag& held, DemoRole&, const peers::ReceivedMessage& m, peers::GameServer& server,
                     Pushes&) {
              auto asked = recordOf<client::UseGoodsRequest>(m);
              if (!asked) return;
              result(server, m, world.use(held, asked->id, asked->num));
            });
  bag.teach(15005, "sell item", "ihh",
            [&world](RoleBag& held, DemoRole& role, const peers::ReceivedMessage& m,
                     peers::GameServer& server, Pushes& pushes) {
              auto asked = recordOf<client::GoodsKey>(m);
              if (!asked) return;
              std::int32_t gained = 0;
              int code = world.sell(held, role, asked->id, gained);
              reply(server, m,
                    client::SellRecord{static_cast<std::int8_t>(code), gained,
                                       static_cast<std::uint32_t>(role.coins)});
              if (code == kBagDone) pushes.currencies = true;
            });
}

void teachWearing(BagTeacher& bag, BagWorld& world) {
  bag.teach(16000, "wear", "ihh",
            [&world](RoleBag& held, DemoRole& role, const peers::ReceivedMessage& m,
                     peers::GameServer& server, Pushes&) {
              auto asked = recordOf<client::GoodsKey>(m);
              if (asked) result(server, m, world.wear(held, role, *asked));
            });
  bag.teach(16001, "take off", "ihh",
            [&world](RoleBag& held, DemoRole&, const peers::ReceivedMessage& m, peers::GameServer& server,
                     Pushes&) {
              auto asked = recordOf<client::GoodsKey>(m);
              if (asked) result(server, m, world.takeOff(held, *asked));
            });
}

void teachGodEquipment(BagTeacher& bag, BagWorld& world) {
  bag.teach(16014, "god inherit", "ihhihh",
            [&world](RoleBag& held, DemoRole&, const peers::ReceivedMessage& m, peers::GameServer& server,
                     Pushes&) {
              auto asked = recordOf<client::GodPassRequest>(m);
              if (!asked) return;
              int code = world.godPass(held, *asked);
              if (code != kBagDone) return result(server, m, code);
              reply(server, m,
                    client::GodPassRecord{1, copyOf(held, asked->god.id), copyOf(held, asked->target.id)});
            });
  for (int id : {16015, 16016}) {
    bool preview = id == 16016;
    bag.teach(id, preview ? "god eat preview" : "god eat", "ihhh",
              [&world, preview](RoleBag& held, DemoRole&, const peers::ReceivedMessage& m,
                                peers::GameServer& server, Pushes&) {
                auto asked = recordOf<client::GodEatRequest>(m);
                if (!asked) return;
                client::GoodsRecord after;
                int code = world.godEat(held, *asked, preview, after);
                if (code != kBagDone) return result(server, m, code);
                reply(server, m, client::GoodsChangeRecord{1, after});
              });
  }
}

void teachStrength(BagTeacher& bag, BagWorld& world) {
  bag.teach(16020, "strengthen", "i",
            [&world](RoleBag& held, DemoRole& role, const peers::ReceivedMessage& m,
                     peers::GameServer& server, Pushes&) {
              auto asked = recordOf<client::GoodsIdRequest>(m);
              if (!asked) return;
              int code = world.strengthen(held, role, asked->id);
              reply(server, m,
                    client::StrengthRecord{static_cast<std::int8_t>(code), held.count(61001),
                                           static_cast<std::uint32_t>(role.coins), copyOf(held, asked->id)});
            });
  bag.teach(16021, "strengthen cost", "ihh",
            [&world](RoleBag& held, DemoRole&, const peers::ReceivedMessage& m, peers::GameServer& server,
                     Pushes&) {
              auto asked = recordOf<client::GoodsKey>(m);
              if (!asked) return;
              client::GoodsRecord* item = held.find(asked->id);
              reply(server, m, item ? world.strengthCost(*item) : client::StrengthNeedRecord{});
            });
}

void teachWash(BagTeacher& bag, BagWorld& world) {
  bag.teach(16030, "wash", "ihc",
            [&world](RoleBag& held, DemoRole& role, const peers::ReceivedMessage& m,
                     peers::GameServer& server, Pushes&) {
              auto asked = recordOf<client::WashRequest>(m);
              if (!asked) return;
              client::WashRecord answer;
              answer.result = static_cast<std::int8_t>(world.wash(held, role, *asked, answer.groups));
              answer.coins = static_cast<std::uint32_t>(role.coins);
              reply(server, m, answer);
            });
  bag.teach(
      16031, "keep wash", "ic",
      [&world](RoleBag& held, DemoRole&, const peers::ReceivedMessage& m, peers::GameServer& server,
               Pushes&) {
        auto asked = recordOf<client::WashConfirmRequest>(m);
        if (!asked) return;
        int code = world.keepWash(held, asked->id, asked->index);
        reply(server, m, client::GoodsChangeRecord{static_cast<std::int8_t>(code), copyOf(held, asked->id)});
      });
}

}  // namespace

DEVSERVER_TEACHES(teachBag);
void teachBag(World& world, peers::MessageTable& table) {
  BagTeacher bag(world, table);
  teachLists(bag);
  teachSales(bag, world.part<BagWorld>());
  teachWearing(bag, world.part<BagWorld>());
  teachGodEquipment(bag, world.part<BagWorld>());
  teachStrength(bag, world.part<BagWorld>());
  teachWash(bag, world.part<BagWorld>());
}

}  // namespace devserver
