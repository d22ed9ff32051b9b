// The tower half of the purgatory controller: messages 55201 to 55212 and the tower model.

#include <algorithm>

#include "client/core/event/EventSystem.h"
#include "client/core/net/GameNet.h"
#include "client/modules/fight/FightUtils.h"
#include "client/modules/purgatory/PurgatoryController.h"
#include "client/modules/purgatory/PurgatoryEvents.h"
#include "client/modules/purgatory/TowerFight.h"
#include "client/modules/purgatory/TowerGift.h"
#include "client/utils/Message.h"
#include "platform/net/MessageAdapter.h"
#include "support/Console.h"

namespace client {

// Indexing creates the record on first use, so an answer about a tower not seen before still has
// somewhere to go. The id is written on each call because a new record starts with id 0.
TowerVo& PurgatoryController::tower(int towerId) {
  TowerVo& record = towerInfoSet[towerId];
  record.id = towerId;
  return record;
}

// A given id replaces nowTowerId before the range check, and later calls without an id fall back
// on it. With no id at all, or one of zero or below, it logs and returns nothing, and the callers
// then send nothing.
std::optional<int> PurgatoryController::towerFor(std::optional<int> given, const char* what) {
  if (given) nowTowerId = *given;
  if (!nowTowerId || *nowTowerId <= 0) {
    console::print(std::string("PurgatoryController: no tower for ") + what + ", nothing sent");
    return std::nullopt;
  }
  return nowTowerId;
}

template <int Id>
void PurgatoryController::sendForTower(int towerId) {
  // The answers to these requests carry no tower id, so the id waits in a queue kept per message.
  // It is pushed only when send succeeds, since an id whose request never left would shift the
  // later matches by one.
  if (send<Id>(TowerRequest{static_cast<std::int8_t>(towerId)})) asked_[Id].push_back(towerId);
}

// Matches an answer to its request by order: after requests for towers 3 and 5, the first answer
// is taken as tower 3 and the next as 5. Each handler must call this once per answer, failed ones
// included, or the queue falls out of step.
std::optional<int> PurgatoryController::answeredTower(int messageId) {
  std::deque<int>& asked = asked_[messageId];
  if (asked.empty()) {
    console::print("PurgatoryController: " + std::to_string(messageId) + " answers no request, ignored");
    return std::nullopt;
  }
  const int towerId = asked.front();
  asked.pop_front();
  return towerId;
}

// Returns a copy, so changes by the caller do not reach the stored record. With no current tower
// or no record yet, the result is a default TowerVo with id 0.
TowerVo PurgatoryController::getNowTowerInfo() const {
  if (!nowTowerId) return {};
  auto found = towerInfoSet.find(*nowTowerId);
  return found == towerInfoSet.end() ? TowerVo{} : found->second;
}

void PurgatoryController::request55201() { send<55201>(PurgatoryAskRequest{}); }

void PurgatoryController::response55201(const TowerListRecord& list) {
  remainEnterNumber = list.remainEnterNumber;
  // Towers missing from the list keep the flag they had.
  for (const TowerEnterRow& row : list.towers) tower(row.id).isCanEnter = row.isCanEnter;
}

void PurgatoryController::request55202(std::optional<int> towerId) {
  if (auto id = towerFor(towerId, "55202")) sendForTower<55202>(*id);
}

void PurgatoryController::response55202(const TowerInfoRecord& info) {
  const std::optional<int> towerId = answeredTower(55202);
  if (!towerId) return;
  TowerVo& record = tower(*towerId);
  record.resetTime = info.resetTime;
  record.remainTime = info.remainTime;
  record.maxStar = info.maxStar;
  record.nowMaxStar = info.nowMaxStar;
  // The floors are rebuilt from each answer; without the clear, a second answer would append them
  // again.
  record.info.clear();
  for (const TowerFloorRow& row : info.floors) {
    record.info.push_back(
        {*towerId, row.id, row.monId, row.monLv, row.monName, row.monCount, row.pass == 1, row.star});
  }
  // Highest floor id first: floors 1, 2, 3 are kept as 3, 2, 1.
  std::stable_sort(record.info.begin(), record.info.end(),
                   [](const TowerFloorVo& a, const TowerFloorVo& b) { return a.id > b.id; });
  // True just for the first 55202 answer after response55209 marked the tower as swept, because
  // erase also takes the mark away.
  const bool clean = sweptTowers_.erase(*towerId) > 0;
  globalEventsOf(ctx()).fire(GlobalEventType::UPDATE_TOWERINFO, TowerUpdate{*towerId, record, clean});
  // Refreshes the entries left after each tower answer. response55201 sends nothing itself, so
  // this does not loop.
  request55201();
}

// Leaves nowTowerId alone and queues no tower, because the answer is stored by gift type and needs
// no match.
void PurgatoryController::request55203(int towerId, int selector) {
  if (towerId <= 0) return;
  send(TowerGiftRequest{static_cast<std::int8_t>(towerId), static_cast<std::int8_t>(selector)});
}

void PurgatoryController::response55203(const TowerGiftListRecord& list) {
  // Merged by type, so an answer holding one type leaves the other types' entries as they were.
  for (const TowerGiftRow& gift : list.gifts) giftResult[gift.type] = gift;
  if (!giftView_) return;
  giftView_->onEnter();
  giftView_->initView(giftResult);
}

// Works like sendForTower but adds the gift's count, with the same queueing for answerClaim to
// match.
template <int Id>
void PurgatoryController::sendClaim(std::optional<int> towerId, int giftCount) {
  auto id = towerFor(towerId, Id == 55205 ? "55205" : "55206");
  if (!id) return;
  if (send<Id>(TowerClaimRequest{static_cast<std::int8_t>(*id), static_cast<std::int8_t>(giftCount)}))
    asked_[Id].push_back(*id);
}

void PurgatoryController::request55205(std::optional<int> towerId, int giftCount) {
  sendClaim<55205>(towerId, giftCount);
}
void PurgatoryController::request55206(std::optional<int> towerId, int giftCount) {
  sendClaim<55206>(towerId, giftCount);
}

void PurgatoryController::answerClaim(int messageId, const PurgatoryResultRecord& answer, int selector) {
  // Taken before the result is checked, so that a refused claim uses up its queue entry too.
  const std::optional<int> towerId = answeredTower(messageId);
  if (answer.result != 1) {
    messageOf(ctx()).showMsg("领取失败");
    return;
  }
  // Asks again for the claimed type alone: selector 1 after 55205, 2 after 55206. The 55203 answer
  // then updates the gift view.
  if (towerId) request55203(*towerId, selector);
}

void PurgatoryController::response55205(const PurgatoryResultRecord& answer) {
  answerClaim(55205, answer, 1);
}
void PurgatoryController::response55206(const PurgatoryResultRecord& answer) {
  answerClaim(55206, answer, 2);
}

// Takes the tower from the caller without going through towerFor, so a challenge does not change
// nowTowerId.
template <int Id>
void PurgatoryController::sendChallenge(int towerId, int floorId) {
  if (towerId <= 0) {
    console::print("PurgatoryController: no tower for " + std::to_string(Id) + ", nothing sent");
    return;
  }
  const TowerChallengeRequest request{static_cast<std::int8_t>(towerId), static_cast<std::int8_t>(floorId)};
  if (send<Id>(request)) asked_[Id].push_back(towerId);
}

void PurgatoryController::request55207(int towerId, int floorId) { sendChallenge<55207>(towerId, floorId); }
void PurgatoryController::request55208(int towerId, int floorId) { sendChallenge<55208>(towerId, floorId); }
void PurgatoryController::response55207(const TowerChallengeHead& head) { readChallenge(55207, head); }
void PurgatoryController::response55208(const TowerChallengeHead& head) { readChallenge(55208, head); }

void PurgatoryController::readChallenge(int messageId, const TowerChallengeHead& head) {
  // Must come before the error return, or a data error would leave its tower queued for the next
  // answer.
  const std::optional<int> towerId = answeredTower(messageId);
  if (head.result == TowerChallengeHead::kDataError) {
    messageOf(ctx()).showMsg("数据错误!");
    return;
  }
  // The fight reports follow the head in the same message, so they are read from the reader of the
  // message being handled.
  platform::MessageReader* reader = gameNetOf(ctx()).adapter().current();
  if (reader == nullptr) return;
  // A negative count is treated as no reports.
  const int count = std::max<int>(0, head.count);
  std::vector<FightReport> reports;
  // The overran check ends the loop early when the count promises more reports than the message
  // holds.
  for (int i = 0; i < count && !reader->overran(); ++i) {
    std::optional<FightReport> report = FightUtils::analysisReport(*reader);
    if (!report) return;  // a report cut short: the whole answer is refused (the reader said why)
    reports.push_back(std::move(*report));
  }
  if (reader->overran() || !towerId) return;
  // These answers carry no reward, hence the two zeros; response55212 passes real values.
  playTowerFight(*towerId, std::move(reports), head.result, 0, 0);
}

void PurgatoryController::playTowerFight(int towerId, std::vector<FightReport> reports, int result,
                                         int goodsId, int count) {
  // One fight is kept at a time, so the earlier one is retired before its pointer is replaced.
  retire(towerFight_);
  towerFight_ = std::make_unique<TowerFight>(ctx(), towerId);
  towerFight_->initView(std::move(reports), result, goodsId, count);
}

void PurgatoryController::closeTowerFight() { retire(towerFight_); }

void PurgatoryController::request55209(int towerId) {
  if (towerId <= 0) return;
  sendForTower<55209>(towerId);
}

void PurgatoryController::response55209(const PurgatoryResultRecord& answer) {
  const std::optional<int> towerId = answeredTower(55209);
  switch (answer.result) {
    case 1:
      if (towerId) {
        // The mark has to be set before the 55202 answer arrives, since response55202 turns it
        // into the event's last field.
        sweptTowers_.insert(*towerId);
        // The boss is asked first, so if the answers keep that order the record already holds it
        // when UPDATE_TOWERINFO fires.
        request55211(*towerId);
        request55202(*towerId);
      }
      break;
    case 2:
      messageOf(ctx()).showMsg("已达到当前最高扫荡层数!");
      break;
    case 3:
      messageOf(ctx()).showMsg("VIP1开启扫荡功能！");
      break;
    default:
      break;
  }
}

void PurgatoryController::request55210() { send<55210>(PurgatoryAskRequest{}); }

void PurgatoryController::response55210(const TowerPacketRecord& list) {
  std::vector<int> towers;
  for (const TowerIdRow& row : list.towers) towers.push_back(row.id);
  globalEventsOf(ctx()).fire(GlobalEventType::NEW_TOWER_PACKET, towers);
}

void PurgatoryController::request55211(std::optional<int> towerId) {
  if (auto id = towerFor(towerId, "55211")) sendForTower<55211>(*id);
}

void PurgatoryController::response55211(const TowerBossRecord& boss) {
  const std::optional<int> towerId = answeredTower(55211);
  if (!towerId) return;
  TowerVo& record = tower(*towerId);
  // Monster id 0 clears the boss kept from an earlier answer.
  if (boss.monId == 0)
    record.bossInfo.reset();
  else
    record.bossInfo = TowerBossVo{boss.monId, boss.monName, boss.monLv, boss.monCount};
}

void PurgatoryController::request55212(std::optional<int> towerId) {
  if (auto id = towerFor(towerId, "55212")) sendForTower<55212>(*id);
}

void PurgatoryController::response55212(const TowerBossFightHead& head) {
  const std::optional<int> towerId = answeredTower(55212);
  platform::MessageReader* reader = gameNetOf(ctx()).adapter().current();
  if (reader == nullptr) return;
  std::optional<FightReport> report = FightUtils::analysisReport(*reader);
  if (!report || !towerId) return;
  // Result 1 removes the stored boss at once, without waiting for another 55211 answer; other
  // results keep it.
  if (head.result == 1) tower(*towerId).bossInfo.reset();
  std::vector<FightReport> reports;
  reports.push_back(std::move(*report));
  playTowerFight(*towerId, std::move(reports), head.result, head.goodsId, head.count);
}

}  // namespace client
