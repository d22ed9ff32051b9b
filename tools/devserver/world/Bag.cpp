// The item messages of the demo world (15001-15006, 16000-16031): every role
// has a bag of demo items; each request is answered with a success or one of
// the refusals of the client's result tables, the items change, and the lists
// (and the role's currencies) are sent again so the client follows.

#include <functional>
#include <optional>
#include <type_traits>

#include "client/modules/bag/BagRecords.h"
#include "client/modules/role/RoleRecords.h"
#include "tools/devserver/world/BagWorld.h"
#include "tools/devserver/world/EnteredRole.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

using Pushes = BagPushes;

// Sends a rule's answers to the asking connection, as message `Id`.
template <int Id>
struct Reply {
  // Only valid while the request is being handled: it refers to the server and names one
  // connection. The id is fixed by the type, so a rule can pass any record without knowing its
  // message number.
  peers::GameServer& server;
  int connection;
  template <class T>
  void operator()(const T& record) const {
    server.send<Id>(connection, record);
  }
};

// Runs `rule` on the bag and the role entered on the connection (both locked), keeps the role's
// stored copy in step, and sends what the rule asks for afterwards (see changeEnteredBag).
class BagTeacher {
 public:
  // Lives only while teachBag runs; the handlers it registers must not refer back to it.
  BagTeacher(World& world, peers::MessageTable& table) : world_(world), table_(table) {}

  // A rule changes the bag and role in place, answers through the reply, and notes in the pushes
  // what is to be sent once the change is over.
  template <class Request, int Id>
  using Rule = std::function<void(RoleBag&, DemoRole&, const Request&, const Reply<Id>&, Pushes&)>;
  // Requests that serve several messages, such as GoodsKey, name their id; others use their first
  // one. type_identity_t keeps the rule out of template deduction, so a plain lambda can be
  // converted to the std::function.
  template <class Request, int Id = Request::ids.first()>
  void teach(const char* what, std::type_identity_t<Rule<Request, Id>> rule) {
    // The handler copies this pointer and the rule instead of capturing `this`, because the
    // teacher is gone when requests arrive.
    World* world = &world_;
    table_.teach<Request, Id>(
        what, [world, rule](peers::GameServer& server, int connection, const Request& asked) {
          Pushes pushes;
          std::optional<DemoRole> changed = changeEnteredBag(
              *world, connection, pushes, [&](BagWorld&, RoleBag& bag, DemoRole& entered, RoleProgress&) {
                // The rule answers from inside the bag change, so its reply leaves before the
                // pushes.
                rule(bag, entered, asked, Reply<Id>{server, connection}, pushes);
              });
          // With no role entered there is nothing to follow up.
          if (changed) sendBagPushes(*world, server, connection, *changed, pushes);
        });
  }

 private:
  World& world_;
  peers::MessageTable& table_;
};

// Codes are narrowed to 8 bits for the message.
client::GoodsResultRecord resultOf(int code) {
  return client::GoodsResultRecord{static_cast<std::int8_t>(code)};
}

// Returns a copy, read after a rule has run, so it shows the item as changed. An id the bag does
// not hold gives a default record instead of a null pointer.
client::GoodsRecord copyOf(RoleBag& bag, int id) {
  client::GoodsRecord* item = bag.find(id);
  return item ? *item : client::GoodsRecord{};
}

void teachLists(BagTeacher& bag) {
  bag.teach<client::ItemListRequest>(
      "item list",
      [](RoleBag& held, DemoRole&, const client::ItemListRequest& asked, const auto& reply, Pushes&) {
        // Locations other than 1, 2 and 3 get no answer at all.
        if (asked.location < 1 || asked.location > 3) return;
        reply(held.listOf(asked.location));
      });
}

void teachSales(BagTeacher& bag, BagWorld& world) {
  bag.teach<client::WholeSaleRequest>(
      "bulk sale", [&world](RoleBag& held, DemoRole& role, const client::WholeSaleRequest& asked,
                            const auto& reply, Pushes& pushes) {
        std::int32_t gained = 0;
        // Returns the number sold and adds up the coins in `gained`; both go into the answer.
        int sold = world.sellColor(held, role, asked.color, gained);
        reply(client::WholeSaleRecord{static_cast<std::int8_t>(sold), gained});
        // Replaces the pushes as a whole and does not look at `sold`, so a sale that matched
        // nothing asks for the same ones.
        pushes = {true, {2}};
      });
  bag.teach<client::BagExpandRequest>(
      "expand bag",
      [&world](RoleBag& held, DemoRole& role, const client::BagExpandRequest&, const auto& reply, Pushes&) {
        // Must run before the answer is built, which reads the size, next price and diamonds as
        // the expansion left them. The answer carries all of these, so no push is asked for.
        int code = world.expand(held, role);
        reply(client::BagExpandRecord{static_cast<std::int8_t>(code), static_cast<std::int16_t>(held.maxNum),
                                      held.upNeedGolds, static_cast<std::int32_t>(role.golds)});
      });
  bag.teach<client::GoodsKey, 15005>("sell item", [&world](RoleBag& held, DemoRole& role,
                                                           const client::GoodsKey& asked, const auto& reply,
                                                           Pushes& pushes) {
    std::int32_t gained = 0;
    int code = world.sell(held, role, asked.id, gained);
    reply(client::SellRecord{static_cast<std::int8_t>(code), gained, static_cast<std::uint32_t>(role.coins)});
    // Unlike the bulk sale, a refused sale asks for no currency push.
    if (code == kBagDone) pushes.currencies = true;
  });
}

