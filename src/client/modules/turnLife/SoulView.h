/*
 * Declares the soul page, which the rebirth window builds for its first tab and reaches through
 * the virtual calls of TurnLifePage. A soul state enters by setSoul, and the totals enter by
 * openAddProperty, which hands them straight to a panel the page owns. The child tables describe
 * two layouts, the page itself and the part for one node. The last state, the seconds counter and
 * the countdown's schedule are members, so they belong to one page and a page built later starts
 * without them.
 */
#pragma once
// The soul page (tab 1): the ring of nine nodes with their levels and
// properties, the next node's upgrade and its price in soul items, the
// cool-down after each upgrade with the offer to clear it, and the
// add-property panel with the soul's totals.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "client/modules/turnLife/AddPropertyPanel.h"
#include "client/modules/turnLife/TurnLifePage.h"

namespace client {

class SoulView : public TurnLifePage {
 public:
  static constexpr const char* kLayout = "turnLife/soul.layout";
  static constexpr const char* kNodeLayout = "turnLife/soulNode.layout";
  // Each path runs from the root of kLayout, with a slash for each step down, so the nine property
  // labels are found inside sprAddProperty and the nine effect sprites inside nodeEffect.
  static constexpr ChildRef kOccupation{"sprOccupation"}, kAddProperty{"sprAddProperty"},
      kProperty1{"sprAddProperty/ttfProperty1"}, kProperty2{"sprAddProperty/ttfProperty2"},
      kProperty3{"sprAddProperty/ttfProperty3"}, kProperty4{"sprAddProperty/ttfProperty4"},
      kProperty5{"sprAddProperty/ttfProperty5"}, kProperty6{"sprAddProperty/ttfProperty6"},
      kProperty7{"sprAddProperty/ttfProperty7"}, kProperty8{"sprAddProperty/ttfProperty8"},
      kProperty9{"sprAddProperty/ttfProperty9"}, kAddButton{"btnAddProperty"}, kEffects{"nodeEffect"},
      kSpr1{"nodeEffect/spr1"}, kSpr2{"nodeEffect/spr2"}, kSpr3{"nodeEffect/spr3"}, kSpr4{"nodeEffect/spr4"},
      kSpr5{"nodeEffect/spr5"}, kSpr6{"nodeEffect/spr6"}, kSpr7{"nodeEffect/spr7"}, kSpr8{"nodeEffect/spr8"},
      kSpr9{"nodeEffect/spr9"}, kNext{"nodeProperty"}, kNextLv{"nodeProperty/ttfLv"},
      kNextLvBefore{"nodeProperty/ttfLvBefore"}, kNextEffect{"nodeProperty/ttfEffect"},
      kNextEffectBefore{"nodeProperty/ttfEffectBefore"}, kNextLevel{"nodeProperty/ttfLevel"},
      kNextSoul{"nodeProperty/ttfSoul"}, kActivity{"btnActivity"}, kCdTime{"ttfCDTime"};
  // These two are relative to kNodeLayout, not to the page, which is why they have a table of
  // their own in kLayouts.
  static constexpr ChildRef kNodeEffect{"ttfEffect"}, kNodeLv{"ttfLv"};
  static constexpr ChildRef kViewChildren[] = {kOccupation,   kAddProperty, kProperty1,
                                               kProperty2,    kProperty3,   kProperty4,
                                               kProperty5,    kProperty6,   kProperty7,
                                               kProperty8,    kProperty9,   kAddButton,
                                               kEffects,      kSpr1,        kSpr2,
                                               kSpr3,         kSpr4,        kSpr5,
                                               kSpr6,         kSpr7,        kSpr8,
                                               kSpr9,         kNext,        kNextLv,
                                               kNextLvBefore, kNextEffect,  kNextEffectBefore,
                                               kNextLevel,    kNextSoul,    kActivity,
                                               kCdTime};
  static constexpr ChildRef kNodeChildren[] = {kNodeEffect, kNodeLv};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}, {kNodeLayout, kNodeChildren}};
  static constexpr ScreenChildren kChildren{"SoulView", kLayouts};

  // Must stay equal to TurnLifeController::kRingNodes, which the controller uses to find the next
  // node; the two constants are declared apart.
  static constexpr int kNodes = 9;

  explicit SoulView(ClientContext& ctx);
  void setSoul(const SoulStateRecord& state) override;
  // Dereferences panel_ unchecked, so the panel must exist before the window passes totals on.
  void openAddProperty(const PropertyRow& totals) override { panel_->open(totals); }
  void activity();

  int remainTime() const { return remainTime_; }
  int markedNode() const { return marked_; }
  std::string cdText() const;
  std::string nodeLevel(int node) const;

 private:
  void stopCountdown();
  engine::Node& ringNode(int k) const;
  std::array<engine::NodePtr, kNodes> nodes_;  // the node parts, in ring order
  std::unique_ptr<AddPropertyPanel> panel_;
  // Optional, so that having no state can be told from a state whose fields are all zero.
  std::optional<SoulStateRecord> shown_;
  int remainTime_ = 0;
  int marked_ = 0;
  // Empty means no schedule is held, which no id value has to be reserved for.
  std::optional<engine::ScheduleId> countdown_;
};

}  // namespace client
