#pragma once
// The hang-up maps: the list of opened maps, moving the hang-up to another
// map, challenging a map's boss (queued by the server as the next hang-up
// fight), sweeping a beaten boss (VIP 1 and more) and buying challenges.

#include <functional>
#include <memory>
#include <optional>

#include "client/base/AwaitedAnswer.h"
#include "client/base/Controller.h"
#include "client/modules/copy/CopyRecords.h"

namespace client {

class CopyView;

class CopyController : public Controller<CopyController> {
 public:
  // The hang-up maps there are.
  static constexpr std::size_t kMostMaps = 78;

  explicit CopyController(ClientContext& ctx);
  ~CopyController() override;
  const char* className() const override { return "CopyController"; }
  // Logout cleans the maps after the menu, the fight and chat.
  int hookPlace(ControllerHook hook) const override { return hook == ControllerHook::Logout ? 4 : kAnyPlace; }

  // Opens the map list; with a win rate of 95 or more the card of the boss to challenge shines.
  void onEnter(std::optional<int> rate);
  void onEnter() override { onEnter(std::nullopt); }
  // Hides the list and asks for the bag list.
  void onExit() override;
  // The logout reset: the cards go and no boss fight is queued.
  void clean();
  void onLogout() override { clean(); }
  // After every hang-up fight: the map list is asked again after a map boss fight.
  void refreshCopy();

  void request12001();
  void response12001(const CopyListRecord& list);
  // Kind 0 hangs up in the map, kind 1 challenges its boss.
  void request12002(int mapId, int kind);
  void response12002(const CopyMoveAnswer& answer);
  void request12101();
  void response12101(const CopyPriceRecord& price);
  void request12102();
  void response12102(const CopyBuyAnswer& answer);
  void request12105(int mapId, std::function<void()> again);
  void response12105(const CopySweepRecord& sweepResult);

  // The challenge (kind 1) or sweep of a card, with the check of the challenges left.
  void challenge(int mapId);
  void sweep(int mapId);

  CopyListRecord model;
  std::optional<int> rate;
  bool bossFight = false;
  CopyView* view() const { return view_.get(); }

 private:
  bool outOfChallenges();
  std::string text(const char* key) const;
  std::unique_ptr<CopyView> view_;
  std::function<void()> sweep_cb;
  // The sweep dialog opens only for the answer to a sweep of this login.
  AwaitedAnswer sweepAsked_;
};

}  // namespace client
