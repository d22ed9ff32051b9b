#pragma once
// The main screen's row of activity icons along the top: up to 16 icons, one
// per timed offer, event or service, placed from the right (place 1 at x 587)
// to the left, 77 points apart, with no gaps. Icons come and go as the other
// features report their state through global events.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/core/event/EventBinding.h"
#include "client/core/event/EventSystem.h"
#include "client/modules/activity/ActivityEvents.h"
#include "client/modules/activity/ActivityFlyIcon.h"
#include "engine/scene/Geometry.h"

namespace client {

class ClientContext;

class ActivityIconRow {
 public:
  static constexpr float kFirstX = 587;
  static constexpr float kStep = 77;
  static constexpr float kY = 932;
  static constexpr int kPlacesAtFullSize = 8;
  static constexpr float kLeftmostX = 36;
  static constexpr float kBadgeScale = 0.8f;
  // Icons whose removal keeps them out of the row until logout.
  static constexpr int kBlockedOnRemoval[] = {9, 11};
  enum Icon {
    MAIL = 1,
    ACTIVENESS,
    HALL,
    LIMITED,
    FIRST_CHARGE,
    WORLD_BOSS,
    BIG_WHEEL,
    CUMULATIVE,
    RED_PACKET_REBATE,
    TREASURE_BOX,
    DAILY_RECHARGE,
    PEAK_ARENA,
    SKY_PALACE,
    REBATE_WHEEL,
    CROSS_LIMIT,
    CROSS_TITLES
  };

  // One row of the icon table.
  struct TableEntry {
    std::string pic;
    std::function<void()> fun;
    std::string badgeKey;  // "" when the icon carries no badge
    bool tapClears = false;
    std::string name;  // what the icon stands for
  };

  ActivityIconRow(ClientContext& ctx, engine::Node& parent);

  // The table (icons 1 to 16), rebuilt on every entry into the main screen.
  void setTable(std::map<int, TableEntry> table) { act_list = std::move(table); }
  // Adds icon k (or shows it again with its entry); `place` is given only for the mail icon (1).
  void addActIcon(int k, std::optional<int> place = {});
  // Removes icon k with its countdown and badge; icons further left move one place right.
  void removeActIcon(int k);
  // The shown node of icon k, or nullptr.
  ActivityFlyIcon* getIcon(int k) const;
  // Logout: every badge and node goes, nothing is blocked any more.
  void removeAllIcons();
  // The badge of icon k's key on its picture (when it is shown and has a key); removal of that badge.
  void addBadge(int k);
  void removeBadge(int k);

  // Binds the events that add and remove icons (for the whole run).
  void bindEvents(EventSystem& events);

  static engine::Vec2 placePosition(int place) {
    return {kFirstX - kStep * static_cast<float>(place - 1), kY};
  }
  // Icon numbers by place, 1 first.
  std::vector<int> order() const;
  int icon_index() const { return static_cast<int>(icon_list.size()); }
  bool blocked(int k) const { return close_sign.count(k) != 0; }

 private:
  void place(ActivityFlyIcon& icon, int place);
  void fitRow();
  std::shared_ptr<ActivityFlyIcon> makeIcon(int k, int place);
  std::optional<ActivityFlyIcon::Entry> entryOf(int k) const;
  std::string badgeKey(int k) const;
  void onActivityList(const ActivityTable& table);

  ClientContext& ctx_;
  EventBindings bindings_;
  engine::Node& parent_;
  std::map<int, TableEntry> act_list;
  std::vector<std::shared_ptr<ActivityFlyIcon>> icon_list;  // by place, 1 first
  std::set<int> close_sign;
};

}  // namespace client
