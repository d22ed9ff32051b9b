#pragma once
// The timed activities of the demo world, per role id: the claim lists and
// their claim states, the wheels with their spins and draws (from one seeded
// generator, so a run replays), the limited packs and their stock, the red
// packets, the treasure box, the rebate wheel, the fruit tree and the growth
// funds.

#include <chrono>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <vector>

#include "client/modules/activity/ActivityRecords.h"
#include "client/modules/activity/ClaimRecords.h"
#include "client/modules/activity/OfferRecords.h"

namespace devserver {

struct ActivitiesWorld {
  static constexpr int kDrawSeed = 20260;
  static constexpr int kBigRollPrice = 100, kBigRollPrice10 = 900;
  static constexpr int kBoxPrice = 50, kBoxPrice10 = 450;
  static constexpr int kRebateSpinPrice = 1000;
  static constexpr int kBottleFillPrice = 50;
  static constexpr int kBottleRefillSeconds = 1800;
  static constexpr int kDay = 86400;

  struct Activities {
    // Claim lists.
    std::vector<client::ActivityVo1> rechargeDays;
    std::vector<client::ActivityVo4> cumulative, spending;
    std::set<int> vipClaimed;  // VIP levels whose gift is taken
    std::vector<client::DailyRechargeRow> daily;
    std::vector<client::GoalRow> goals;
    std::vector<client::CarnivalRow> carnival;
    std::int8_t firstCharge = 2;
    std::int8_t oneGift = 2;
    // Wheels.
    int spendSpins = 5;
    int freeSpins = 1;
    // Limited packs: the packs on offer and what the role bought of each today.
    std::vector<client::GiftPackRow> packs, crossPacks;
    std::map<int, int> bought;
    // Red packets: the packets opened so far of the three.
    int packetsOpened = 0;
    // Treasure box: the free first opening is used.
    bool freeBoxUsed = false;
    // Rebate wheel.
    int rebateTimes = 30;  // multiplier x 10 of the last spin; 0 once the day's rebate is used
    int rebateTries = 3;
    bool rebateSpun = false;
    // Fruit tree.
    int grow = 0;
    std::chrono::steady_clock::time_point bottleFullAt{};
    std::vector<client::FruitRow> fruits;
    // Growth funds.
    bool normalFund = false, highFund = false;
    std::set<int> normalClaimed, highClaimed;
  };

  std::mutex mutex;
  std::map<int, Activities> byRole;
  std::mt19937 draws{kDrawSeed};
  // The role's activities (set up on first use).
  Activities& of(int role);
};

// The reward levels of the growth funds, lowest first.
const std::vector<client::FundRewardRow>& fundRewards();

}  // namespace devserver
