/*
 * Keeps the main screen's activity icons in step with global events. Each bound event adds or
 * removes an icon or changes its badge; adding and removing edit icon_list, after which the whole
 * row is placed again. An icon's place is its position in icon_list plus one, while its number is
 * the key into act_list for picture, action and badge. The table must therefore be set before
 * icons are added, or they come without an entry.
 */
#include "client/modules/mainUI/ActivityIconRow.h"

#include <algorithm>

#include "client/modules/activenessAward/ActivenessEvents.h"
#include "client/modules/activity/ActivityEvents.h"
#include "client/modules/bag/NewSigns.h"
#include "client/modules/mail/MailEvents.h"
#include "client/modules/peakArena/PeakArenaEvents.h"
#include "client/modules/tianGong/TianGongEvents.h"
#include "client/modules/worldBoss/WorldBossEvents.h"
#include "engine/widgets/ImageView.h"

namespace client {

ActivityIconRow::ActivityIconRow(ClientContext& ctx, engine::Node& parent) : ctx_(ctx), parent_(parent) {}

std::optional<ActivityFlyIcon::Entry> ActivityIconRow::entryOf(int k) const {
  auto found = act_list.find(k);
  if (found == act_list.end()) return std::nullopt;
  const TableEntry& row = found->second;
  std::function<void()> fun = row.fun;
  if (row.tapClears && !row.badgeKey.empty()) {
    // The closure copies the key and the action, so it stays valid when setTable replaces the
    // table this row belongs to. The badge goes first, so one that the action itself adds is kept.
    ClientContext* ctx = &ctx_;
    std::string key = row.badgeKey;
    fun = [ctx, key, tap = row.fun] {
      NewSigns::getInstance(*ctx).removeNewSign(key);
      if (tap) tap();
    };
  }
  return ActivityFlyIcon::Entry{row.pic, fun, row.name};
}

std::string ActivityIconRow::badgeKey(int k) const {
  auto found = act_list.find(k);
  return found == act_list.end() ? std::string() : found->second.badgeKey;
}

ActivityFlyIcon* ActivityIconRow::getIcon(int k) const {
  for (const auto& icon : icon_list)
    if (icon->act_index == k) return icon.get();
  return nullptr;
}

std::vector<int> ActivityIconRow::order() const {
  std::vector<int> numbers;
  for (const auto& icon : icon_list) numbers.push_back(icon->act_index);
  return numbers;
}

void ActivityIconRow::place(ActivityFlyIcon& icon, int where) {
  icon.index = where;
  // More icons than the row holds at full size draw closer together, smaller, so that none leaves the screen.
  int count = std::max(where, icon_index());
  // Eight icons end at 587 - 7 * 77 = 48. With nine the step is 551 / 8 = 68.9 and the scale 0.89;
  // with sixteen it is 36.7 and 0.48, and the last icon stands at 36. Testing the count first also
  // avoids dividing by zero for a single icon.
  float step = count > kPlacesAtFullSize ? (kFirstX - kLeftmostX) / static_cast<float>(count - 1) : kStep;
  icon.setScale(std::min(1.0f, step / kStep));
  icon.setPosition(kFirstX - step * static_cast<float>(where - 1), kY);
}

// Step and scale depend on the count, so past eight icons one more or less shifts the whole row.
// This pass also sets each index back to its position in the list.
void ActivityIconRow::fitRow() {
  for (std::size_t i = 0; i < icon_list.size(); ++i) place(*icon_list[i], static_cast<int>(i) + 1);
}

std::shared_ptr<ActivityFlyIcon> ActivityIconRow::makeIcon(int k, int where) {
  auto icon = ActivityFlyIcon::create(ctx_, k, where);
  icon->setItemInfo(entryOf(k));
  ActivityIconRow* row = this;
  // The callback keeps a plain pointer to this row, so the row must outlive the countdowns of its
  // icons.
  icon->onTimeUp = [row](ActivityFlyIcon& ended) { row->removeActIcon(ended.act_index); };
  place(*icon, where);
  parent_.addChild(icon, 5);
  return icon;
}

void ActivityIconRow::addActIcon(int k, std::optional<int> where) {
  if (blocked(k)) return;
  // Reports repeat, so an icon already in the row is refreshed where it stands and never added
  // twice, even when a place is given.
  if (ActivityFlyIcon* shown = getIcon(k)) {
    shown->setItemInfo(entryOf(k));
    shown->showIcon();
    return;
  }
  if (where == 1) {
    for (auto& icon : icon_list) place(*icon, icon->index + 1);
    icon_list.insert(icon_list.begin(), makeIcon(k, 1));
    // makeIcon counted the row without the new icon: a ninth icon put in front was still placed at
    // full size, and this corrects it.
    return fitRow();
  }
  int next = icon_index() + 1;
  icon_list.push_back(makeIcon(k, next));
  constexpr int kLimitedPlace = 4;
  // LIMITED trades places with the fourth icon: with six icons present it would be seventh, and
  // the former fourth goes there instead. This happens only when it is added, so an icon put in
  // front later moves it to place 5.
  if (k == LIMITED && next > kLimitedPlace) {
    std::swap(icon_list[kLimitedPlace - 1], icon_list[next - 1]);
    place(*icon_list[kLimitedPlace - 1], kLimitedPlace);
    place(*icon_list[next - 1], next);
  }
  fitRow();
}

void ActivityIconRow::removeActIcon(int k) {
  auto found = std::find_if(icon_list.begin(), icon_list.end(),
                            [k](const auto& icon) { return icon->act_index == k; });
  if (found == icon_list.end()) return;
  // Erasing drops the list's reference; this one keeps the icon alive until the function returns,
  // which matters when the icon's own countdown made the call.
  std::shared_ptr<ActivityFlyIcon> gone = *found;
  removeBadge(k);
  gone->onRemove();
  for (int blocking : kBlockedOnRemoval)
    if (k == blocking) close_sign.insert(k);
  found = icon_list.erase(found);
  for (; found != icon_list.end(); ++found) place(**found, (*found)->index - 1);
  fitRow();
}

// Doesn't go through removeActIcon, which would erase from icon_list during this loop.
void ActivityIconRow::removeAllIcons() {
  for (const auto& icon : icon_list) {
    std::string key = badgeKey(icon->act_index);
    if (!key.empty()) NewSigns::getInstance(ctx_).removeNewSign(key);
    icon->onRemove();
  }
  icon_list.clear();
  close_sign.clear();
}

void ActivityIconRow::addBadge(int k) {
  ActivityFlyIcon* icon = getIcon(k);
  std::string key = badgeKey(k);
  if (icon == nullptr || key.empty()) return;
  NewSigns::getInstance(ctx_).addNewSign(*icon->img, key, kBadgeScale);
}

void ActivityIconRow::removeBadge(int k) {
  std::string key = badgeKey(k);
  if (!key.empty()) NewSigns::getInstance(ctx_).removeNewSign(key);
}

void ActivityIconRow::bindEvents(EventSystem& events) {
  namespace E = GlobalEventType;
  bindings_ += events.bind(E::MAIL_NEW_SIGN, [this] {
    // The order matters: addBadge does nothing until the icon is in the row.
    addActIcon(MAIL, 1);
    addBadge(MAIL);
  });
  bindings_ += events.bind(E::MAIL_NONE, [this] { removeActIcon(MAIL); });
  bindings_ += events.bind(E::UPDATE_DAILY_DO, [this](bool claimable) {
    // This event changes the badge only; it never brings the icon into the row.
    if (getIcon(ACTIVENESS) == nullptr) return;
    if (claimable) {
      addBadge(ACTIVENESS);
    } else {
      removeBadge(ACTIVENESS);
    }
  });
  bindings_ += events.bind(E::ACTIVITY_2_GET, [this](const std::vector<GiftPackRow>& packs) {
    if (packs.empty()) return removeActIcon(LIMITED);
    addActIcon(LIMITED);
  });
  bindings_ += events.bind(E::NEW_ACTIVITY_BIG_ROLL, [this](const BigRollOffer& offer) {
    if (offer.slots.empty()) return removeActIcon(BIG_WHEEL);
    addActIcon(BIG_WHEEL);
    if (offer.freeSpins > 0) addBadge(BIG_WHEEL);
  });
  bindings_ += events.bind(E::WORLD_BOSS_OPEN, [this](const WorldBossOpen& boss) {
    if (boss.openTime != 0) {
      removeActIcon(WORLD_BOSS);
      return;
    }
    addActIcon(WORLD_BOSS);
    // addActIcon returns nothing and may add nothing, so the icon is looked up again before its
    // time is set.
    if (ActivityFlyIcon* icon = getIcon(WORLD_BOSS)) icon->setTimeString(boss.leftTime, 2);
  });
  bindings_ += events.bind(E::REDATE_OPEN, [this](bool open) {
    if (open) {
      addActIcon(REBATE_WHEEL);
    } else {
      removeActIcon(REBATE_WHEEL);
    }
  });
  bindings_ += events.bind(E::PEAK_ARENA_IS_OPEN, [this](const PeakArenaOpen& arena) {
    if (!arena.open) {
      removeActIcon(PEAK_ARENA);
      return;
    }
    addActIcon(PEAK_ARENA);
    if (ActivityFlyIcon* icon = getIcon(PEAK_ARENA)) icon->setTimeString(arena.seconds, 2);
  });
  bindings_ += events.bind(E::TIANGONG_FIGHT_OPEN, [this](bool open) {
    if (!open) {
      removeActIcon(SKY_PALACE);
      return;
    }
    addActIcon(SKY_PALACE);
    if (ActivityFlyIcon* icon = getIcon(SKY_PALACE)) icon->setTitle(13);
  });
  bindings_ += events.bind(E::SHOW_CROSS_TITLE, [this](const ActivityState& state) {
    if (state.act_time <= 0) {
      removeActIcon(CROSS_TITLES);
      return;
    }
    addActIcon(CROSS_TITLES);
    if (ActivityFlyIcon* icon = getIcon(CROSS_TITLES)) icon->setTimeString2(state.act_time, 2);
  });
  // This icon and the next are numbers 9 and 11, so if shown they become blocked here, and a later
  // activity list can't bring them back before removeAllIcons.
  bindings_ += events.bind(E::ACTIVITY_14_REMOVE, [this] { removeActIcon(RED_PACKET_REBATE); });
  bindings_ += events.bind(E::ACTIVITY_15_REMOVE, [this] { removeActIcon(DAILY_RECHARGE); });
  bindings_ += events.bind(E::NEW_ACTIVITY, [this](const ActivityTable& table) { onActivityList(table); });
}

void ActivityIconRow::onActivityList(const ActivityTable& table) {
  // The hall badge looks at every activity in the table, not just those with an icon of their own
  // below.
  bool claimable = std::any_of(table.begin(), table.end(), [](const auto& entry) {
    return entry.second.act_sign > 0 && entry.second.act_time > 0;
  });
  if (claimable) {
    addBadge(HALL);
  } else {
    NewSigns::getInstance(ctx_).removeNewSign(badgeKey(HALL));
  }
  // Activity numbers and icon numbers are separate: activity 5 belongs to CUMULATIVE, which is
  // icon 8.
  const std::pair<int, int> iconOfActivity[] = {{5, CUMULATIVE},         {1, FIRST_CHARGE},
                                                {14, RED_PACKET_REBATE}, {13, TREASURE_BOX},
                                                {15, DAILY_RECHARGE},    {18, CROSS_LIMIT}};
  for (auto [activity, icon] : iconOfActivity) {
    auto found = table.find(activity);
    if (found == table.end() || found->second.act_time == 0) {
      removeActIcon(icon);
      // removeActIcon returns early for an icon that isn't in the row and leaves its badge key
      // alone, so the badge is cleared here as well.
      removeBadge(icon);
    } else {
      addActIcon(icon);
      if (found->second.act_sign > 0) addBadge(icon);
    }
  }
}

}  // namespace client
