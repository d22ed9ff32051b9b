// The skills of the demo world: learned levels, two equipped sets of the
// role's job, draws of inscriptions (seeded: a free one, then for diamonds),
// merges of pieces into the next grade (chips at grade 5) and exchanges of
// chips for inscriptions. Drawn, merged and bought inscriptions go into the bag, which refuses them when
// it is full.

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>

#include "client/modules/skill/SkillRecords.h"
#include "tools/devserver/world/BagWorld.h"
#include "tools/devserver/world/EnteredRole.h"
#include "tools/devserver/world/GameWorld.h"
#include "tools/devserver/world/RoleWorld.h"
#include "tools/devserver/world/SkillsWorld.h"
#include "tools/devserver/world/World.h"
#include "tools/peers/game/GameServer.h"
#include "tools/peers/game/MessageTable.h"

namespace devserver {
namespace {

// Added to a skill id to get the item type of its inscription. The merge relies on the leading 5
// to tell inscriptions from other goods.
constexpr int kInscriptionBase = 500000;
// Kinds run from 1 to this number. The table of starting levels in `SkillsWorld::of` must have as
// many entries.
constexpr int kKinds = 10;
constexpr int kRing = 30;
constexpr int kChipsPerGrade = 10;

// Packs job, level and kind into decimal digits: job 2, level 3, kind 6 gives 22106. Other code
// here unpacks it as id / 10000 for the job, id / 1000 % 10 + 1 for the level and id % 100 for the
// kind, so the layout must change everywhere at once.
int skillId(int job, int level, int kind) { return job * 10000 + (level - 1) * 1000 + 100 + kind; }

// `set` indexes the array unchecked, so the caller must have limited it to 1 or 2.
client::SkillSetRecord setOf(const RoleSkills& skills, int set) {
  client::SkillSetRecord record{static_cast<std::int8_t>(set), {}};
  // The level comes out of the id itself, not from the learned levels: 22106 / 1000 % 10 + 1 is 3.
  for (int id : skills.sets[static_cast<std::size_t>(set)])
    record.skills.push_back({id, static_cast<std::int8_t>(id / 1000 % 10 + 1)});
  return record;
}

// The rows come in order of kind, because the learned levels are kept in a sorted map.
client::LearnedSkillsRecord learnedOf(const RoleSkills& skills, int job, int flag) {
  client::LearnedSkillsRecord record{static_cast<std::int8_t>(flag), {}};
  for (auto [kind, level] : skills.learned)
    record.skills.push_back({skillId(job, level, kind), static_cast<std::int8_t>(level)});
  return record;
}

// The next draw's reels and the inscription they stop on.
client::DrawnItemRow draw(SkillsWorld& skills, int job) {
  // Draws give grades 2 to 4; grade 5 comes from merging or exchanging. The random source is
  // shared by all roles, so the caller must hold the skills lock.
  std::uniform_int_distribution<int> ring(1, kRing), grade(2, 4), kind(1, kKinds);
  client::DrawnItemRow row;
  row.random1 = static_cast<std::int8_t>(ring(skills.random));
  row.random2 = static_cast<std::int8_t>(ring(skills.random));
  row.random3 = static_cast<std::int8_t>(ring(skills.random));
  // Drawn apart from the three reels, whose numbers don't decide the inscription. Job 1, grade 3,
  // kind 7 gives 512107.
  row.getGoodsID = kInscriptionBase + skillId(job, grade(skills.random), kind(skills.random));
  return row;
}

// Runs `rule(bags, bag, role, progress, skills)` on the role entered on `connection` under the bag's, the
// role part's and the skills' locks, then sends what it asks to push; false when no role is entered.
template <class Rule>
bool withSkillsAndBag(World& world, peers::GameServer& server, int connection, BagPushes& pushes, Rule rule) {
  SkillsWorld& skills = world.part<SkillsWorld>();
  std::optional<DemoRole> role =
      changeEnteredBag(world, connection, pushes,
                       [&](BagWorld& bags, RoleBag& bag, DemoRole& entered, RoleProgress& progress) {
                         // Taken last, inside the bag's and role's locks. Code that already holds
                         // the skills lock must not call this helper, as it would lock the same
                         // mutex twice.
                         std::lock_guard lock(skills.mutex);
                         rule(bags, bag, entered, progress, skills.of(entered.id, entered.job));
                       });
  // Runs after the rule's skills lock is released, and also when the rule refused, so a rule
  // should leave in `pushes` only what the client may see.
  if (role) sendBagPushes(world, server, connection, *role, pushes);
  return role.has_value();
}

}  // namespace

// The caller must hold the mutex, because the first call for a role inserts it. The job matters on
// that first call only: later calls return the stored skills whatever job is passed.
RoleSkills& SkillsWorld::of(int roleId, int job) {
  auto [found, made] = byRole.try_emplace(roleId);
  RoleSkills& skills = found->second;
  if (!made) return skills;
  const int levels[] = {3, 2, 2, 1, 1, 2, 1, 1, 1, 1};
  for (int kind = 1; kind <= kKinds; ++kind) skills.learned[kind] = levels[kind - 1];
  // The sets store full ids with the level of this moment. For job 1 the first set becomes 12101,
  // 11102, 11103, 11106 and the second 11102, 12101. Entry 0 of the array stays empty, so sets can
  // be indexed by their number.
  for (int kind : {1, 2, 3, 6}) skills.sets[1].push_back(skillId(job, skills.learned[kind], kind));
  for (int kind : {2, 1}) skills.sets[2].push_back(skillId(job, skills.learned[kind], kind));
  return skills;
}

void teachSkills(World& world, peers::MessageTable& table);
DEVSERVER_TEACHES(teachSkills);
void teachSkills(World& world, peers::MessageTable& table) {
  // Handlers keep this reference and the one to the world after this function returns, so the
  // world must outlive the message table. The local helper `withSkills` is captured by copy for
  // the same reason.
  SkillsWorld& skills = world.part<SkillsWorld>();
  // Runs `answer` with the role on the connection and its skills, under the part's lock.
  auto withSkills = [&world, &skills](int connection, auto answer) {
    std::optional<DemoRole> role = world.entered(connection);
    // Without an entered role `answer` isn't run, so the request gets no reply.
    if (!role) return;
    std::lock_guard lock(skills.mutex);
    answer(*role, skills.of(role->id, role->job));
  };
  using Empty = client::SkillEmptyRequest;
  table.teach<Empty, 14000>("learned skills",
                            [withSkills](peers::GameServer& server, int connection, const Empty&) {
                              withSkills(connection, [&](const DemoRole& role, RoleSkills& own) {
                                server.send(connection, learnedOf(own, role.job, 0));
                              });
                            });
  table.teach<client::SkillSetRequest>("skill set", [withSkills](peers::GameServer& server, int connection,
                                                                 const client::SkillSetRequest& asked) {
    // Keeps the index inside the array that `setOf` reads; any other set gets no reply.
    if (asked.set != 1 && asked.set != 2) return;
    withSkills(connection,
               [&](const DemoRole&, RoleSkills& own) { server.send(connection, setOf(own, asked.set)); });
  });
  table.teach<client::SaveSkillSetRequest>(
      "save skill set",
      [withSkills](peers::GameServer& server, int connection, const client::SaveSkillSetRequest& asked) {
        withSkills(connection, [&](const DemoRole& role, RoleSkills& own) {
          client::SkillResultRecord answer{0};
          // An id passes when it belongs to the role's job and its kind is learned. An empty list
          // passes too, so saving one clears the set.
          const bool known =
              std::all_of(asked.skills.begin(), asked.skills.end(), [&](const client::SkillIdRow& row) {
                return row.skill_id / 10000 == role.job && own.learned.count(row.skill_id % 100) != 0;
              });
          // At most four skills fit a set. If any check fails, the old set stays whole and the
          // answer keeps result 0.
          if ((asked.set == 1 || asked.set == 2) && asked.skills.size() <= 4 && known) {
            std::vector<int>& set = own.sets[static_cast<std::size_t>(asked.set)];
            // The whole set is replaced, and the order of the request becomes the slot order.
            set.clear();
            for (const client::SkillIdRow& row : asked.skills) set.push_back(row.skill_id);
            answer.result = 1;
          }
          server.send(connection, answer);
        });
      });
  table.teach<Empty, 14003>(
      "inscription draw state", [withSkills](peers::GameServer& server, int connection, const Empty&) {
        withSkills(connection, [&](const DemoRole&, RoleSkills& own) {
          server.send(connection,
                      client::InscriptionDrawRecord{static_cast<std::int8_t>(own.freeCount), own.chips,
                                                    SkillsWorld::kPrice1, SkillsWorld::kPrice2});
        });
      });
  // A drawn, merged or exchanged inscription needs room in the bag: a full bag refuses with code 0 and
  // keeps what would have paid for it.
  table.teach<client::DrawRequest>(
      "draw inscription",
      [&world, &skills](peers::GameServer& server, int connection, const client::DrawRequest& asked) {
        client::DrawAnswer answer;
        BagPushes pushes;
        // Any other kind skips the draw and gets the untouched answer.
        if (asked.kind == 1 || asked.kind == 2)
          withSkillsAndBag(
              world, server, connection, pushes,
              [&](BagWorld& bags, RoleBag& bag, DemoRole& role, RoleProgress& progress, RoleSkills& own) {
                // Only kind 1 can use a free draw. Kind 2 costs its price even while free draws
                // are left.
                const bool free = asked.kind == 1 && own.freeCount > 0;
                const int price = asked.kind == 1 ? SkillsWorld::kPrice1 : SkillsWorld::kPrice2;
                if (!free && role.golds < price) return void(answer.result = 2);
                // Drawn before the bag is asked, since the item must be known. A full bag
                // therefore still moves the random sequence on, though nothing is charged.
                const client::DrawnItemRow row = draw(skills, role.job);
                if (bags.give(bag, role, progress, {{row.getGoodsID, 1}}, pushes) != kBagDone) return;
                pushes.gained.goods.clear();  // the reels show what was drawn
                // Paid for only after the bag has accepted the item. The currencies are marked for
                // a push only when diamonds were spent.
                if (free) {
                  --own.freeCount;
                } else {
                  role.golds -= price;
                  pushes.currencies = true;
                }
                answer = {1, static_cast<std::int8_t>(own.freeCount), {row}, 0};
              });
        // Goes out after the bag pushes, which the helper has already sent, and even when no role
        // is entered.
        server.send(connection, answer);
      });
  table.teach<client::MergeRequest>(
      "merge inscriptions",
      [&world, &skills](peers::GameServer& server, int connection, const client::MergeRequest& asked) {
        client::MergeAnswer answer;
        // Checked before the role is looked up. The upper limit matches the 1 to 5 roll below,
        // where each piece adds one chance in five.
        if (asked.pieces.empty() || asked.pieces.size() > 5) {
          answer.result = 2;
          server.send(connection, answer);
          return;
        }
        BagPushes pushes;
        const bool entered = withSkillsAndBag(
            world, server, connection, pushes,
            [&](BagWorld& bags, RoleBag& bag, DemoRole& role, RoleProgress& progress, RoleSkills& own) {
              // Every piece is an inscription of one grade; units of a type share their bag item id.
              int typeId = 0;
              std::map<int, int> units;  // type id -> pieces sent
              bool sameGrade = true;
              for (const auto& piece : asked.pieces) {
                const client::GoodsRecord* held = bag.find(piece.id);
                // A piece that isn't in the bag gets type 0, which fails the inscription test on
                // the next lines.
                const int type = held ? held->type_id : 0;
                if (typeId == 0) typeId = type;
                // Only the grade digit must match the first piece, so kinds and jobs may be mixed:
                // 512107 and 522103 are both grade 3.
                sameGrade = sameGrade && type / 100000 == 5 && type / 1000 % 10 == typeId / 1000 % 10;
                ++units[type];
              }
              bool owned = sameGrade;
              // The same bag item may be sent several times for the units of one stack, so finding
              // it isn't enough. Three pieces of a type need a count of at least 3.
              for (const auto& [type, count] : units) owned = owned && bag.count(type) >= count;
              if (!owned) return void(answer.result = 3);
              const int grade = typeId / 1000 % 10 + 1;
              std::uniform_int_distribution<int> chance(1, 5);
              // Three pieces succeed in 3 of 5 cases and five pieces in all. Grade 5 has no next
              // grade, so it makes nothing and doesn't roll at all.
              const bool made = grade < 5 && chance(skills.random) <= static_cast<int>(asked.pieces.size());
              std::vector<client::GainRow> goods;
              // Adding 1000 raises the grade digit by one and keeps the job and kind of the first
              // piece: 512107 becomes 513107.
              if (made) goods.push_back({typeId + 1000, 1});
              // Handed to `exchange` instead of being run first, because nothing here could put
              // the pieces back after a refusal.
              auto takePieces = [&units](RoleBag& after) {
                for (const auto& [type, count] : units) after.take(type, count);
              };
              if (bags.exchange(bag, role, progress, takePieces, goods, pushes) != kBagDone) return;
              // Chips are paid whether or not the merge made an item: three pieces of grade 3 give
              // 10 * 3 * 3 / 2 = 45. The product is a multiple of 10, so halving it loses nothing.
              own.chips += kChipsPerGrade * grade * static_cast<int>(asked.pieces.size()) / 2;
              answer = {1, made ? typeId + 1000 : 0, own.chips};
            });
        if (entered) server.send(connection, answer);
      });
  table.teach<client::ExchangeRequest>("exchange inscription", [&world](
                                                                   peers::GameServer& server, int connection,
                                                                   const client::ExchangeRequest& asked) {
    client::ExchangeAnswer answer;
    BagPushes pushes;
    const bool entered = withSkillsAndBag(
        world, server, connection, pushes,
        [&](BagWorld& bags, RoleBag& bag, DemoRole& role, RoleProgress& progress, RoleSkills& own) {
          const int grade = asked.skill_id / 1000 % 10 + 1;
          // The job must be the role's own, and grade 1 can't be exchanged. This leaves only the
          // rule, so the untouched answer is still sent.
          if (asked.skill_id / 10000 != role.job || grade < 2) return;
          const int price = kChipsPerGrade * grade;
          if (own.chips < price) return void(answer.result = 2);
          // The chips are taken only after the bag accepted the inscription. Grade 3 costs 30, so
          // the 40 chips a role starts with pay for one of them.
          if (bags.give(bag, role, progress, {{kInscriptionBase + asked.skill_id, 1}}, pushes) != kBagDone)
            return;
          own.chips -= price;
          answer = {1, own.chips};
        });
    if (entered) server.send(connection, answer);
  });
}

}  // namespace devserver
