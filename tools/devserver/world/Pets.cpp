// The pets of the demo world: three war souls, two of them fighting, with
// their properties, educated values, potentials, skills and stars. Education
// rolls candidates with a seeded source (paid in coins or diamonds) until they
// are kept; pet pieces raise the potentials; star-up items from the bag add
// star experience; equipment moves between the bag and a pet.

#include <algorithm>
#include <mutex>
#include <optional>

#include "client/modules/pet/PetRecords.h"
#include "tools/devserver/world/BagWorld.h"
#include "tools/devserver/world/EnteredRole.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/PetsWorld.h"
#include "tools/devserver/world/RoleWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

// The values go to the client as they are, so they must keep their numbers.
enum PetCode {
  kFailed = 0,
  kDone = 1,
  kNoPet = 2,
  kNoCoins = 3,
  kNoPieces = 4,
  kTooMany = 6,
  kNoEquip = 8,
  kNotInBag = 9,
  kNoDiamonds = 20,
  kTooFew = 21,
  kStarsFull = 22,
  kNothingToKeep = 16
};
constexpr int kMaxStars = 10;
// Matched by position with kStarExp below: item 65002 is at index 1 and gives 50. Both lists must
// keep the same order and length.
constexpr int kStarItems[] = {65001, 65002, 65003};
constexpr int kStarExp[] = {10, 50, 200};

// Builds a pet without its fight value, which PetsWorld::of fills in afterwards through
// refreshFight.
client::PetRecord demoPet(int id, int serverId, int platId, const char* name, int job, int typeId, int color,
                          int fight) {
  client::PetRecord pet;
  pet.pet_id = id;
  pet.server_id = static_cast<std::int16_t>(serverId);
  pet.plat_id = static_cast<std::int16_t>(platId);
  pet.pet_name = name;
  pet.pet_job = static_cast<std::int8_t>(job);
  pet.pet_lv = 120;
  pet.pet_turn = 1;
  pet.pet_turn_lv = 20;
  pet.pet_typeId = typeId;
  pet.isFight = static_cast<std::int8_t>(fight);
  pet.color = static_cast<std::int8_t>(color);
  // Rows 1 to 4 exist in three lists under the same index: potential, property (kind 1) and
  // educated value. Row 1 starts with 140, 350 and 70 of at most 200. The property whose index
  // equals the pet's job gets 200 more, so a pet of job 1 has 550 there.
  for (int index = 1; index <= 4; ++index) {
    pet.special_array.push_back({static_cast<std::int8_t>(index), 100 + 40 * index, {{200, 1}, {400, 2}}});
    pet.prop_array.push_back(
        {1, static_cast<std::int8_t>(index), 300 + 50 * index + (index == job ? 200 : 0)});
    pet.wash_array.push_back({static_cast<std::int8_t>(index), 60 + 10 * index, 200});
  }
  // Ten values for the properties 5 to 14 (kind 2), hence the index minus 5 below. Stars raise
  // these, while keeping an education raises those of kind 1.
  const int natural[] = {5200, 800, 960, 420, 310, 150, 220, 90, 260, 240};
  for (int index = 5; index <= 14; ++index)
    pet.prop_array.push_back({2, static_cast<std::int8_t>(index), natural[index - 5]});
  pet.skill_array = {{41001}, {41002}};
  // One slot per colour step, at most four. With two skills from the start, the pet of colour 2
  // has no open slot left, while those of colour 3 and 4 have one and two.
  pet.skill_box = static_cast<std::int8_t>(std::min(color, 4));
  pet.energy_num = 100;
  // The first three are the prices of one education of type 1, 2 and 3, read by educatePrice.
  pet.educate1 = 400;
  pet.educate2 = 20;
  pet.educate3 = 50;
  pet.educate4 = 100;
  for (int index = 5; index <= 14; ++index)
    pet.educate_prop.push_back({static_cast<std::int8_t>(index), 150});
  pet.start_lv = static_cast<std::int8_t>(fight ? 3 : 0);
  return pet;
}

// A quarter of all properties plus 120 for each star. The first demo pet has 1900 in kind 1 and
// 8650 in kind 2, so 10550 / 4 = 2637, and three stars add 360: 2997. The result is stored, so
// this must run again after a change of the properties or the stars.
void refreshFight(client::PetRecord& pet) {
  long long sum = 0;
  for (const client::PetPropRow& row : pet.prop_array) sum += row.value;
  pet.fight_num = static_cast<std::int32_t>(sum / 4 + pet.start_lv * 120);
}

