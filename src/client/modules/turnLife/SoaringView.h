/*
 * Declares a page driven from two sides: records and totals arrive through the `TurnLifePage`
 * overrides, and presses go out through `activate` and the panel's button. The private fields
 * carry what one record or press must tell the next.
 */
#pragma once
// The soaring page (tab 2 past five rebirths): five circles of the present ring
// of points, the level's name, what the next point adds, its chance and price,
// the activation button and the add-property panel.

#include <memory>
#include <optional>

#include "client/modules/turnLife/AddPropertyPanel.h"
#include "client/modules/turnLife/TurnLifePage.h"

namespace client {

class SoaringView : public TurnLifePage {
 public:
  static constexpr const char* kLayout = "turnLife/soaring.layout";
  static constexpr ChildRef kOccupation{"sprOccupation"}, kAddProperty{"sprAddProperty"},
      kProperty1{"sprAddProperty/ttfProperty1"}, kProperty2{"sprAddProperty/ttfProperty2"},
      kProperty3{"sprAddProperty/ttfProperty3"}, kProperty4{"sprAddProperty/ttfProperty4"},
      kProperty5{"sprAddProperty/ttfProperty5"}, kProperty6{"sprAddProperty/ttfProperty6"},
      kProperty7{"sprAddProperty/ttfProperty7"}, kProperty8{"sprAddProperty/ttfProperty8"},
      kProperty9{"sprAddProperty/ttfProperty9"}, kAddButton{"btnAddProperty"}, kCircle1{"btnCircle_1"},
      kCircle2{"btnCircle_2"}, kCircle3{"btnCircle_3"}, kCircle4{"btnCircle_4"}, kCircle5{"btnCircle_5"},
      kLevel{"ttfSoaringLevel"}, kNodeProperty{"nodeProperty"}, kAfter{"nodeProperty/ttfAfterLight"},
      kChance{"nodeProperty/ttfSuccesChance"}, kConsume{"nodeProperty/ttfConsume"}, kActivity{"btnActivity"};
  // Holds every child reference declared above; `kChildren` hands the list to the base class, so a
  // new reference belongs here as well.
  static constexpr ChildRef kViewChildren[] = {
      kOccupation, kAddProperty, kProperty1,    kProperty2, kProperty3, kProperty4, kProperty5, kProperty6,
      kProperty7,  kProperty8,   kProperty9,    kAddButton, kCircle1,   kCircle2,   kCircle3,   kCircle4,
      kCircle5,    kLevel,       kNodeProperty, kAfter,     kChance,    kConsume,   kActivity};
  static constexpr LayoutChildren kLayouts[] = {{kLayout, kViewChildren}};
  static constexpr ScreenChildren kChildren{"SoaringView", kLayouts};

  // Also the mark that `litCircles` compares with, so a lit circle must be drawn with exactly this
  // path.
  static constexpr const char* kLit = "turnLife/res/imgActiviedCircle1.png";
  static constexpr const char* kUnlit = "turnLife/res/imgNoActiviedCircle1.png";
  // Tied to the five circle references: `drawCircles` uses it as the bound for indexing them.
  static constexpr int kRing = 5;

  explicit SoaringView(ClientContext& ctx);
  void setSoaring(const SoaringRecord& record) override;
  void openAddProperty(const PropertyRow& totals) override { panel_->open(totals); }
  void activate();

  // The circles lit, 0-5.
  int litCircles() const;
  std::string chanceText() const;
  bool activityEnabled() const;

 private:
  void drawCircles(const SoaringRecord& record);
  // The point last sent by `activate`, empty before the first press. It is kept after the answer,
  // so a repeated record is compared with it again.
  std::optional<int> newPropertyId;
  // Set when a ring closes; the next `activate` clears it and skips the button's lock.
  bool isNext = false;
  std::unique_ptr<AddPropertyPanel> panel_;
  // The latest record; `activate` does nothing while it is empty.
  std::optional<SoaringRecord> shown_;
};

}  // namespace client