// Using an item opens gift packs, whose contents may be prestige or honour: the role part's too.
void teachUse(World& world, peers::MessageTable& table) {
  // Registered on the table directly, because a BagTeacher rule is not handed the role's progress
  // that `use` needs.
  table.teach<client::UseGoodsRequest>(
      "use item", [&world](peers::GameServer& server, int connection, const client::UseGoodsRequest& asked) {
        Pushes pushes;
        // Holds until the bag change has run; it is sent only if a role was entered.
        int code = kBagFailed;
        std::optional<DemoRole> role =
            changeEnteredBag(world, connection, pushes,
                             [&](BagWorld& bags, RoleBag& bag, DemoRole& entered, RoleProgress& progress) {
                               code = bags.use(bag, entered, progress, asked.id, asked.num, pushes);
                             });
        if (!role) return;
        // The result goes first and the changed lists and currencies follow. Both are sent after
        // the bag change has returned.
        server.send<15004>(connection, resultOf(code));
        sendBagPushes(world, server, connection, *role, pushes);
      });
}

// Both messages carry a GoodsKey, so the ids are given explicitly. Wearing is also handed the
// role, taking off needs just the bag.
void teachWearing(BagTeacher& bag, BagWorld& world) {
  bag.teach<client::GoodsKey, 16000>(
      "wear", [&world](RoleBag& held, DemoRole& role, const client::GoodsKey& asked, const auto& reply,
                       Pushes&) { reply(resultOf(world.wear(held, role, asked))); });
  bag.teach<client::GoodsKey, 16001>(
      "take off", [&world](RoleBag& held, DemoRole&, const client::GoodsKey& asked, const auto& reply,
                           Pushes&) { reply(resultOf(world.takeOff(held, asked))); });
}

void teachGodEquipment(BagTeacher& bag, BagWorld& world) {
  bag.teach<client::GodPassRequest>(
      "god inherit",
      [&world](RoleBag& held, DemoRole&, const client::GodPassRequest& asked, const auto& reply, Pushes&) {
        client::GodPassRecord answer;
        answer.result = static_cast<std::int8_t>(world.godPass(held, asked));
        // Both items are copied after the transfer, so the client gets their new state. On a
        // refusal the two records stay at their defaults and only the result counts.
        if (answer.result == kBagDone) {
          answer.god = copyOf(held, asked.god.id);
          answer.target = copyOf(held, asked.target.id);
        }
        reply(answer);
      });
  // Builds the handler for two messages that differ just in `preview`: false for 16015, true for
  // 16016. The flag is captured by value because the factory's parameter is gone once it returns.
  // Both report the item that godEat writes into the answer.
  auto godEat = [&world](bool preview) {
    return [&world, preview](RoleBag& held, DemoRole&, const client::GodEatRequest& asked, const auto& reply,
                             Pushes&) {
      client::GodEatRecord answer;
      answer.result = static_cast<std::int8_t>(world.godEat(held, asked, preview, answer.goods));
      reply(answer);
    };
  };
  bag.teach<client::GodEatRequest, 16015>("god eat", godEat(false));
  bag.teach<client::GodEatRequest, 16016>("god eat preview", godEat(true));
}

void teachStrength(BagTeacher& bag, BagWorld& world) {
  bag.teach<client::GoodsIdRequest>(
      "strengthen", [&world](RoleBag& held, DemoRole& role, const client::GoodsIdRequest& asked,
                             const auto& reply, Pushes&) {
        // Kept as a separate statement so that the count of 61001, the coins and the item in the
        // answer are read after the attempt.
        int code = world.strengthen(held, role, asked.id);
        reply(client::StrengthRecord{static_cast<std::int8_t>(code), held.count(61001),
                                     static_cast<std::uint32_t>(role.coins), copyOf(held, asked.id)});
      });
  bag.teach<client::GoodsKey, 16021>(
      "strengthen cost",
      [&world](RoleBag& held, DemoRole&, const client::GoodsKey& asked, const auto& reply, Pushes&) {
        client::GoodsRecord* item = held.find(asked.id);
        // An unknown item is still answered, with an empty record, so the client is not left
        // waiting.
        reply(item ? world.strengthCost(*item) : client::StrengthNeedRecord{});
      });
}

void teachWash(BagTeacher& bag, BagWorld& world) {
  bag.teach<client::WashRequest>(
      "wash",
      [&world](RoleBag& held, DemoRole& role, const client::WashRequest& asked, const auto& reply, Pushes&) {
        client::WashRecord answer;
        // Writes the rolled groups into the answer; the coins are read afterwards to include the
        // cost.
        answer.result = static_cast<std::int8_t>(world.wash(held, role, asked, answer.groups));
        answer.coins = static_cast<std::uint32_t>(role.coins);
        reply(answer);
      });
  // The second step of a wash: the client names the item and the index of the result it wants to
  // keep, and gets the item back as it then stands.
  bag.teach<client::WashConfirmRequest>(
      "keep wash", [&world](RoleBag& held, DemoRole&, const client::WashConfirmRequest& asked,
                            const auto& reply, Pushes&) {
        int code = world.keepWash(held, asked.id, asked.index);
        reply(client::GoodsChangeRecord{static_cast<std::int8_t>(code), copyOf(held, asked.id)});
      });
}

}  // namespace

DEVSERVER_TEACHES(teachBag);
// The rules keep references to the world and its BagWorld part, so both must outlive the table. No
// lock is needed here; each request takes the locks when it is handled.
void teachBag(World& world, peers::MessageTable& table) {
  BagTeacher bag(world, table);
  teachLists(bag);
  teachSales(bag, world.part<BagWorld>());
  teachUse(world, table);
  teachWearing(bag, world.part<BagWorld>());
  teachGodEquipment(bag, world.part<BagWorld>());
  teachStrength(bag, world.part<BagWorld>());
  teachWash(bag, world.part<BagWorld>());
}

}  // namespace devserver