// Whatever is not 1 or 2 gets the third price, so callers check that the type is 1 to 3
// beforehand.
long long educatePrice(const client::PetRecord& pet, int type) {
  return type == 1 ? pet.educate1 : type == 2 ? pet.educate2 : pet.educate3;
}

// Takes `price` from the role's gold coins (type 1) or diamonds (the others): the result code and, once
// paid, the role as it stands after paying.
std::pair<int, std::optional<DemoRole>> payEducation(World& world, int connection, int type,
                                                     long long price) {
  // Set from inside the change below, which is how a refusal gets out of the callback. A balance
  // equal to the price is enough to pay.
  int code = kDone;
  std::optional<DemoRole> paid = changeEnteredRole(world, connection, [&](DemoRole& r) {
    if (type == 1 && r.coins < price) code = kNoCoins;
    if (type != 1 && r.golds < price) code = kNoDiamonds;
    // Leaves before the subtraction, so a refused payment takes nothing.
    if (code != kDone) return;
    (type == 1 ? r.coins : r.golds) -= price;
  });
  // The role is handed out only for a payment that went through; on a refusal the caller gets the
  // code alone.
  return {code, code == kDone ? paid : std::nullopt};
}

}  // namespace

// The pointer leads into `pets`, so it holds as long as that vector is not changed. Null means the
// role has no such pet.
DemoPet* RolePets::find(std::int32_t petId) {
  for (DemoPet& pet : pets)
    if (pet.record.pet_id == petId) return &pet;
  return nullptr;
}

// Makes the three pets on a role's first question. The server and platform matter just then; later
// calls return the stored pets whatever is passed. The caller holds the part's lock, since this
// may insert.
RolePets& PetsWorld::of(int roleId, int serverId, int platId) {
  auto [found, made] = byRole.try_emplace(roleId);
  if (!made) return found->second;
  // Ten ids per role, three of them used: role 7 has the pets 71, 72 and 73, which no other role
  // can share.
  const int base = roleId * 10;
  found->second.pets = {{demoPet(base + 1, serverId, platId, "石猴", 1, 60001, 3, 1), {}, 30},
                        {demoPet(base + 2, serverId, platId, "白龙", 3, 60002, 2, 1), {}, 0},
                        {demoPet(base + 3, serverId, platId, "灵狐", 2, 60003, 4, 0), {}, 0}};
  // Runs last, as the fight value depends on the properties and stars that demoPet has set.
  for (DemoPet& pet : found->second.pets) refreshFight(pet.record);
  return found->second;
}

// Declared before the next line, which already names it.
void teachPets(World& world, peers::MessageTable& table);
DEVSERVER_TEACHES(teachPets);
void teachPets(World& world, peers::MessageTable& table) {
  PetsWorld& pets = world.part<PetsWorld>();
  // Runs `answer` with the role on the connection and its pets, under the part's lock.
  auto withPets = [&world, &pets](int connection, auto answer) {
    // Without an entered role nothing is answered.
    std::optional<DemoRole> role = world.entered(connection);
    if (!role) return;
    std::lock_guard lock(pets.mutex);
    // The whole answer, sending included, runs under the lock. The references passed to it are
    // meant for use inside the call and must not be kept.
    answer(*role, pets.of(role->id, kDemoServerId, kDemoPlatformId));
  };
  auto sendPet = [](peers::GameServer& server, int connection, RolePets& own, const DemoPet& pet) {
    // The pieces belong to the role and not to one pet, so the current stock is put into a copy of
    // the record just before sending.
    client::PetRecord record = pet.record;
    record.pet_piece = own.pieces;
    server.send(connection, record);
  };
  using Key = client::PetKey;
  // Several questions carry just a pet key, so the number in teach<Key, ...> tells them apart.
  table.teach<Key, 22000>("pet record",
                          [withPets, sendPet](peers::GameServer& server, int connection, const Key& asked) {
                            withPets(connection, [&](const DemoRole&, RolePets& own) {
                              if (DemoPet* pet = own.find(asked.pet_id))
                                sendPet(server, connection, own, *pet);
                            });
                          });
  using Empty = client::PetEmptyRequest;
  table.teach<Empty, 22001>("pet list", [withPets](peers::GameServer& server, int connection, const Empty&) {
    withPets(connection, [&](const DemoRole&, RolePets& own) {
      client::PetListRecord list{1, {}};
      for (const DemoPet& pet : own.pets) {
        list.pets.push_back(pet.record);
        // Filled in as in sendPet, so each pet in the list shows the role's same stock.
        list.pets.back().pet_piece = own.pieces;
      }
      server.send(connection, list);
    });
  });
  table.teach<client::PetEducateRequest>(
      "educate pet",
      [&world, &pets](peers::GameServer& server, int connection, const client::PetEducateRequest& asked) {
        std::optional<DemoRole> role = world.entered(connection);
        if (!role) return;
        client::PetEducateAnswer answer;
        answer.pet = asked.pet;
        // Held from finding the pet until the candidates are stored, so that price, payment and
        // roll belong to the same state of the pet.
        std::lock_guard lock(pets.mutex);
        DemoPet* pet = pets.of(role->id, kDemoServerId, kDemoPlatformId).find(asked.pet.pet_id);
        const int type = asked.type;
        // An unknown pet is reported before a wrong type, and nothing has been paid yet in either
        // case.
        if (!pet || type < 1 || type > 3) {
          answer.result = pet ? kFailed : kNoPet;
          server.send(connection, answer);
          return;
        }
        // Paid before rolling: a refusal keeps the candidates of an earlier roll.
        auto [code, paid] = payEducation(world, connection, type, educatePrice(pet->record, type));
        answer.result = static_cast<std::int8_t>(code);
        // Both are checked because the code also stays kDone when no role came back from the
        // payment, and the balances below need one.
        if (code == kDone && paid) {
          // Dearer types can gain more while the loss stays the same: -12 to 30 for type 1, to 40
          // for type 2 and to 50 for type 3.
          std::uniform_int_distribution<int> change(-12, 20 + 10 * type);
          for (const client::PetWashRow& row : pet->record.wash_array) {
            // The candidate is the full new value and not the change, held between 0 and the row's
            // maximum. A roll of 30 makes 100 out of 70, but 200 out of 190 when the maximum is
            // 200.
            const int value = std::clamp(row.value + change(pets.random), 0, row.max);
            // Stored beside the pet and not applied; message 22008 does that. Another roll
            // replaces the candidates before it.
            pet->pending[row.index] = value;
            answer.values.push_back({row.index, value, 0});
          }
          // What the role has left after paying, not the price. A refused education leaves both
          // fields untouched.
          answer.coins = static_cast<std::uint32_t>(paid->coins);
          answer.golds = static_cast<std::int32_t>(paid->golds);
        }
        server.send(connection, answer);
      });
  table.teach<Key, 22003>(
      "raise pet potentials", [withPets](peers::GameServer& server, int connection, const Key& asked) {
        withPets(connection, [&](const DemoRole&, RolePets& own) {
          // Starts as "no such pet" with the asked key, so an unknown pet needs no branch of its
          // own.
          client::PetResultRecord answer{kNoPet, asked};
          if (DemoPet* pet = own.find(asked.pet_id)) {
            // Five pieces per colour step and at least five: a pet of colour 3 costs 15.
            const int cost = std::max(1, static_cast<int>(pet->record.color)) * 5;
            answer.result = own.pieces < cost ? kNoPieces : kDone;
            if (answer.result == kDone) {
              own.pieces -= cost;
              // Each potential gains 20 up to the bound of its last pair: 140 becomes 160, and 390
              // stops at 400. A row without pairs keeps its value.
              for (client::PetPotentialRow& row : pet->record.special_array)
                row.current =
                    std::min(row.current + 20, row.pairs.empty() ? row.current : row.pairs.back().bound);
            }
          }
          // Several messages answer with this same record type, so the number has to be given.
          server.send<22003>(connection, answer);
        });
      });
  table.teach<client::PetFightRequest>("fighting pets", [withPets](peers::GameServer& server, int connection,
                                                                   const client::PetFightRequest& asked) {
    withPets(connection, [&](const DemoRole&, RolePets& own) {
      client::PetFightAnswer answer;
      // An empty request passes this check, and then no pet fights any more.
      const bool known = std::all_of(asked.pets.begin(), asked.pets.end(), [&](const client::PetKeyRow& row) {
        return own.find(row.key.pet_id) != nullptr;
      });
      // Refused before anything is changed, so the former choice stays. With more than two pets
      // kTooMany wins over an unknown one.
      if (asked.pets.size() > 2 || !known) {
        answer.result = asked.pets.size() > 2 ? kTooMany : kNoPet;
        server.send(connection, answer);
        return;
      }
      // Cleared first, because the request names the complete new choice. The find on the next
      // line cannot give null, as `known` has covered each key.
      for (DemoPet& pet : own.pets) pet.record.isFight = 0;
      for (const client::PetKeyRow& row : asked.pets) own.find(row.key.pet_id)->record.isFight = 1;
      answer.result = kDone;
      answer.pets = asked.pets;
      server.send(connection, answer);
    });
  });
  // Wearing and taking off move the item between the bag and the pet's worn list.
  auto moveEquip = [&world, &pets](peers::GameServer& server, int connection,
                                   const client::PetEquipRequest& asked, bool wear) {
    std::optional<DemoRole> role = world.entered(connection);
    if (!role) return;
    client::PetResultRecord answer;
    {
      // Covers just the look at the pet and ends with this block, before the bag's lock is taken.
      std::lock_guard lock(pets.mutex);
      DemoPet* pet = pets.of(role->id, kDemoServerId, kDemoPlatformId).find(asked.pet_id);
      if (!pet) {
        answer.result = kNoPet;
        // The two numbers share one record type, so `wear` picks the message in each answer below
        // too.
        wear ? server.send<22005>(connection, answer) : server.send<22006>(connection, answer);
        return;
      }
      answer.pet = {pet->record.pet_id, pet->record.server_id, pet->record.plat_id};
    }
    std::lock_guard lock(world.part<BagWorld>().mutex);
    RoleBag& bag = world.part<BagWorld>().of(*role);
    // bag.pets holds the worn items of all the role's pets in one list, and petId says who wears
    // each.
    std::vector<client::GoodsRecord>& from = wear ? bag.bag : bag.pets;
    // Taking off also compares the pet, so an item worn by another pet counts as not found.
    auto item = std::find_if(from.begin(), from.end(), [&](const client::GoodsRecord& g) {
      return g.id == asked.item.id && (wear || g.petId == asked.pet_id);
    });
    // The type is read only when an item was found, since the end iterator must not be
    // dereferenced. An item that is no equipment gives no type and is refused below.
    std::optional<DemoEquipType> type = item == from.end() ? std::nullopt : demoEquipType(item->type_id);
    // Pets wear items of the slots 1, 2, 7 and 9; others answer 11.
    const bool petSlot = type && (type->slot == 1 || type->slot == 2 || type->slot == 7 || type->slot == 9);
    if (item == from.end() || !petSlot) {
      // A missing item has its own code for each direction: kNotInBag when wearing, 14 when taking
      // off.
      answer.result = item == from.end() ? (wear ? kNotInBag : 14) : 11;
      wear ? server.send<22005>(connection, answer) : server.send<22006>(connection, answer);
      return;
    }
    // What a pet takes off goes into the bag: a full bag refuses and the pet keeps it.
    if (!wear && !world.part<BagWorld>().hasRoom(bag, {client::GainRow{item->type_id, 1}})) {
      answer.result = 0;
      server.send<22006>(connection, answer);
      return;
    }
    // Copied before the erase, which makes `item` invalid.
    client::GoodsRecord moved = *item;
    from.erase(item);
    if (wear) {
      // What the pet wore in that slot goes back to the bag.
      auto worn = std::find_if(bag.pets.begin(), bag.pets.end(), [&](const client::GoodsRecord& g) {
        std::optional<DemoEquipType> t = demoEquipType(g.type_id);
        return g.petId == asked.pet_id && t && t->slot == type->slot;
      });
      if (worn != bag.pets.end()) {
        // The location must fit the list that holds the item: 2 in the bag, 3 on a pet. In the bag
        // petId goes back to 0.
        worn->location = 2;
        worn->petId = 0;
        // Added to the bag before the erase below, which would invalidate `worn`.
        bag.bag.push_back(*worn);
        bag.pets.erase(worn);
      }
      // The wearer is set together with the location, as taking off and message 22007 find the
      // item by petId.
      moved.location = 3;
      moved.petId = asked.pet_id;
      bag.pets.push_back(moved);
    } else {
      moved.location = 2;
      moved.petId = 0;
      bag.bag.push_back(moved);
    }
    answer.result = kDone;
    wear ? server.send<22005>(connection, answer) : server.send<22006>(connection, answer);
  };
  table.teach<client::PetEquipRequest, 22005>(
      "pet wears",
      [moveEquip](peers::GameServer& server, int connection, const client::PetEquipRequest& asked) {
        moveEquip(server, connection, asked, true);
      });
  table.teach<client::PetEquipRequest, 22006>(
      "pet takes off",
      [moveEquip](peers::GameServer& server, int connection, const client::PetEquipRequest& asked) {
        moveEquip(server, connection, asked, false);
      });
  table.teach<Key, 22007>("pet equipment",
                          [&world](peers::GameServer& server, int connection, const Key& asked) {
                            std::optional<DemoRole> role = world.entered(connection);
                            if (!role) return;
                            client::PetEquipListRecord list;
                            std::lock_guard lock(world.part<BagWorld>().mutex);
                            // Picks one pet's items out of the role's shared list. A pet without
                            // equipment gets an empty list.
                            for (const client::GoodsRecord& item : world.part<BagWorld>().of(*role).pets)
                              if (item.petId == asked.pet_id) list.goods.push_back(item);
                            server.send(connection, list);
                          });
  table.teach<Key, 22008>("keep pet education",
                          [withPets](peers::GameServer& server, int connection, const Key& asked) {
                            withPets(connection, [&](const DemoRole&, RolePets& own) {
                              client::PetResultRecord answer{kNoPet, asked};
                              if (DemoPet* pet = own.find(asked.pet_id)) {
                                // Without candidates the loop below skips each row, so the answer
                                // is the only effect.
                                answer.result = pet->pending.empty() ? kNothingToKeep : kDone;
                                for (client::PetWashRow& row : pet->record.wash_array) {
                                  auto candidate = pet->pending.find(row.index);
                                  if (candidate == pet->pending.end()) continue;
                                  // The property holds more than the educated part, so it takes
                                  // the difference and not the new value. From 70 to a candidate
                                  // of 100 the gain is 30, and a property of 550 becomes 580. A
                                  // lower candidate gives a negative gain and reduces both.
                                  const int gain = candidate->second - row.value;
                                  row.value = candidate->second;
                                  for (client::PetPropRow& prop : pet->record.prop_array)
                                    if (prop.kind == 1 && prop.index == row.index) prop.value += gain;
                                }
                                // Makes a candidate count once: asking again without a new roll
                                // answers kNothingToKeep.
                                pet->pending.clear();
                                refreshFight(pet->record);
                              }
                              server.send<22008>(connection, answer);
                            });
                          });
  table.teach<client::PetSkillOrderRequest>(
      "pet skill order",
      [withPets](peers::GameServer& server, int connection, const client::PetSkillOrderRequest& asked) {
        withPets(connection, [&](const DemoRole&, RolePets& own) {
          client::PetResultRecord answer{kNoPet, asked.pet};
          if (DemoPet* pet = own.find(asked.pet.pet_id)) {
            // The request brings the complete new list, which replaces the old one. With another
            // number of skills nothing changes and the answer is kFailed.
            answer.result = asked.skills.size() == pet->record.skill_array.size() ? kDone : kFailed;
            if (answer.result == kDone) pet->record.skill_array = asked.skills;
          }
          server.send<22009>(connection, answer);
        });
      });
  table.teach<client::PetLearnRequest>(
      "pet learns",
      [withPets, &pets](peers::GameServer& server, int connection, const client::PetLearnRequest& asked) {
        withPets(connection, [&](const DemoRole&, RolePets& own) {
          client::PetLearnAnswer answer{kNoPet, asked.pet, 0, 0};
          // A held book is a pair of its id and the skill it teaches.
          auto book = std::find_if(own.books.begin(), own.books.end(),
                                   [&](const auto& held) { return held.first == asked.book.id; });
          DemoPet* pet = own.find(asked.pet.pet_id);
          // An unknown pet keeps kNoPet from above; a known pet without the book gets kFailed.
          if (pet && book == own.books.end()) answer.result = kFailed;
          if (pet && book != own.books.end()) {
            std::vector<client::PetSkillRow>& skills = pet->record.skill_array;
            answer.result = kDone;
            answer.learned = book->second;
            // At least one slot, so a pet that counts as full holds at least one skill. Without
            // that, the size minus 1 below could wrap around at zero.
            const std::size_t open = static_cast<std::size_t>(std::max<int>(pet->record.skill_box, 1));
            if (skills.size() >= open) {  // every open slot holds a skill: one is forgotten
              std::uniform_int_distribution<std::size_t> which(0, skills.size() - 1);
              const std::size_t slot = which(pets.random);
              // Noted for the client before the next line overwrites the slot.
              answer.forgotten = skills[slot].skill_id;
              skills[slot].skill_id = book->second;
            } else {
              skills.push_back({book->second});
            }
            // Used up last, since `book` is read up to here and the erase invalidates it.
            own.books.erase(book);
          }
          server.send(connection, answer);
        });
      });
  table.teach<Empty, 22011>("pet skill books",
                            [withPets](peers::GameServer& server, int connection, const Empty&) {
                              withPets(connection, [&](const DemoRole&, RolePets& own) {
                                client::PetBookListRecord list;
                                for (const auto& [id, skill] : own.books)
                                  list.books.push_back({id, static_cast<std::int16_t>(kDemoServerId),
                                                        static_cast<std::int16_t>(kDemoPlatformId), skill});
                                server.send(connection, list);
                              });
                            });
  table.teach<client::PetAutoEducateRequest>(
      "educate pet automatically",
      [&world, &pets](peers::GameServer& server, int connection, const client::PetAutoEducateRequest& asked) {
        std::optional<DemoRole> role = world.entered(connection);
        if (!role) return;
        client::PetAutoEducateAnswer answer;
        std::lock_guard lock(pets.mutex);
        DemoPet* pet = pets.of(role->id, kDemoServerId, kDemoPlatformId).find(asked.pet.pet_id);
        const int times = asked.times;
        // Runs of 10, 20 or 50 tries are accepted. Other requests are refused before payment, an
        // unknown pet first.
        if (!pet || (times != 10 && times != 20 && times != 50) || asked.type < 1 || asked.type > 3) {
          answer.result = pet ? kFailed : kNoPet;
          server.send(connection, answer);
          return;
        }
        // The whole run is paid in advance, also for tries that are not kept: ten of type 1 at 400
        // cost 4000 coins.
        const long long price = educatePrice(pet->record, asked.type) * times;
        const int code = payEducation(world, connection, asked.type, price).first;
        if (code != kDone) {
          answer.result = static_cast<std::int8_t>(code);
          server.send(connection, answer);
          return;
        }
        answer.result = kDone;
        answer.run.pet = asked.pet;
        // One range for all types here, unlike the single education, where the type raises the
        // upper end.
        std::uniform_int_distribution<int> change(-10, 15);
        // The sum of the kept changes by row index; a try that is not kept adds nothing.
        std::map<int, int> totals;
        for (int i = 0; i < times; ++i) {
          client::PetTryRow row;
          int sum = 0;
          for (int index = 1; index <= 4; ++index) {
            const int d = change(pets.random);
            row.changes.push_back({static_cast<std::int8_t>(index), d});
            sum += d;
          }
          // A try counts as a whole when its four changes add up to more than 0. With 15, -10, -3
          // and 2 the sum is 4, so all four count, the losses too. A sum of exactly 0 is not kept.
          row.kept = static_cast<std::int8_t>(sum > 0 ? 1 : 0);
          if (row.kept)
            for (const client::PetChangeRow& c : row.changes) totals[c.index] += c.change;
          // Tries that were not kept are listed as well, so the client gets one row for each paid
          // try.
          answer.run.result_array.push_back(row);
        }
        for (client::PetWashRow& row : pet->record.wash_array) {
          // Limits the total so that the value stays between 0 and the maximum: at 190 of 200 a
          // total of 30 becomes 10. The client gets this limited change. An index without a kept
          // try starts at 0 in the map.
          const int d = std::clamp(totals[row.index], -row.value, row.max - row.value);
          // Applied at once, without candidates to keep or refuse as in the single education.
          row.value += d;
          answer.run.final_array.push_back({row.index, d, 0});
        }
        refreshFight(pet->record);
        // The price goes into the field of the currency it was paid in, and the other stays 0.
        answer.run.coins = static_cast<std::int32_t>(asked.type == 1 ? price : 0);
        answer.run.golds = static_cast<std::int32_t>(asked.type == 1 ? 0 : price);
        answer.run.energy_num = pet->record.energy_num;
        server.send(connection, answer);
      });
  table.teach<Key, 22013>(
      "pet stars", [withPets](peers::GameServer& server, int connection, const Key& asked) {
        withPets(connection, [&](const DemoRole&, RolePets& own) {
          DemoPet* pet = own.find(asked.pet_id);
          if (!pet) return;
          client::PetStarRecord star;
          star.pet = asked;
          // Adds 120, the share of one star in refreshFight.
          star.next_fightNum = pet->record.fight_num + 120;
          // Shows the kind 2 properties as one more star would make them, with the same twentieth
          // that feeding adds: 5200 becomes 5460. The division drops the rest, so 90 becomes 94.
          // Both places must change together.
          for (const client::PetPropRow& row : pet->record.prop_array)
            if (row.kind == 2) star.prop_array.push_back({row.index, row.value + row.value / 20});
          star.start_lv = pet->record.start_lv;
          star.start_exp = pet->starExp;
          // 0 stands for a pet with all ten stars, which needs no more experience.
          star.start_maxExp = pet->record.start_lv >= kMaxStars ? 0 : PetsWorld::kStarMaxExp;
          server.send(connection, star);
        });
      });
  table.teach<client::PetFeedRequest>(
      "feed pet stars",
      [&world, &pets](peers::GameServer& server, int connection, const client::PetFeedRequest& asked) {
        std::optional<DemoRole> role = world.entered(connection);
        if (!role) return;
        // Feeding changes the pet and the bag, so it needs both locks for its whole length. Taking
        // them in one scoped_lock avoids a deadlock between the two.
        std::scoped_lock lock(pets.mutex, world.part<BagWorld>().mutex);
        DemoPet* pet = pets.of(role->id, kDemoServerId, kDemoPlatformId).find(asked.pet.pet_id);
        // The comma with void() makes the returned expression void, so this return agrees with the
        // plain ones in the handler.
        if (!pet) return server.send(connection, client::PetFeedAnswer{kNoPet}), void();
        if (pet->record.start_lv >= kMaxStars)
          return server.send(connection, client::PetFeedAnswer{kStarsFull}), void();
        RoleBag& bag = world.part<BagWorld>().of(*role);
        int gained = 0;
        for (const client::PetFeedRow& row : asked.items) {
          client::GoodsRecord* item = bag.find(row.item.id);
          // The position in kStarItems is also the position in kStarExp. Without an item there is
          // nothing to look up, so the condition below tests `item` before it looks at `kind`.
          const int* kind =
              item ? std::find(std::begin(kStarItems), std::end(kStarItems), item->type_id) : nullptr;
          if (!item || kind == std::end(kStarItems) || row.count <= 0 || !bag.take(item->type_id, row.count))
            return server.send(connection, client::PetFeedAnswer{kTooFew}), void();
          // Three of item 65002 add 50 * 3 = 150.
          gained += kStarExp[kind - std::begin(kStarItems)] * row.count;
        }
        pet->starExp += gained;
        // One feeding can complete several stars, so this repeats until the rest is too small for
        // another or the tenth star is reached.
        while (pet->starExp >= PetsWorld::kStarMaxExp && pet->record.start_lv < kMaxStars) {
          pet->starExp -= PetsWorld::kStarMaxExp;
          ++pet->record.start_lv;
          // Each star adds a twentieth of the value reached so far, so the gains build on each
          // other: 5200 becomes 5460 with the first and 5733 with the second.
          for (client::PetPropRow& prop : pet->record.prop_array)
            if (prop.kind == 2) prop.value += prop.value / 20;
        }
        // At the tenth star the rest is dropped, which fits the maximum of 0 that message 22013
        // then reports.
        if (pet->record.start_lv >= kMaxStars) pet->starExp = 0;
        // After the loop, because both the raised properties and the new stars count in the fight
        // value.
        refreshFight(pet->record);
        server.send(connection, client::PetFeedAnswer{kDone});
      });
}

}  // namespace devserver
